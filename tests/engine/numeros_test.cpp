// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the number texts: the number form, reading, the value text and the 15-digit
// rounding, whose fast path is checked bit for bit against the rounding through text.
#include "engine/numeros.h"

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/dobles.h"

namespace orv {
namespace {

using Limites = std::numeric_limits<double>;

using prueba::bits;
using prueba::decimal;

// ---------------------------------------------------------------------------------------
// Number form and reading

struct CasoForma {
    const char* texto;
    bool esNumero;
};

// A number is an optional single sign, digits with at most one comma or point among them, and an
// optional exponent with digits of its own. One digit before the exponent is enough, on either
// side of the separator. The form says nothing about range: 1e999 has it, although it cannot be
// read as a double.
TEST(FormaNumerica, TablaDeTextos) {
    // clang-format off
    const CasoForma casos[] = {
        {"0", true},      {"2,5", true},    {"2.5", true},     {"+3", true},     {"-0,5", true},
        {",5", true},     {"5,", true},     {".5", true},      {"5.", true},     {"1e5", true},
        {"1E+05", true},  {"2e-3", true},   {"-,5e-3", true},  {"007", true},    {"1e0000", true},
        {"1e999", true},  {"1e-999", true}, {"10,2E-1", true}, {"", false},      {",", false},
        {".", false},     {"+", false},     {"-", false},      {"e5", false},    {"E5", false},
        {",e5", false},   {"2e", false},    {"2e+", false},    {"2e-", false},   {"2e1,5", false},
        {"2e1e2", false}, {"1,2,3", false}, {"1.2.3", false},  {"1,2.3", false}, {"2x", false},
        {"x2", false},    {" 5", false},    {"5 ", false},     {"5 0", false},   {"--5", false},
        {"+-5", false},   {"-+5", false},   {"0x10", false},   {"inf", false},   {"nan", false},
        {"INF", false},   {"1'000", false}, {"1 000", false},  {"2e+-3", false}, {"1d5", false},
        {"5%", false},    {"+,", false},    {"+e1", false},    {"١", false},
    };
    // clang-format on
    for (const auto& caso : casos) {
        EXPECT_EQ(formaNumerica(caso.texto), caso.esNumero) << '"' << caso.texto << '"';
    }
    // A text that only differs from a number by a final NUL is not one.
    EXPECT_FALSE(formaNumerica(std::string_view("5\0", 2)));
}

// When leido is false the 0 in valor only fills the row and is not compared.
struct CasoLectura {
    const char* texto;
    bool leido;
    double valor;
};

// Too large and too small are treated differently. A value beyond the largest double is refused,
// while one too small to represent is read as 0: 2e-324 is less than half of the smallest
// subnormal, about 4.94e-324. A zero mantissa gives 0 whatever its exponent, as in 0e999999.
// Exponents far too long for an integer type must still come out on the right side.
TEST(LeerNumero, TablaDeTextos) {
    // clang-format off
    const CasoLectura casos[] = {
        {"2,5", true, 2.5},
        {"2.5", true, 2.5},
        {"+3", true, 3},
        {"-0,5", true, -0.5},
        {",5", true, 0.5},
        {"5,", true, 5},
        {"1e5", true, 1e5},
        {"1E+05", true, 1e5},
        {"2e-3", true, 2e-3},
        {"10,2E-1", true, 1.02},
        {"0,1", true, 0.1},
        {"000123,4500", true, 123.45},
        {"2,71828182845905", true, 2.71828182845905},
        {"1,79769313486231E+308", true, 1.79769313486231e308},
        {"1,7976931348623157e308", true, Limites::max()},
        {"4,9406564584124654E-324", true, Limites::denorm_min()},
        {"2,2250738585072014e-308", true, Limites::min()},
        {"1e-310", true, 1e-310},
        {"-1e-320", true, -1e-320},
        {"1e-999", true, 0},
        {"-1e-999", true, 0},
        {"2e-324", true, 0},
        {"0e999999", true, 0},
        {"0,000e-5", true, 0},
        {"1e-99999999999999999999999", true, 0},
        {"1e999", false, 0},
        {"-1e999", false, 0},
        {"1,7976931348623159e308", false, 0},
        {"1e99999999999999999999999", false, 0},
        {"", false, 0},
        {"2x", false, 0},
        {"1,2,3", false, 0},
        {"e5", false, 0},
        {"inf", false, 0},
    };
    // clang-format on
    for (const auto& caso : casos) {
        // No row expects this value, so a failed read that wrote to its output would show.
        double valor = -12345;
        EXPECT_EQ(leerNumero(caso.texto, valor), caso.leido) << '"' << caso.texto << '"';
        if (caso.leido) {
            // Comparing bits and not values also tells 0 from -0 and leaves no room for a
            // difference in the last place.
            EXPECT_EQ(bits(valor), bits(caso.valor))
                << '"' << caso.texto << "\" gives " << valor << ", not " << caso.valor;
        } else {
            EXPECT_EQ(valor, -12345) << "a failed read leaves the value: \"" << caso.texto << '"';
        }
    }
}

// Covers written negative zeros as well as negative numbers so small that they underflow, such as
// -1e-400.
TEST(LeerNumero, CeroSinSigno) {
    for (const char* texto : {"-0", "-0,0", "-0e5", "-1e-400", "-2e-324"}) {
        double valor = 1;
        ASSERT_TRUE(leerNumero(texto, valor)) << texto;
        EXPECT_EQ(valor, 0) << texto;
        // The comparison with 0 above also holds for -0, so the sign needs a check of its own.
        EXPECT_FALSE(std::signbit(valor)) << texto;
    }
}

// A decimal that lies exactly halfway between two doubles, or any amount above it, however
// far down the excess digit stands.
TEST(LeerNumero, EmpatesYCifrasLejanas) {
    // This is 2^53. From here doubles are 2 apart, so the odd integer 9007199254740993 lies
    // exactly between this value and the one 2 above it.
    const double dos53 = 9007199254740992.0;
    double valor = 0;
    ASSERT_TRUE(leerNumero("9007199254740993", valor));
    EXPECT_EQ(valor, dos53);  // halfway: to the even neighbour
    ASSERT_TRUE(leerNumero("9007199254740995", valor));
    // 9007199254740995 is halfway between 2^53+2 and 2^53+4, and the even mantissa belongs to the
    // upper one. Together with the case above, it shows ties going down as well as up.
    EXPECT_EQ(valor, dos53 + 4);
    for (std::size_t ceros : {10u, 700u, 790u, 799u, 800u, 801u, 5000u, 1000000u}) {
        const std::string empate = "9007199254740993," + std::string(ceros, '0');
        ASSERT_TRUE(leerNumero(empate, valor)) << ceros;
        EXPECT_EQ(valor, dos53) << ceros;
        // One digit 1 after all the zeros puts the decimal above the midpoint, so it must go up. A
        // reader that dropped the far digits without noting that one was nonzero would still see a
        // tie and go down.
        ASSERT_TRUE(leerNumero(empate + "1", valor)) << ceros;
        EXPECT_EQ(valor, dos53 + 2) << ceros;
        ASSERT_TRUE(leerNumero("-" + empate + "1e0", valor)) << ceros;
        EXPECT_EQ(valor, -(dos53 + 2)) << ceros;
        // The same digits written as an integer and brought back by the exponent.
        const std::string entero =
            "9007199254740993" + std::string(ceros, '0') + "1e-" + std::to_string(ceros + 1);
        // For 10 zeros the text is the 16 digits, 10 zeros, a 1 and e-11, which is the same number
        // as with the comma.
        ASSERT_TRUE(leerNumero(entero, valor)) << ceros;
        EXPECT_EQ(valor, dos53 + 2) << ceros;
    }
}

// The exact decimal of the point halfway between a double and the next, which has up to
// some 770 significant digits: read as written it goes to the even one of the two, with a
// digit added after its last to the upper one, with its last digit lowered to the lower one.
TEST(LeerNumero, MitadesEntreDosDobles) {
    // The seed is fixed, so each run checks the same values and a failure can be repeated.
    std::mt19937_64 azar(7);
    int fallos = 0;
    for (int i = 0; i < 3000 && fallos < 10; ++i) {
        // Every third one subnormal, where the expansions are longest.
        double abajo = std::bit_cast<double>(azar() >> (i % 3 == 0 ? 12 : 1));
        // Infinities and NaN have no neighbours to test, and the largest double is left out
        // because the next value up is infinity.
        if (!std::isfinite(abajo) || abajo == Limites::max()) continue;
        const double arriba = std::nextafter(abajo, Limites::infinity());
        // The midpoint of two neighbouring doubles needs one bit more than a double holds. The sum
        // is therefore made in long double, and the test relies on that type having the extra
        // precision.
        const long double mitad = (static_cast<long double>(abajo) + arriba) / 2;
        char exacto[1200];
        // 1100 decimals are more than the expansion needs, so the print is exact and merely ends
        // in zeros.
        std::snprintf(exacto, sizeof exacto, "%.1100Le", mitad);
        std::string texto = exacto;
        const std::size_t e = texto.find('e');
        std::string mantisa = texto.substr(0, e);
        const std::string exponente = texto.substr(e);
        // Without the trailing zeros the last digit is nonzero, so it can be lowered by one
        // further down without a borrow.
        mantisa.erase(mantisa.find_last_not_of('0') + 1);
        // The %e form puts one digit before the point and the value is not negative, so the
        // separator is at index 1.
        mantisa[1] = ',';
        // The lowest bit of the pattern is the lowest bit of the mantissa. If it is 0 the lower
        // double is the even one, otherwise its neighbour is.
        const double par = (bits(abajo) % 2 == 0) ? abajo : arriba;
        std::string debajo = mantisa;
        // Lowering the last digit and adding 9999 gives a decimal just under the midpoint: an
        // ending in 5 becomes 49999.
        --debajo.back();
        // clang-format off
        const std::pair<std::string, double> casos[] = {
            {mantisa + exponente, par},
            {mantisa + "1" + exponente, arriba},
            {mantisa + std::string(2000, '0') + "1" + exponente, arriba},
            {debajo + "9999" + exponente, abajo},
        };
        // clang-format on
        for (const auto& [caso, esperado] : casos) {
            double valor = 0;
            if (!leerNumero(caso, valor) || bits(valor) != bits(esperado)) {
                ++fallos;
                ADD_FAILURE() << caso.substr(0, 60) << "... (" << caso.size() << " chars) gives "
                              << std::hexfloat << valor << ", not " << esperado;
            }
        }
    }
}

// Texts may be megabytes long: the digits that count and the exponent are found in one pass.
TEST(LeerNumero, TextosMuyLargos) {
    const std::size_t n = 4'000'000;
    double valor = 0;
    // Ten to the four millionth is refused, but the same digits with a matching negative exponent
    // are exactly 1. The size of the number has to come from digits and exponent together, not
    // from either alone.
    EXPECT_FALSE(leerNumero("1" + std::string(n, '0'), valor));
    ASSERT_TRUE(leerNumero("1" + std::string(n, '0') + "e-" + std::to_string(n), valor));
    EXPECT_EQ(valor, 1);
    ASSERT_TRUE(leerNumero("0," + std::string(n, '0') + "1", valor));
    EXPECT_EQ(valor, 0);
    // The digit 1 stands at decimal place n+1, so with the exponent n+5 the value is 10^4 = 10000.
    ASSERT_TRUE(leerNumero("0," + std::string(n, '0') + "1e" + std::to_string(n + 5), valor));
    EXPECT_EQ(valor, 10000);
    ASSERT_TRUE(leerNumero(std::string(n, '0') + ",25", valor));
    EXPECT_EQ(valor, 0.25);
    ASSERT_TRUE(leerNumero(std::string(n, '3') + "e-" + std::to_string(n - 1), valor));
    EXPECT_EQ(valor, 10.0 / 3);
    ASSERT_TRUE(leerNumero("-," + std::string(n, '6'), valor));
    EXPECT_EQ(valor, -2.0 / 3);
    // An exponent of four million nines fits no integer type. Its sign still decides: 0 here, and
    // a refusal for the positive one below.
    ASSERT_TRUE(leerNumero("1e-" + std::string(n, '9'), valor));
    EXPECT_EQ(valor, 0);
    EXPECT_FALSE(leerNumero("1e" + std::string(n, '9'), valor));
    // Leading zeros in the exponent do not make it large: this is 5e1.
    ASSERT_TRUE(leerNumero("5e" + std::string(n, '0') + "1", valor));
    EXPECT_EQ(valor, 50);
    // The character that spoils the form is at the very end, so the whole text has to be read
    // before the answer is known.
    EXPECT_FALSE(formaNumerica(std::string(n, '1') + "x"));
    EXPECT_FALSE(formaNumerica(std::string(n, '1') + ",1,"));
}

// Random decimals of every length and exponent, read with a comma, against the C library
// reading the same text with a point.
TEST(LeerNumero, ComoStrtod) {
    std::mt19937_64 azar(20240611);
    auto cifras = [&](std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('0' + azar() % 10);
        return s;
    };
    int fallos = 0;
    for (int i = 0; i < 200000 && fallos < 10; ++i) {
        // One text in fifty has up to 899 digits on each side of the separator; the others have at
        // most 19.
        const bool largo = i % 50 == 0;
        std::string entera = cifras(largo ? azar() % 900 : azar() % 20);
        std::string fraccion = cifras(largo ? azar() % 900 : azar() % 20);
        // Both parts can come out empty, and a separator alone is not a number.
        if (entera.empty() && fraccion.empty()) entera = "7";
        std::string exponente;
        // The cast comes before the subtraction because the generator's type is unsigned and would
        // wrap below zero. The exponents run from -350 to 349, beyond both ends of the double
        // range.
        if (azar() % 3 != 0) exponente = "e" + std::to_string(static_cast<int>(azar() % 700) - 350);
        const std::string signo = azar() % 2 ? "-" : "";
        const std::string conPunto = signo + entera + "." + fraccion + exponente;
        const std::string conComa = signo + entera + "," + fraccion + exponente;

        errno = 0;
        // strtod takes the decimal point of the current C locale, so the reference relies on the
        // default locale, in which it is a point.
        const double esperado = std::strtod(conPunto.c_str(), nullptr);
        const bool desborda = std::isinf(esperado);
        double valor = 0;
        const bool leido = leerNumero(conComa, valor);
        // There are three cases: where strtod overflows to infinity the read must fail; where it
        // gives a zero of either sign the read must give 0 without a sign; otherwise the bits must
        // agree.
        const bool bien = desborda ? !leido
                                   : leido && (esperado == 0 ? valor == 0 && !std::signbit(valor)
                                                             : bits(valor) == bits(esperado));
        if (!bien) {
            ++fallos;
            ADD_FAILURE() << conComa.substr(0, 80) << ": " << leido << ' ' << valor << " vs "
                          << esperado;
        }
    }
}

// Unlike leerNumero, aNumero takes the empty text as 0. A text of one space is still refused.
TEST(ANumero, TextoVacioYValores) {
    double valor = 7;
    ASSERT_TRUE(aNumero("", valor));
    EXPECT_EQ(valor, 0);
    EXPECT_FALSE(std::signbit(valor));
    ASSERT_TRUE(aNumero("-2,5E-07", valor));
    EXPECT_EQ(valor, -2.5e-7);
    ASSERT_TRUE(aNumero("1.5", valor));
    EXPECT_EQ(valor, 1.5);
    valor = 7;
    EXPECT_FALSE(aNumero(" ", valor));
    EXPECT_FALSE(aNumero("abc", valor));
    EXPECT_FALSE(aNumero("1E+400", valor));
    // One check covers the three failed reads above: the value set before them must still be
    // there.
    EXPECT_EQ(valor, 7);
}

// ---------------------------------------------------------------------------------------
// Value text

struct CasoTexto {
    double valor;
    const char* texto;
};

// At most 15 significant digits are written, without trailing zeros. The plain form serves from
// 0,0001 up to 15 digits before the comma; outside that range there is an exponent with a sign and
// at least two digits. The rounding comes before the choice of form: 999999999999999.6 rounds to
// 16 digits and so becomes 1E+15, while 999999999999999.4 stays plain. Negative zero loses its
// sign.
TEST(ATexto, TablaDeValores) {
    // clang-format off
    const CasoTexto casos[] = {
        {0.5, "0,5"},
        {1e20, "1E+20"},
        {-2.5e-7, "-2,5E-07"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},
        {999999999999999.4, "999999999999999"},
        {999999999999999.6, "1E+15"},
        {123456789012345678.0, "1,23456789012346E+17"},
        {0.0001, "0,0001"},
        {0.00001, "1E-05"},
        {0.00009999999999999999, "0,0001"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {-1.0 / 3, "-0,333333333333333"},
        {0.1 + 0.2, "0,3"},
        {0.0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-7, "-7"},
        {10, "10"},
        {100, "100"},
        {1234567.125, "1234567,125"},
        {2.71828182845905, "2,71828182845905"},
        {3.14159265358979 / 180, "0,0174532925199433"},
        {0.000174532925199433, "0,000174532925199433"},
        {0.0000174532925199433, "1,74532925199433E-05"},
        {0.0123, "0,0123"},
        {1e100, "1E+100"},
        {1e306, "1E+306"},
        {-1.5e-300, "-1,5E-300"},
        {Limites::max(), "1,79769313486232E+308"},
        {Limites::min(), "2,2250738585072E-308"},
        {Limites::denorm_min(), "4,94065645841247E-324"},
        {0.5e-15, "5E-16"},
        {7.257415615307999e306, "7,257415615308E+306"},
        {24.000000000000071, "24,0000000000001"},
        {0.99999999999999989, "1"},
        {123456789012345.5, "123456789012346"},  // a tie: to the even neighbour
        {123456789012344.5, "123456789012344"},
        {1000000000000005.0, "1E+15"},
        {1000000000000015.0, "1,00000000000002E+15"},
    };
    // clang-format on
    for (const auto& caso : casos) {
        EXPECT_EQ(aTexto(caso.valor), caso.texto) << std::hexfloat << caso.valor;
    }
    // The cosine of 90 degrees is not 0 because the factor uses pi to 15 digits. It is the same
    // text that the evaluator is expected to give for cos(90).
    EXPECT_EQ(aTexto(std::cos(90 * (3.14159265358979 / 180))), "1,61554457443259E-15");
}

TEST(ATexto, NoFinitos) {
    EXPECT_EQ(aTexto(Limites::infinity()), "INF");
    EXPECT_EQ(aTexto(-Limites::infinity()), "-INF");
    EXPECT_EQ(aTexto(Limites::quiet_NaN()), "NAN");
    double valor = 0;
    // These texts are output only: aNumero does not take INF or NAN back as numbers.
    EXPECT_FALSE(aNumero(aTexto(Limites::infinity()), valor));
    EXPECT_FALSE(aNumero(aTexto(Limites::quiet_NaN()), valor));
}

// Doubles of every magnitude, as random bit patterns and as short decimals.
std::vector<double> doblesDeMuestra(std::size_t n, std::uint64_t semilla) {
    std::mt19937_64 azar(semilla);
    std::vector<double> valores;
    while (valores.size() < n) {
        // Random bits spread the exponents evenly, so tiny and huge values come up as often as
        // ordinary ones. Patterns that are infinite or NaN are drawn again.
        double v = std::bit_cast<double>(azar());
        if (!std::isfinite(v)) continue;
        valores.push_back(v);
        const int cifras = 1 + static_cast<int>(azar() % 17);
        const int exponente = static_cast<int>(azar() % 660) - 340;
        // Up to 17 digits are cut from a random integer and given an exponent from -340 to 319.
        // Some of these decimals overflow, and the check for finite values below drops them.
        std::string texto = std::to_string(azar() % 100000000000000000ull).substr(0, cifras) + "e" +
                            std::to_string(exponente);
        v = decimal(texto);
        // Each turn of the loop may add two values, so the list can end one longer than n.
        if (std::isfinite(v)) valores.push_back(azar() % 2 ? -v : v);
    }
    return valores;
}

// The reference for the value text is the C library's "%.15G" in the C locale.
TEST(ATexto, ComoPrintf15G) {
    int fallos = 0;
    for (double v : doblesDeMuestra(300000, 11)) {
        char impreso[40];
        std::snprintf(impreso, sizeof impreso, "%.15G", v);
        std::string esperado = impreso;
        for (char& c : esperado) {
            if (c == '.') c = ',';
        }
        // The C library keeps the sign of a negative zero, while the value text has none.
        if (esperado == "-0") esperado = "0";
        const std::string texto = aTexto(v);
        // The counter rises only when the texts differ, because && stops before it otherwise. Ten
        // differences are printed, and the total is checked after the loop.
        if (texto != esperado && ++fallos <= 10) {
            ADD_FAILURE() << std::hexfloat << v << ": " << texto << " vs " << esperado;
        }
    }
    EXPECT_EQ(fallos, 0);
}

// Counting starts at the first digit from 1 to 9 and ends at the exponent. For "0,0123" the result
// is 3, for "1E+20" it is 1, and for "0" it is 0.
int cifrasSignificativas(const std::string& texto) {
    int cifras = 0;
    bool empezado = false;
    for (char c : texto) {
        if (c == 'E') break;
        if (c >= '1' && c <= '9') empezado = true;
        if (empezado && c >= '0' && c <= '9') ++cifras;
    }
    return cifras;
}

// Reading a value text back must give the double rounded to 15 digits, not the original one. Near
// the top of the range that rounding exceeds the largest double, and then the text must be refused
// by aNumero.
TEST(ATexto, IdaYVuelta) {
    int fallos = 0;
    for (double v : doblesDeMuestra(300000, 12)) {
        const std::string texto = aTexto(v);
        const double esperado = redondear15Referencia(v);
        double leido = 0;
        const bool bien = std::isinf(esperado)
                              ? !aNumero(texto, leido)
                              : aNumero(texto, leido) && bits(leido) == bits(esperado);
        if ((!bien || cifrasSignificativas(texto) > 15) && ++fallos <= 10) {
            ADD_FAILURE() << std::hexfloat << v << ": " << texto << " reads " << leido;
        }
    }
    EXPECT_EQ(fallos, 0);
}

// ---------------------------------------------------------------------------------------
// 15-digit rounding

TEST(Redondear15Referencia, TablaDeValores) {
    // clang-format off
    const std::pair<double, double> casos[] = {
        {1.0 / 3, 0.333333333333333},
        {2.0 / 3, 0.666666666666667},
        {0.1 + 0.2, 0.3},
        {(1.0 / 3) * 3, 1},
        {0.333333333333333 * 3, 0.999999999999999},
        {123456789012345.5, 123456789012346},
        {123456789012344.5, 123456789012344},
        {1234567890123.125, 1234567890123.12},
        {1234567890123.375, 1234567890123.38},
        {0.000244140625, 0.000244140625},
        {1000000000000005.0, 1e15},
        {1000000000000015.0, 1000000000000020.0},
        {999999999999999.5, 1e15},
        {-999999999999999.5, -1e15},
        {24.000000000000071, 24.0000000000001},
        {Limites::denorm_min(), Limites::denorm_min()},
        {Limites::min(), 2.2250738585072e-308},
        {1.79769313486231e308, 1.79769313486231e308},
        {Limites::max(), Limites::infinity()},
        {-Limites::max(), -Limites::infinity()},
        {Limites::infinity(), Limites::infinity()},
        {-Limites::infinity(), -Limites::infinity()},
        {-0.0, 0.0},
        {0.0, 0.0},
    };
    // clang-format on
    for (const auto& [v, esperado] : casos) {
        EXPECT_EQ(bits(redondear15Referencia(v)), bits(esperado))
            << std::hexfloat << v << " gives " << redondear15Referencia(v);
        EXPECT_EQ(bits(redondear15(v)), bits(esperado))
            << std::hexfloat << v << " gives " << redondear15(v);
    }
    // A NaN must come back with its own bits, the low ones and the sign included, and not as some
    // other NaN.
    const double nan = std::bit_cast<double>(0x7ff800000000abcdull);
    EXPECT_EQ(bits(redondear15Referencia(nan)), bits(nan));
    EXPECT_EQ(bits(redondear15(nan)), bits(nan));
    EXPECT_EQ(bits(redondear15(-nan)), bits(-nan));
}

// Counts the values on which redondear15 and redondear15Referencia differ in any bit, each
// value tried with both signs, and keeps the first few for the report.
class Comparacion {
  public:
    void probar(double v) {
        probarUno(v);
        probarUno(-v);
    }
    // v and the doubles up to `pasos` steps away on each side.
    void probarVecinos(double v, int pasos) {
        probar(v);
        // Both walks start at v, which is already tried, so a call makes 2 * (2 * pasos + 1)
        // comparisons: 10 for two steps.
        double arriba = v, abajo = v;
        for (int i = 0; i < pasos; ++i) {
            arriba = std::nextafter(arriba, Limites::infinity());
            abajo = std::nextafter(abajo, -Limites::infinity());
            probar(arriba);
            probar(abajo);
        }
    }
    ::testing::AssertionResult resultado() const {
        if (fallos_ == 0) {
            return ::testing::AssertionSuccess() << probados_ << " values agree";
        }
        auto r = ::testing::AssertionFailure();
        r << fallos_ << " of " << probados_ << " values differ, for example:";
        for (double v : ejemplos_) {
            // The three roundings are worked out again for the report, since only the inputs are
            // kept.
            r << "\n  " << std::hexfloat << v << std::defaultfloat << " (" << v << "): redondear15 "
              << std::hexfloat << redondear15(v) << ", without fma " << redondear15<false>(v)
              << ", referencia " << redondear15Referencia(v);
        }
        return r;
    }
    std::uint64_t probados() const { return probados_; }

  private:
    // Without std::fma (Dekker's product for the remainders) the same bits too.
    void probarUno(double v) {
        ++probados_;
        const double referencia = redondear15Referencia(v);
        // Either variant differing from the reference counts as one failure for that value.
        if (bits(redondear15(v)) != bits(referencia) ||
            bits(redondear15<false>(v)) != bits(referencia)) {
            // At most ten examples are kept, while the counter below goes on with the full total.
            if (ejemplos_.size() < 10) ejemplos_.push_back(v);
            ++fallos_;
        }
    }
    std::uint64_t probados_ = 0;
    std::uint64_t fallos_ = 0;
    std::vector<double> ejemplos_;
};

double potenciaDeDiez(int m) {
    // The power is read from its decimal text, because building it by repeated multiplication
    // would pile up rounding errors.
    return decimal("1e" + std::to_string(m));
}

TEST(Redondear15, PatronesAleatorios) {
    std::mt19937_64 azar(1);
    Comparacion c;
    // probar counts both signs, so the two million are one million drawn values.
    while (c.probados() < 2'000'000) {
        const double v = std::bit_cast<double>(azar());
        if (std::isfinite(v)) c.probar(v);
    }
    // The same with the exponent drawn from the range where the fast path works.
    for (int i = 0; i < 1'000'000; ++i) {
        // 1023 is the bias of the exponent field, so the exponents run from -28 to 125, that is
        // from about 3.7e-9 to 8.5e37.
        const std::uint64_t exponente = 1023 - 28 + azar() % 154;
        // Shifting by 12 leaves 52 random mantissa bits. The sign bit stays 0, and probar adds the
        // negative value.
        c.probar(std::bit_cast<double>((exponente << 52) | (azar() >> 12)));
    }
    EXPECT_TRUE(c.resultado());
}

TEST(Redondear15, CadaDecada) {
    std::mt19937_64 azar(2);
    std::uniform_real_distribution<double> mantisa(1, 10);
    Comparacion c;
    for (int m = -324; m <= 308; ++m) {
        const double base = potenciaDeDiez(m);
        // The decades from 1e-9 to 1e37 get many more samples than the others; they match the
        // range that the test above draws its exponents from.
        const int cuantos = m >= -9 && m <= 37 ? 20000 : 1500;
        for (int i = 0; i < cuantos; ++i) {
            // Below 1e-300 the power itself may be subnormal and hold few digits. The product is
            // made in two factors so that precision is lost only in the last multiplication: for m
            // = -320 they are 1e-200 and 1e-120.
            const double v =
                m < -300 ? mantisa(azar) * 1e-200 * potenciaDeDiez(m + 200) : mantisa(azar) * base;
            if (std::isfinite(v)) c.probar(v);
        }
    }
    EXPECT_TRUE(c.resultado());
}

// Values already of 15 digits, the decimals halfway between two of them, and the doubles
// next to both, where the scaled product lands on or next to a half.
TEST(Redondear15, DecimalesDe15CifrasYSusMitades) {
    std::mt19937_64 azar(3);
    Comparacion c;
    for (int i = 0; i < 300000; ++i) {
        // The range from 10^14 up to but not including 10^15 gives exactly 15 digits.
        const std::uint64_t n = 100000000000000ull + azar() % 900000000000000ull;
        // One value in four takes an exponent from -335 to 314, across the double range and past
        // its ends; the rest stay between -24 and 25.
        const int exponente =
            i % 4 == 0 ? static_cast<int>(azar() % 650) - 335 : static_cast<int>(azar() % 50) - 24;
        const std::string cifras = std::to_string(n);
        // Appending a 5 and lowering the exponent by one adds half a unit of the last digit: n
        // becomes n,5, the midpoint between n and n+1.
        for (const std::string& texto : {cifras + "e" + std::to_string(exponente),
                                         cifras + "5e" + std::to_string(exponente - 1)}) {
            const double v = decimal(texto);
            if (std::isfinite(v) && v != 0) c.probarVecinos(v, 2);
        }
    }
    EXPECT_TRUE(c.resultado());
}

// Doubles whose exact value is a 16-digit decimal ending in 5: the rounding must go to the
// even neighbour. Such a value is K / 2^f with K odd and K * 5^f of 16 digits, or an integer.
TEST(Redondear15, EmpatesExactos) {
    std::mt19937_64 azar(4);
    Comparacion c;
    // Powers of 5 up to 5^22 are below 2^53, so this running product stays exact.
    double potencia5 = 1;
    for (int f = 0; f <= 22; ++f, potencia5 *= 5) {
        // K / 2^f equals K * 5^f / 10^f, so its digits are those of K * 5^f. These bounds keep
        // that product at 16 digits: for f = 1, K = 200000000000001 gives 100000000000000.5, a tie
        // between two 15-digit values.
        const auto menor = static_cast<std::uint64_t>(std::ceil(1e15 / potencia5));
        // With f = 0 the value is K itself, so the bound is the largest integer below 2^53, where
        // every integer is a double.
        const auto mayor =
            f == 0 ? (1ull << 53) - 1 : static_cast<std::uint64_t>(std::floor(1e16 / potencia5));
        for (int i = 0; i < 20000; ++i) {
            std::uint64_t k = menor + azar() % (mayor - menor + 1);
            // Without a fraction the last digit has to be made a 5 by hand; it is what makes the
            // integer a tie.
            if (f == 0) k = k / 10 * 10 + 5;
            // An odd K times an odd power of 5 ends in 5. Going down by one, or up when already at
            // the lower bound, keeps K from falling below it.
            if (k % 2 == 0) k = k > menor ? k - 1 : k + 1;
            const double v = std::ldexp(static_cast<double>(k), -f);
            c.probarVecinos(v, 3);
        }
    }
    // 17-digit integers ending in 50: ties above 2^53.
    for (int i = 0; i < 20000; ++i) {
        // The results stay between 10^16 and 1.8 * 10^16, just under 2^54. Doubles are 2 apart
        // there, so these even integers are exact.
        const std::uint64_t m = 100000000000000ull + azar() % 80000000000000ull;
        c.probarVecinos(static_cast<double>((m * 10 + 5) * 10), 3);
    }
    EXPECT_TRUE(c.resultado());
}

TEST(Redondear15, PotenciasDeDiezYSusVecinos) {
    Comparacion c;
    for (int m = -323; m <= 308; ++m) {
        c.probarVecinos(potenciaDeDiez(m), 40);
        // The factors close to 10 test the carry into the next decade: 9,999999999999995 is a tie
        // that can become a power of ten, and the two longer ones stand just below and just above
        // it. The last factor is the tie right after 1.
        for (const char* delante :
             {"2", "5", "9,99999999999999", "9,999999999999995", "9,9999999999999949",
              "9,9999999999999951", "1,00000000000001", "1,000000000000005"}) {
            std::string texto = std::string(delante) + "e" + std::to_string(m);
            for (char& ch : texto) {
                if (ch == ',') ch = '.';
            }
            const double v = decimal(texto);
            if (std::isfinite(v) && v != 0) c.probarVecinos(v, 4);
        }
    }
    EXPECT_TRUE(c.resultado());
}

TEST(Redondear15, Enteros) {
    std::mt19937_64 azar(5);
    Comparacion c;
    for (int i = 1; i <= 1'000'000; ++i) c.probar(i);
    for (int i = 0; i < 1'000'000; ++i) {
        // The random shift gives integers of every length from 1 to 64 bits, where unshifted ones
        // would nearly all be close to the largest.
        const std::uint64_t n = azar() >> (azar() % 64);
        c.probar(static_cast<double>(n));
    }
    EXPECT_TRUE(c.resultado());
}

// The edges of the fast range, of the scaled range and of the double format.
TEST(Redondear15, Fronteras) {
    Comparacion c;
    const double fronteras[] = {
        1e14,
        1e15,
        1e16,
        1e-8,
        1e-9,
        1e-7,
        1e37,
        1e36,
        1e38,
        1e22,
        1e23,
        std::ldexp(1, 46),
        std::ldexp(1, 47),
        std::ldexp(1, 49),
        std::ldexp(1, 50),
        std::ldexp(1, 52),
        std::ldexp(1, 53),
        std::ldexp(1, 54),
        std::ldexp(1, -26),
        std::ldexp(1, -27),
        std::ldexp(1, 122),
        std::ldexp(1, 123),
        99999999999999.5,
        999999999999999.5,
        9999999999999995.0,
        0.5,
        1,
        Limites::min(),
        std::ldexp(1, -1022) - Limites::denorm_min(),
        1e-300,
        1e300,
        1e-308,
        1.797693134862315e308,
        1.797693134862314e308,
    };
    // Each edge is walked 5000 doubles to both sides, so a switch between two ways of rounding is
    // crossed even if it is not exactly at the value listed.
    for (double v : fronteras) c.probarVecinos(v, 5000);
    // The ends of the format, walked inward.
    double v = Limites::max();
    double w = Limites::denorm_min();
    for (int i = 0; i < 5000; ++i) {
        c.probar(v);
        c.probar(w);
        v = std::nextafter(v, 0.0);
        w = std::nextafter(w, 1.0);
    }
    EXPECT_TRUE(c.resultado());
    // To 15 digits the largest double is 1.79769313486232e308, which is beyond the range, so the
    // result is infinity.
    EXPECT_EQ(bits(redondear15(Limites::max())), bits(Limites::infinity()));
    EXPECT_EQ(redondear15(Limites::denorm_min()), Limites::denorm_min());
    EXPECT_FALSE(std::signbit(redondear15(-0.0)));
    EXPECT_FALSE(std::signbit(redondear15(0.0)));
}

// The numeric path below 1e-8 on its own: where it answers, it agrees with the text; it
// answers for all but a vanishing share of values (a near tie hands the value to the text).
TEST(Redondear15, PequenosPorLaViaNumerica) {
    std::mt19937_64 azar(6);
    std::uniform_real_distribution<double> decada(-290, -8);
    std::uint64_t probados = 0, sinRespuesta = 0, distintos = 0;
    auto probar = [&](double v) {
        // Values outside the range of the numeric path are dropped before they are counted, so the
        // ratios below refer only to values it was asked about.
        if (!(v >= redondeo::kMinimoPequenos && v < 1e-8)) return;
        ++probados;
        double r = 0, sinFma = 0;
        // The result means something only when the call says that it answered. Both variants must
        // answer for the same values.
        const bool responde = redondeo::redondearPequeno(v, r);
        // Without std::fma: the same answer with the same bits.
        if (redondeo::redondearPequeno<false>(v, sinFma) != responde ||
            (responde && bits(sinFma) != bits(r)))
            ++distintos;
        else if (!responde)
            ++sinRespuesta;
        else if (bits(r) != bits(redondear15Referencia(v)))
            ++distintos;
    };
    // A uniform exponent gives each decade the same share; a uniform value would put nearly all of
    // them just below the upper end.
    for (int i = 0; i < 400000; ++i) probar(std::pow(10.0, decada(azar)));
    // 15-digit decimals, the decimals halfway between two of them, and their neighbours.
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t n = 100000000000000ull + azar() % 900000000000000ull;
        // The exponents run from -23 to -304. With 15 digits in front the values lie between
        // 1e-290 and 1e-8.
        const int exponente = -static_cast<int>(azar() % 282) - 23;
        const std::string cifras = std::to_string(n);
        for (const std::string& texto : {cifras + "e" + std::to_string(exponente),
                                         cifras + "5e" + std::to_string(exponente - 1)}) {
            const double v = decimal(texto);
            probar(std::nextafter(v, 0.0));
            probar(v);
            probar(std::nextafter(v, 1.0));
        }
    }
    EXPECT_EQ(distintos, 0u) << "of " << probados;
    // Fewer than about one value in 100000 may go without an answer, so a path that mostly
    // declined could not pass by being right on the rest.
    EXPECT_LT(sinRespuesta, probados / 100000 + 1) << "of " << probados;
    // A million values are offered at most. This bound makes sure that the range check did not
    // drop so many that the other two results say little.
    EXPECT_GT(probados, 900000u);
}

// The whole proof, run by hand (--gtest_also_run_disabled_tests): in every decade of the
// double format, random values and the 15-digit decimals with their midpoints and
// neighbours, each with both signs; about 43 million values.
TEST(Redondear15, DISABLED_PruebaCompleta) {
    std::mt19937_64 azar(7);
    std::uniform_real_distribution<double> mantisa(1, 10);
    Comparacion c;
    for (int m = -324; m <= 308; ++m) {
        const double base = potenciaDeDiez(m);
        for (int i = 0; i < 10000; ++i) {
            const double v =
                m < -300 ? mantisa(azar) * 1e-200 * potenciaDeDiez(m + 200) : mantisa(azar) * base;
            if (std::isfinite(v)) c.probar(v);
        }
        for (int i = 0; i < 4000; ++i) {
            const std::uint64_t n = 100000000000000ull + azar() % 900000000000000ull;
            const std::string cifras = std::to_string(n);
            // With 15 digits, the exponent m-14 puts the number in decade m: 10^14 * 10^(m-14) =
            // 10^m. The midpoint has one digit more and so takes m-15.
            for (const std::string& texto :
                 {cifras + "e" + std::to_string(m - 14), cifras + "5e" + std::to_string(m - 15)}) {
                const double v = decimal(texto);
                if (std::isfinite(v) && v != 0) c.probarVecinos(v, 1);
            }
        }
    }
    // Values that are not finite are left out, mostly at the ends of the range; this bound shows
    // that the bulk was really compared.
    EXPECT_GT(c.probados(), 32'000'000u);
    EXPECT_TRUE(c.resultado());
}

// What a plot computes: functions of x on a grid of value texts.
TEST(Redondear15, ValoresDeGrafico) {
    Comparacion c;
    const double aRadianes = 3.14159265358979 / 180;
    for (int i = -200000; i <= 200000; ++i) {
        // The grid runs from -10 to 10, and each x is rounded first, as the evaluator passes x on
        // as its value text.
        const double x = redondear15(i * 0.00005);
        for (double v : {x * x + 1, x * x * x - 2 * x, std::sin(x * 90 * aRadianes),
                         std::cos(x * 90 * aRadianes), std::exp(x * 3), std::sqrt(std::fabs(x)),
                         1 / x, std::log(std::fabs(x)) / std::log(10.0), std::pow(x, 0.5)}) {
            // At x = 0 the quotient and the logarithm are infinite, and the power 0.5 of a
            // negative x is NaN; such samples are skipped.
            if (std::isfinite(v)) c.probar(v);
        }
    }
    EXPECT_TRUE(c.resultado());
}

}  // namespace
}  // namespace orv
