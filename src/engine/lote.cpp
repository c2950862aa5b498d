// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluator over a run of samples: the steps of a decomposition applied to columns of
// values, one column per place of the stack. Every sample meets the same checks in the same
// order as on its own; a sample that fails keeps its first failure, and its later values
// are NaN, which no later step can turn into anything but NaN or a failure it does not keep.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/columna.h"
#include "engine/evaluador.h"
#include "engine/numeros.h"
#include "engine/pasos.h"

namespace orv {

namespace {

constexpr double noNumero = std::numeric_limits<double>::quiet_NaN();

// d[i] = f(t[i]): a library function over a column, in a loop of its own so that little
// is kept across the calls.
template <double (*f)(double)>
[[gnu::noinline]] void aplicar(const double* t, double* d, std::size_t m) {
    for (std::size_t i = 0; i < m; ++i) d[i] = f(t[i]);
}

double seno(double v) {
    return std::sin(v);
}
double coseno(double v) {
    return std::cos(v);
}
double exponencial(double v) {
    return std::exp(v);
}

}  // namespace

std::size_t Evaluador::evaluarLote(std::string_view codigo, const double* x, std::size_t n,
                                   double* y, std::uint8_t* exito) {
    return evaluarLote(descomposicion(codigo), x, n, y, exito);
}

std::size_t Evaluador::evaluarLote(const Descomposicion& d, const double* x, std::size_t n,
                                   double* y, std::uint8_t* exito) {
    const std::size_t fallidas = lote(d, x, nullptr, n, y, exito);
    if (n > 0) fijarX(x[n - 1]);
    return fallidas;
}

std::size_t Evaluador::evaluarLoteT(const Descomposicion& d, double x, const double* t,
                                    std::size_t n, double* y, std::uint8_t* exito) {
    const double tAntes = t_;
    const std::size_t fallidas = lote(d, &x, t, n, y, exito);
    t_ = tAntes;
    fijarX(x);
    return fallidas;
}

// x and t: per sample, or x alone for all when t is not null.
std::size_t Evaluador::lote(const Descomposicion& d, const double* x, const double* t,
                            std::size_t n, double* y, std::uint8_t* exito) {
    Fallo fallos[kBloque];
    std::size_t fallidas = 0;
    std::size_t ultimaFallida = n;
    for (std::size_t inicio = 0; inicio < n; inicio += kBloque) {
        const std::size_t m = std::min(kBloque, n - inicio);
        const bool algunFallo = t ? ejecutarBloque(d, x, t + inicio, m, y + inicio, fallos)
                                  : ejecutarBloque(d, x + inicio, nullptr, m, y + inicio, fallos);
        if (!algunFallo) {
            std::fill(exito + inicio, exito + inicio + m, std::uint8_t{1});
            continue;
        }
        for (std::size_t i = 0; i < m; ++i) {
            const bool bien = fallos[i] == Fallo::ninguno;
            exito[inicio + i] = bien ? 1 : 0;
            if (!bien) {
                y[inicio + i] = 0;
                ++fallidas;
                ultimaFallida = inicio + i;
            }
        }
    }
    fallo_ = Fallo::ninguno;
    // The details of a failure (the element, the operator, the function) only for the last
    // one: that sample once more on its own.
    if (ultimaFallida < n) {
        double r = 0;
        if (t) {
            fijarT(t[ultimaFallida]);
            ejecutar(d, *x, r);
        } else {
            ejecutar(d, x[ultimaFallida], r);
        }
    }
    return fallidas;
}

bool Evaluador::ejecutarBloque(const Descomposicion& d, const double* xs, const double* ts,
                               std::size_t m, double* ys, Fallo* fallos) {
    std::fill(fallos, fallos + m, Fallo::ninguno);
    if (d.excedeLimite()) {
        std::fill(fallos, fallos + m, Fallo::limite);
        return true;
    }
    const std::size_t columnas = d.profundidadPila() + 1;
    if (pilaLote_.size() < columnas * kBloque) pilaLote_.resize(columnas * kBloque);
    double* cima = pilaLote_.data();  // the first free column
    // x and t as their value texts read back.
    auto comoTexto = [](double v) { return std::isfinite(v) ? redondear15(v) : noNumero; };
    std::uint64_t aparte[kBloque];
    auto comoTextos = [&](const double* v, double* texto) {
        if (!operarColumna(Operacion::copia, v, nullptr, 0, texto, m, aparte, instrucciones_) ||
            !redondearApartados(texto, aparte, m, instrucciones_))
            return;
        for (std::size_t i = 0; i < m; ++i) {
            if (aparte[i]) texto[i] = noNumero;
        }
    };
    double xTexto[kBloque];
    double tTexto[kBloque];
    if (d.usaX()) {
        if (ts)
            std::fill(xTexto, xTexto + m, comoTexto(*xs));
        else
            comoTextos(xs, xTexto);
    }
    if (ts)
        comoTextos(ts, tTexto);
    else
        std::fill(tTexto, tTexto + m, t_);
    double fija[kBloque];  // a right operand written in the code, or t or p
    // The unit is the decomposition's, the same for the whole run: its factor is taken
    // once, not per sample.
    const double aRadianes = d.aRadianes();

    bool algunFallo = false;
    auto fallar = [&](std::size_t i, Fallo f, double* destino) {
        algunFallo = true;
        if (fallos[i] == Fallo::ninguno) fallos[i] = f;
        destino[i] = noNumero;
    };
    auto llenar = [&](double* columna, double v) { std::fill(columna, columna + m, v); };
    // A column of results not yet rounded, NaN where a sample failed: every value rounded,
    // a non-finite one a failure, as on its own. Most values take the vector path; the
    // rest, one by one, redondear15.
    auto corregir = [&](double* D) {
        if (!redondearApartados(D, aparte, m, instrucciones_)) return;
        for (std::size_t i = 0; i < m; ++i) {
            if (aparte[i]) fallar(i, Fallo::numerico, D);
        }
    };
    auto redondearResultados = [&](double* D) {
        if (redondearColumna(D, m, aparte, instrucciones_)) corregir(D);
    };
    for (const Paso& paso : d.pasos()) {
        switch (paso.instr) {
            case Instr::constante:
                llenar(cima, paso.valor);
                cima += kBloque;
                continue;
            case Instr::x:
                std::copy(xTexto, xTexto + m, cima);
                cima += kBloque;
                continue;
            case Instr::t:
                std::copy(tTexto, tTexto + m, cima);
                cima += kBloque;
                continue;
            case Instr::p:
                llenar(cima, p_);
                cima += kBloque;
                continue;
            case Instr::falloElemento:
            case Instr::falloUsuario: {
                const Fallo f =
                    paso.instr == Instr::falloElemento ? Fallo::elemento : Fallo::funcionUsuario;
                for (std::size_t i = 0; i < m; ++i) fallar(i, f, cima);
                cima += kBloque;
                continue;
            }
            default:
                break;
        }
        const double* B = fija;
        switch (paso.derecho) {
            case Operando::pila:
                cima -= kBloque;
                B = cima;
                break;
            case Operando::constante:
                llenar(fija, paso.valor);
                break;
            case Operando::x:
                B = xTexto;
                break;
            case Operando::t:
                B = tTexto;
                break;
            case Operando::p:
                llenar(fija, p_);
                break;
        }
        // The result takes the place of the left operand, or a new one after a fixed
        // function number, which was never pushed: then it is the column of B itself, and
        // each sample is read before it is written.
        double* D = paso.funcionFija ? cima : cima - kBloque;
        if (paso.funcionFija) cima += kBloque;
        const double* A = D;

        // The checks of every operator, in their order: both operands finite, the
        // operator's own, a finite result. For a sum, a difference and a product a
        // non-finite operand always gives a non-finite result, so one test does for both.
        auto aritmetica = [&](Operacion op) {
            const bool constante = paso.derecho == Operando::constante;
            if (operarColumna(op, A, constante ? nullptr : B, paso.valor, D, m, aparte,
                              instrucciones_))
                corregir(D);
        };
        // A function of the library: its argument (in radians for sen and cos), NaN where
        // it is not finite, then the function over the column.
        auto deLaBiblioteca = [&](auto f, double factor) {
            double argumento[kBloque];
            for (std::size_t i = 0; i < m; ++i) {
                const double b = B[i];
                argumento[i] = std::isfinite(b) ? b * factor : noNumero;
            }
            f(argumento, D, m);
            redondearResultados(D);
        };
        // A function that the column rounding does itself (its value non-finite where the
        // argument is, so that the rounding's check fails it).
        auto enLaColumna = [&](Operacion op) {
            if (operarColumna(op, B, nullptr, 0, D, m, aparte, instrucciones_)) corregir(D);
        };
        auto general = [&](auto operandoA) {
            char operador = 0;
            int funcion = 0;
            for (std::size_t i = 0; i < m; ++i) {
                const double a = operandoA(i);
                const double b = B[i];
                if (!std::isfinite(a) || !std::isfinite(b)) {
                    fallar(i, Fallo::numerico, D);
                    continue;
                }
                double r = 0;
                const Fallo f = calcularPaso(paso, a, b, r, operador, funcion, aRadianes);
                if (f != Fallo::ninguno)
                    fallar(i, f, D);
                else
                    D[i] = r;
            }
            redondearResultados(D);
        };

        switch (paso.instr) {
            case Instr::suma:
                aritmetica(Operacion::suma);
                break;
            case Instr::resta:
                aritmetica(Operacion::resta);
                break;
            case Instr::producto:
                aritmetica(Operacion::producto);
                break;
            case Instr::division:
                // By a number written in the code that is not 0: as a product.
                if (paso.derecho == Operando::constante && paso.valor != 0 &&
                    std::isfinite(paso.valor))
                    aritmetica(Operacion::division);
                else
                    general([&](std::size_t i) { return A[i]; });
                break;
            case Instr::potencia:
                if (paso.derecho == Operando::constante && paso.valor == 2)
                    aritmetica(Operacion::cuadrado);
                else
                    general([&](std::size_t i) { return A[i]; });
                break;
            case Instr::funcion:
                if (!paso.funcionFija) {
                    general([&](std::size_t i) { return A[i]; });
                    break;
                }
                // The usual functions without their table; the rest through it. A number
                // out of the table (it may be beyond int's range) takes the general path,
                // which refuses it.
                switch (paso.numero >= 0 && paso.numero <= 17 ? static_cast<int>(paso.numero)
                                                              : -1) {
                    case 2:
                        enLaColumna(Operacion::absoluto);
                        break;
                    case 7:
                    case 15: {
                        // Every argument finite and not negative, the usual case: in the
                        // column; else each with its own failure.
                        bool todos = true;
                        for (std::size_t i = 0; i < m; ++i)
                            todos &= B[i] >= 0 && B[i] <= std::numeric_limits<double>::max();
                        if (todos) {
                            enLaColumna(Operacion::raiz);
                            break;
                        }
                        for (std::size_t i = 0; i < m; ++i) {
                            const double b = B[i];
                            if (!std::isfinite(b))
                                fallar(i, Fallo::numerico, D);
                            else if (b < 0)
                                fallar(i, Fallo::raiz, D);
                            else
                                D[i] = std::sqrt(b);
                        }
                        redondearResultados(D);
                        break;
                    }
                    case 3:
                    case 16:
                        enLaColumna(Operacion::signo);
                        break;
                    case 4:
                    case 5: {
                        const bool decimal = paso.numero == 5;
                        for (std::size_t i = 0; i < m; ++i) {
                            const double b = B[i];
                            if (!std::isfinite(b)) {
                                fallar(i, Fallo::numerico, D);
                            } else if (!(b > 0)) {
                                fallar(i, Fallo::logaritmo, D);
                            } else {
                                D[i] = decimal ? std::log(b) / std::log(10.0) : std::log(b);
                            }
                        }
                        redondearResultados(D);
                        break;
                    }
                    case 6:
                        deLaBiblioteca(aplicar<exponencial>, 1.0);
                        break;
                    case 10:
                    case 14:
                        deLaBiblioteca(aplicar<seno>, aRadianes);
                        break;
                    case 11:
                        deLaBiblioteca(aplicar<coseno>, aRadianes);
                        break;
                    default:
                        general([&](std::size_t) { return paso.numero; });
                        break;
                }
                break;
            default:
                general([&](std::size_t i) { return A[i]; });
                break;
        }
    }
    const double* resultado = cima - kBloque;
    if (!algunFallo) {
        // No sample failed on the way: one pass finds whether any result is not finite
        // (a product by zero is NaN only for those), and most runs end here.
        double ceros[4] = {0, 0, 0, 0};
        std::size_t i = 0;
        for (; i + 4 <= m; i += 4) {
            for (std::size_t k = 0; k < 4; ++k) ceros[k] += resultado[i + k] * 0.0;
        }
        for (; i < m; ++i) ceros[0] += resultado[i] * 0.0;
        if (ceros[0] + ceros[1] + ceros[2] + ceros[3] == 0) {
            std::copy(resultado, resultado + m, ys);
            return false;
        }
    }
    for (std::size_t i = 0; i < m; ++i) {
        if (fallos[i] != Fallo::ninguno) continue;
        if (std::isfinite(resultado[i]))
            ys[i] = resultado[i];
        else
            fallos[i] = Fallo::numerico;
    }
    return true;
}

}  // namespace orv
