// The message catalogue: every text shown to the user is written in Spanish and passes
// through traducir just before it is shown.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orv {

struct FilaMensaje {
    std::string_view es;  // the key, compared exactly
    std::string_view en;
};

// The 66 rows of the catalogue, in table order.
std::span<const FilaMensaje> tablaMensajes();

// Rows of our own for texts that the catalogue lacks; looked up after the catalogue.
std::span<const FilaMensaje> mensajesPropios();

// Holds the current language ("ES" or "EN") and translates by it. Any other value
// behaves as Spanish.
class Traduccion {
public:
    std::string idioma = "ES";

    std::string traducir(std::string_view texto) const;
    // traducir, then every "%1" of the result replaced by the value.
    std::string traducirConParametro(std::string_view texto, std::string_view valor) const;
};

// Whether the text holds one of the three critical texts (each first translated).
bool esErrorCritico(const Traduccion& t, std::string_view texto);

}  // namespace orv
