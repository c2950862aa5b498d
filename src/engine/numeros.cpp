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

constexpr double kPotencias10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// 10^m for m from -8 to 37, as the nearest doubles. For m outside 0..22 the double is off
// by less than half an ulp, so at most the one double nearest to 10^m can fall on the wrong
// side; for that value the 14-, 15- and 16-digit roundings all give 10^m, so the decade
// chosen for it does not change the result.
constexpr double kUmbrales10[] = {
    1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23,
    1e24, 1e25, 1e26, 1e27, 1e28, 1e29, 1e30, 1e31, 1e32, 1e33, 1e34, 1e35, 1e36, 1e37};
constexpr int kPrimerUmbral = -8;

// The integer nearest to x + cola (ties to even), for x in [1e14, 1e15] and cola the exact
// remainder of the scaling, of which only the sign is needed. x has at least 3 fraction
// bits and |cola| is at most half an ulp of x, so the remainder can only move an x that
// lies exactly halfway between two integers. Adding and taking away 2^52 rounds to an
// integer below 2^52 in the current (nearest-even) mode without a library call.
template <class Cola>
double enteroMasCercano(double x, Cola cola) {
    constexpr double k2a52 = 4503599627370496.0;
    double n = (x + k2a52) - k2a52;
    const double diferencia = x - n;
    if (diferencia == 0.5) [[unlikely]] {
        if (cola() > 0) n += 1;
    } else if (diferencia == -0.5) [[unlikely]] {
        if (cola() < 0) n -= 1;
    }
    return n;
}

// The scale factors of one binade [2^e, 2^(e+1)) of the fast range: the power of ten that
// may fall inside it, and the exact power of ten that brings the values below it and those
// at or above it into [1e14, 1e15) (a multiplier below 1e15, a divisor above).
struct Binada {
    double umbral;
    double bajo;
    double alto;
};

constexpr int kPrimeraBinada = -27;  // holds 1e-8
constexpr int kUltimaBinada = 122;   // holds 1e37

constexpr auto kBinadas = [] {
    std::array<Binada, kUltimaBinada - kPrimeraBinada + 1> binadas{};
    for (int e = kPrimeraBinada; e <= kUltimaBinada; ++e) {
        // floor(e * log10(2)), exact for every exponent of a double: the decade of 2^e. A
        // binade spans less than a decade, so it holds at most the next power of ten.
        const int decada = (e * 78913) >> 18;
        // The two factors that the range test leaves unused (below 1e-8, from 1e37 on)
        // would be 1e23, which is not exact; they are left at 0.
        auto escala = [](int d) {
            return d < -8 || d > 36 ? 0.0 : kPotencias10[d <= 14 ? 14 - d : d - 14];
        };
        binadas[e - kPrimeraBinada] = {kUmbrales10[decada + 1 - kPrimerUmbral], escala(decada),
                                       escala(decada + 1)};
    }
    return binadas;
}();

// redondear15 for a in [1e-8, 1e37): a scaled by an exact power of ten into [1e14, 1e15),
// rounded to an integer, and scaled back with one correctly rounded operation, which
// therefore gives the double nearest to the 15-digit decimal.
double redondearEnRango(double a) {
    const auto exponente = static_cast<int>(std::bit_cast<std::uint64_t>(a) >> 52);
    const Binada& binada = kBinadas[exponente - 1023 - kPrimeraBinada];
    const double potencia = a >= binada.umbral ? binada.alto : binada.bajo;
    if (a < 1e15) {
        const double p = a * potencia;
        const double n = enteroMasCercano(p, [&] { return std::fma(a, potencia, -p); });
        return n / potencia;
    }
    const double q = a / potencia;
    const double n = enteroMasCercano(q, [&] { return std::fma(-q, potencia, a); });
    return n * potencia;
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
            texto.append(digitos + 1, cuantos - 1);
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
            texto.append(digitos + enteras, cuantos - enteras);
        }
    } else {
        texto += "0,";
        texto.append(-exponente - 1, '0');
        texto.append(digitos, cuantos);
    }
    return texto;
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

double redondear15(double v) {
    const double a = std::fabs(v);
    if (a >= 1e-8 && a < 1e37) [[likely]] {
        return std::copysign(redondearEnRango(a), v);
    }
    if (a == 0) return 0.0;
    return redondear15Referencia(v);
}

}  // namespace orv
