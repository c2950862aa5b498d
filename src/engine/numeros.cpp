// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts of the language and the 15-digit rounding that every computed value passes.
#include "engine/numeros.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace orv {
namespace {

// A text of number form, cut into its pieces.
struct PartesNumero {
    bool negativo = false;
    std::string_view entera;    // digits before the separator
    std::string_view fraccion;  // digits after it
    std::int64_t exponente = 0;
};

bool esDigito(char c) {
    return c >= '0' && c <= '9';
}

// Beyond this magnitude an exponent can only mean overflow or zero, whatever the digits,
// and keeping it bounded leaves room to add a digit count without overflow.
constexpr std::int64_t kExponenteMaximo = 1'000'000'000'000'000;

bool analizar(std::string_view t, PartesNumero& partes) {
    std::size_t i = 0;
    const std::size_t n = t.size();
    if (i < n && (t[i] == '+' || t[i] == '-')) {
        partes.negativo = t[i] == '-';
        ++i;
    }
    std::size_t inicio = i;
    while (i < n && esDigito(t[i])) ++i;
    partes.entera = t.substr(inicio, i - inicio);
    if (i < n && (t[i] == ',' || t[i] == '.')) {
        inicio = ++i;
        while (i < n && esDigito(t[i])) ++i;
        partes.fraccion = t.substr(inicio, i - inicio);
    }
    if (partes.entera.empty() && partes.fraccion.empty()) return false;
    if (i == n) return true;
    if (t[i] != 'e' && t[i] != 'E') return false;
    ++i;
    bool exponenteNegativo = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) {
        exponenteNegativo = t[i] == '-';
        ++i;
    }
    if (i == n) return false;
    std::int64_t e = 0;
    for (; i < n; ++i) {
        if (!esDigito(t[i])) return false;
        if (e < kExponenteMaximo) e = e * 10 + (t[i] - '0');
    }
    partes.exponente = exponenteNegativo ? -e : e;
    return true;
}

// Significant digits that the conversion sees. Every midpoint between two doubles has
// fewer than 770 significant digits, so the digits beyond these can only matter through
// whether one of them is not zero, which one extra "1" stands for.
constexpr std::size_t kDigitosSignificativos = 800;

// Copies the digits of `origen` into the buffer while there is room; remembers whether a
// digit that did not fit is not zero.
void copiarDigitos(std::string_view origen, char*& destino, std::size_t& quedan, bool& resto) {
    const std::size_t copiados = origen.size() < quedan ? origen.size() : quedan;
    for (std::size_t i = 0; i < copiados; ++i) *destino++ = origen[i];
    quedan -= copiados;
    if (!resto && origen.substr(copiados).find_first_not_of('0') != std::string_view::npos) {
        resto = true;
    }
}

}  // namespace

bool formaNumerica(std::string_view texto) {
    PartesNumero partes;
    return analizar(texto, partes);
}

bool leerNumero(std::string_view texto, double& valor) {
    PartesNumero partes;
    if (!analizar(texto, partes)) return false;

    // The digits from the first that is not zero, and the decimal exponent of that digit.
    std::string_view entera = partes.entera;
    std::string_view fraccion = partes.fraccion;
    std::int64_t exponente;
    const std::size_t primeraEntera = entera.find_first_not_of('0');
    if (primeraEntera != std::string_view::npos) {
        entera.remove_prefix(primeraEntera);
        exponente = static_cast<std::int64_t>(entera.size()) - 1;
    } else {
        const std::size_t primeraFraccion = fraccion.find_first_not_of('0');
        if (primeraFraccion == std::string_view::npos) {
            valor = 0.0;
            return true;
        }
        entera = {};
        fraccion.remove_prefix(primeraFraccion);
        exponente = -static_cast<std::int64_t>(primeraFraccion) - 1;
    }
    exponente += partes.exponente;
    // The first digit alone reaches 1e+400, or everything lies below 1e-399.
    if (exponente > 400) return false;
    if (exponente < -400) {
        valor = 0.0;
        return true;
    }

    // Rewritten as d.ddd...e<exponente>, the form that std::from_chars reads in any locale.
    char buffer[kDigitosSignificativos + 32];
    char* fin = buffer + 1;
    std::size_t quedan = kDigitosSignificativos;
    bool resto = false;
    copiarDigitos(entera, fin, quedan, resto);
    copiarDigitos(fraccion, fin, quedan, resto);
    if (resto) *fin++ = '1';
    buffer[0] = buffer[1];
    buffer[1] = '.';
    *fin++ = 'e';
    fin = std::to_chars(fin, buffer + sizeof buffer, exponente).ptr;

    double leido = 0.0;
    const auto [ptr, error] = std::from_chars(buffer, fin, leido);
    if (error == std::errc::result_out_of_range) {
        if (exponente > 0) return false;
        leido = 0.0;
    } else if (error != std::errc() || ptr != fin) {
        return false;
    }
    // A zero reads as +0: no value of the language carries the sign of a zero.
    valor = partes.negativo && leido != 0.0 ? -leido : leido;
    return true;
}

bool aNumero(std::string_view texto, double& valor) {
    if (texto.empty()) {
        valor = 0.0;
        return true;
    }
    return leerNumero(texto, valor);
}

std::string aTexto(double v) {
    // Not value texts, but what "%.15G" writes; they do not read back as numbers.
    if (std::isnan(v)) return "NAN";
    if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
    if (v == 0) return "0";

    // d.dddddddddddddde±XX: the 15 digits correctly rounded and the exponent after rounding.
    char buffer[32];
    const char* fin =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, 14).ptr;
    const bool negativo = buffer[0] == '-';
    const char* mantisa = buffer + (negativo ? 1 : 0);
    char digitos[15];
    digitos[0] = mantisa[0];
    for (int i = 1; i < 15; ++i) digitos[i] = mantisa[i + 1];
    int cuantos = 15;
    while (cuantos > 1 && digitos[cuantos - 1] == '0') --cuantos;
    int exponente = 0;
    std::from_chars(mantisa + 17 + (mantisa[17] == '+' ? 1 : 0), fin, exponente);

    std::string texto;
    if (negativo) texto += '-';
    if (exponente < -4 || exponente >= 15) {
        texto += digitos[0];
        if (cuantos > 1) {
            texto += ',';
            texto.append(digitos + 1, static_cast<std::size_t>(cuantos - 1));
        }
        texto += 'E';
        texto += exponente < 0 ? '-' : '+';
        const int magnitud = exponente < 0 ? -exponente : exponente;
        if (magnitud < 10) texto += '0';
        texto += std::to_string(magnitud);
    } else if (exponente >= 0) {
        const int enteras = exponente + 1;
        for (int i = 0; i < enteras; ++i) texto += i < cuantos ? digitos[i] : '0';
        if (cuantos > enteras) {
            texto += ',';
            texto.append(digitos + enteras, static_cast<std::size_t>(cuantos - enteras));
        }
    } else {
        texto += "0,";
        texto.append(static_cast<std::size_t>(-exponente - 1), '0');
        texto.append(digitos, static_cast<std::size_t>(cuantos));
    }
    return texto;
}

double redondear15FueraDeRango(double v) {
    return redondeo::fueraDeRango(v);
}

double redondear15Referencia(double v) {
    if (!std::isfinite(v)) return v;
    char buffer[32];
    const char* fin =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, 14).ptr;
    double r = 0.0;
    // Only the 15-digit rounding of values next to DBL_MAX can leave the range.
    if (std::from_chars(buffer, fin, r).ec == std::errc::result_out_of_range) {
        return std::copysign(std::numeric_limits<double>::infinity(), v);
    }
    return r == 0 ? 0.0 : r;
}

}  // namespace orv
