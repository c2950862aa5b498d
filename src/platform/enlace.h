// SPDX-License-Identifier: GPL-3.0-or-later
// Where a write through a path lands once its symbolic links are followed.
#pragma once

#include <filesystem>

namespace orv {

// The file a path names once its symbolic links are followed, each relative target taken from
// its link's folder. Files kept as links (a picture may be one, like a dotfile manager's
// files) are written at their target: replacing the link by a new file would cut it.
// Empty for a loop of links or a link that cannot be read.
inline std::filesystem::path destinoEnlace(std::filesystem::path ruta) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (int saltos = 0; saltos < 40; ++saltos) {
        if (!fs::is_symlink(ruta, ec)) return ruta;
        const fs::path destino = fs::read_symlink(ruta, ec);
        if (ec) return {};
        ruta = destino.is_absolute() ? destino : ruta.parent_path() / destino;
    }
    return {};
}

}  // namespace orv
