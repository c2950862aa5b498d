#include "base/texto.h"

namespace orv {

namespace {

std::string_view sinExteriores(std::string_view texto, std::string_view blancos) {
    const auto inicio = texto.find_first_not_of(blancos);
    if (inicio == std::string_view::npos) return {};
    return texto.substr(inicio, texto.find_last_not_of(blancos) - inicio + 1);
}

}  // namespace

std::string_view sinEspaciosExteriores(std::string_view texto) {
    return sinExteriores(texto, " ");
}

std::string_view sinBlancosExteriores(std::string_view texto) {
    return sinExteriores(texto, " \t");
}

std::string_view sinBlancosDeLinea(std::string_view linea) {
    const auto inicio = linea.find_first_not_of(" \t");
    if (inicio == std::string_view::npos) return {};
    linea.remove_prefix(inicio);
    return linea.substr(0, linea.find_last_not_of(" \t\r") + 1);
}

std::string sinEspacios(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    for (char c : texto)
        if (c != ' ') r += c;
    return r;
}

std::string minusculasAscii(std::string_view texto) {
    std::string r(texto);
    for (char& c : r) c = minusculaAscii(c);
    return r;
}

std::string mayusculasAscii(std::string_view texto) {
    std::string r(texto);
    for (char& c : r) c = mayusculaAscii(c);
    return r;
}

bool igualSinMayusculas(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (minusculaAscii(a[i]) != minusculaAscii(b[i])) return false;
    return true;
}

}  // namespace orv
