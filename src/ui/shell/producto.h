// SPDX-License-Identifier: GPL-3.0-or-later
// What the shell says about the product: version, build, addresses, rights.
#pragma once

#include <string_view>

#include "base/version.h"

namespace orv {

inline constexpr std::string_view versionProducto = versionMayorMenor;
inline constexpr std::string_view compilacionProducto = versionCompilacion;
// The build stamp of the splash.
inline constexpr std::string_view selloCompilacion = "2.8.81.02.2008";

// The product's web site (its English page is paginaWebIngles under it) and the contact
// address for comments.
inline constexpr std::string_view direccionWeb = "https://orv.example.org/";
inline constexpr std::string_view paginaWebIngles = "en_index.htm";
inline constexpr std::string_view correoContacto = "orv@example.org";
// The rights notice of the splash and the first line of the About box's.
inline constexpr std::string_view derechosProducto = "Copyright © 2026 ORV";

// The subject of a comment's message.
inline constexpr std::string_view asuntoCorreo = "ORV";

}  // namespace orv
