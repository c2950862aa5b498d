// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/evaluador.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/lenguaje.h"
#include "engine/numeros.h"
#include "engine/pasos.h"

namespace orv {

namespace {

// Replays a code's postfix steps on a stack of doubles to get its value at x, t and p. Each entry
// point first asks a two-level cache for the decomposition, which is built only when neither level
// has it. A failed run returns false and leaves its kind and details in members, from which the
// text is built only on request. The angle unit, t and p are shared state that stays from one
// evaluation to the next, so they have to be set before evaluating.
constexpr double noNumero = std::numeric_limits<double>::quiet_NaN();
// When porExpansion_ reaches this size it is emptied whole instead of dropping one entry.
constexpr std::size_t maximoDescomposiciones = 64;

// A value as its value text would read back: rounded to 15 digits; a value that has no
// value text (beyond double range) is NaN, which fails where it is read.
double comoTexto(double v) {
    return std::isfinite(v) ? redondear15(v) : noNumero;
}

// Degrees to radians with pi itself: the language's 15-digit pi is a rounding like those of
// the steps, and moves the zeros of sen(2*x) by up to a unit of their 15th digit.
double aRadianesExacto(const Descomposicion& d) {
    return d.unidadAngulo() == UnidadAngulo::radianes ? 1.0 : std::numbers::pi / 180;
}

}  // namespace

std::string textoDeFallo(const Traduccion& t, Fallo fallo, std::string_view elemento, char operador,
                         int funcion) {
    const std::string crlf = "\r\n";
    auto cabeza = [&](std::string_view nombre) {
        return t.traducir("Error en Función") + " '" + std::string(nombre) + "'";
    };
    auto detalle = [&](std::string_view texto) {
        return t.traducir("Detalle") + ": " + t.traducir(texto);
    };
    auto nombreFuncion = [&]() {
        // Valid numbers run from 0 to 17, so 10 gives "sen"; a number outside the table gives an
        // empty name between the quotes.
        return funcion >= 0 && funcion < static_cast<int>(funcionesPrefijas.size())
                   ? funcionesPrefijas[static_cast<std::size_t>(funcion)]
                   : std::string_view();
    };
    switch (fallo) {
        case Fallo::ninguno:
            return {};
        case Fallo::elemento:
            return t.traducir("Error: No se entiende el elemento: ") + "'" + std::string(elemento) +
                   "'";
        case Fallo::funcionUsuario:
            return t.traducir("Error: No se entiende el elemento: ") + crlf +
                   t.traducir("Función ingresada por usuario");
        case Fallo::denominador:
            return std::string("Error: Operador ") + operador + ": " +
                   t.traducir("El denominador debe ser distinto de cero.");
        case Fallo::sintaxis:
            return t.traducir("Error de sintaxis.");
        case Fallo::logaritmo:
            return cabeza(nombreFuncion()) + crlf + crlf +
                   detalle("El logaritmando debe ser numérico y mayor que cero.");
        case Fallo::raiz:
            return cabeza(nombreFuncion()) + crlf + crlf +
                   detalle("El valor debe ser numérico y mayor o igual que cero.");
        case Fallo::factorialNegativo:
            return cabeza("!") + crlf + detalle("El valor debe ser numérico y positivo.");
        case Fallo::factorialGrande:
            return cabeza("!") + crlf + detalle("El resultado es demasiado grande.");
        case Fallo::lnGamma:
            return t.traducir("La función LnGamma no existe para el valor solicitado.");
        case Fallo::numerico:
            return t.traducir("Valores demasiado grandes para operar.");
        case Fallo::limite:
            return t.traducir("Error de sintaxis.") + crlf +
                   t.traducir(
                       "La expresión es demasiado larga o tiene demasiados paréntesis anidados.");
    }
    return {};
}

// excedida_ is built from a text one character past limiteCodigo. descomposicion() hands out this
// single object for every code that is too long, before or after expansion, and running it ends in
// Fallo::limite.
Evaluador::Evaluador(const Traduccion& traduccion, const FuenteGraficos& graficos)
    : traduccion_(traduccion),
      graficos_(graficos),
      excedida_(std::make_shared<const Descomposicion>(std::string(limiteCodigo + 1, ' '))) {
    iniciarEvaluador();
}

// Clears p and the last failure only: x, t, the angle unit and both caches stay as they were.
void Evaluador::iniciarEvaluador() {
    p_ = 0;
    fallo_ = Fallo::ninguno;
    mensajeError_.clear();
}

// Kept unrounded, unlike t and p, because ejecutarPasos decides by its template parameter whether
// x is rounded.
void Evaluador::fijarX(double v) {
    x_ = v;
}
// Rounded once here, so the steps can read t_ directly; an infinite value becomes NaN and fails
// only in a code that uses t.
void Evaluador::fijarT(double v) {
    t_ = comoTexto(v);
}
void Evaluador::fijarP(double v) {
    p_ = comoTexto(v);
}
double Evaluador::valorDeP() const {
    return p_;
}

void Evaluador::fijarUnidadAngulo(UnidadAngulo u) {
    if (u == unidad_) return;
    unidad_ = u;
    // Decompositions hold the values of their written angles: those of the old unit go.
    for (Reciente& r : recientes_) r = {};
    // Neither cache has the unit in its key, so an entry left behind would be found again and give
    // values in the old unit.
    porExpansion_.clear();
}

std::string Evaluador::textoFallo() const {
    return textoDeFallo(traduccion_, fallo_, falloElemento_, falloOperador_, falloFuncion_);
}

std::shared_ptr<const Descomposicion> Evaluador::descomposicionCompartida(std::string_view codigo) {
    descomposicion(codigo);
    // Whether found or newly built, the decomposition just asked for is in slot 0 when
    // descomposicion() returns.
    return recientes_[0].d;
}

// The first level is keyed by the unexpanded code and the graphs' version, since f(x) means
// something else once f is edited. The second is keyed by the expanded text, which depends on no
// graph, so it survives a version change. The returned reference lasts only while a cache holds
// the entry.
const Descomposicion& Evaluador::descomposicion(std::string_view codigo) {
    const std::uint64_t version = graficos_.version();
    for (std::size_t i = 0; i < recientes_.size(); ++i) {
        Reciente& r = recientes_[i];
        if (r.d && r.version == version && r.codigo == codigo) {
            // A swap, not a shift: with A B C D in the slots, a hit on C leaves C B A D.
            if (i != 0) std::swap(recientes_[0], r);
            return *recientes_[0].d;
        }
    }
    std::shared_ptr<const Descomposicion> d;
    if (codigo.size() > limiteCodigo) {
        d = excedida_;
    } else {
        bool excedido = false;
        std::string expandido = expandirReferencias(codigo, graficos_, &excedido);
        if (excedido) {
            d = excedida_;
        } else if (auto it = porExpansion_.find(expandido); it != porExpansion_.end()) {
            d = it->second;
        } else {
            // Decompositions also held in recientes_ or by a caller survive this, as ownership is
            // shared.
            if (porExpansion_.size() >= maximoDescomposiciones) porExpansion_.clear();
            // The constructor gets a copy, because the text itself is moved into the map as the
            // key on the next line.
            d = std::make_shared<const Descomposicion>(expandido, unidad_);
            porExpansion_.emplace(std::move(expandido), d);
        }
    }
    // Runs from the last slot down so that each entry is moved on before it is overwritten; the
    // oldest slot is lost.
    for (std::size_t i = recientes_.size() - 1; i > 0; --i)
        recientes_[i] = std::move(recientes_[i - 1]);
    recientes_[0] = {std::string(codigo), version, std::move(d)};
    return *recientes_[0].d;
}

bool Evaluador::evaluar(double x, std::string_view codigo, double& resultado) {
    fijarX(x);
    return ejecutar(descomposicion(codigo), x, resultado);
}

bool Evaluador::evaluar(double x, std::string_view codigo, double& resultado,
                        std::string& mensaje) {
    if (evaluar(x, codigo, resultado)) return true;
    mensaje = textoFallo();
    return false;
}

// A success does not touch mensajeError_, so an earlier failure text stays there until
// iniciarEvaluador().
bool Evaluador::evaluarEcuacion(double x, std::string_view texto, double& resultado) {
    return evaluar(x, compilar(texto), resultado, mensajeError_);
}

// Leaves t and p at 1, so the caller must set them again before evaluating. When the evaluation
// succeeds, the text tested at the end is the one mensaje came in with.
bool Evaluador::probarEcuacion(std::string_view texto, std::string& mensaje) {
    fijarT(1);
    fijarP(1);
    double resultado = 0;
    evaluar(1, compilar(texto), resultado, mensaje);
    return !esErrorCritico(traduccion_, mensaje);
}

bool Evaluador::ejecutar(const Descomposicion& d, double x, double& resultado) {
    return ejecutarPasos<true>(d, x, resultado);
}

// Leaves push a value; an operator takes its right operand from the stack or from the step itself
// and writes its result over the left one. At x = 3, the steps x, producto with constant 2 and
// suma with constant 1 keep one slot in use, which holds 3, then 6, then 7.
template <bool Redondear>
[[gnu::always_inline]] inline bool Evaluador::ejecutarPasos(const Descomposicion& d, double x,
                                                           double& resultado) {
    fallo_ = Fallo::ninguno;
    if (d.excedeLimite()) return fallar(Fallo::limite);
    double xTexto = 0;
    // A non-finite x becomes NaN and does no harm to a code without x.
    if (d.usaX()) xTexto = Redondear ? comoTexto(x) : (std::isfinite(x) ? x : noNumero);
    if (pila_.size() < d.profundidadPila() + 1) pila_.resize(d.profundidadPila() + 1);
    // Taken after the resize, which may move the buffer.
    double* cima = pila_.data();  // one past the top value

    for (const Paso& paso : d.pasos()) {
        switch (paso.instr) {
            case Instr::constante:
                *cima++ = paso.valor;
                continue;
            case Instr::x:
                *cima++ = xTexto;
                continue;
            case Instr::t:
                *cima++ = t_;
                continue;
            case Instr::p:
                *cima++ = p_;
                continue;
            case Instr::falloElemento:
                // Copied, so that the failure text can still be built after the decomposition has
                // left the cache.
                falloElemento_.assign(d.texto(paso));
                return fallar(Fallo::elemento);
            case Instr::falloUsuario:
                return fallar(Fallo::funcionUsuario);
            default:
                break;
        }
        double b = 0;
        switch (paso.derecho) {
            case Operando::pila:
                b = *--cima;
                break;
            case Operando::constante:
                b = paso.valor;
                break;
            case Operando::x:
                b = xTexto;
                break;
            case Operando::t:
                b = t_;
                break;
            case Operando::p:
                b = p_;
                break;
        }
        // The result takes the place of the left operand, or a new one after a fixed
        // function number, which was never pushed.
        double* destino = paso.funcionFija ? cima++ : cima - 1;
        // With a fixed function number the slot just claimed holds a leftover value, so it must
        // not be read.
        const double a = paso.funcionFija ? paso.numero : *destino;
        // For a sum, a difference and a product a non-finite operand always gives a
        // non-finite result, so the test of the result does for the operands too.
        double r = 0;
        switch (paso.instr) {
            case Instr::suma:
                r = a + b;
                break;
            case Instr::resta:
                r = a - b;
                break;
            case Instr::producto:
                r = a * b;
                break;
            default: {
                // These steps can hide a bad operand behind a finite result: 1 divided by infinity
                // is 0, and a NaN to the power 0 is 1.
                if (!std::isfinite(a) || !std::isfinite(b)) return fallar(Fallo::numerico);
                const Fallo f = calcularPaso(paso, a, b, r, falloOperador_, falloFuncion_,
                                             Redondear ? d.aRadianes() : aRadianesExacto(d));
                if (f != Fallo::ninguno) return fallar(f);
                break;
            }
        }
        // Catches overflow too: 1e200 times 1e200 is infinite.
        if (!std::isfinite(r)) return fallar(Fallo::numerico);
        // The rounding shows in results: (x/3)*3 at x = 1 gives 0.999999999999999 with it and 1
        // without.
        if constexpr (Redondear)
            *destino = redondear15(r);
        else
            *destino = r;
    }
    resultado = cima[-1];
    // A code that is a single leaf, such as x alone, has met no test before this one. Here
    // resultado has already been overwritten, whereas the earlier failures leave it as it was.
    if (!std::isfinite(resultado)) return fallar(Fallo::numerico);
    return true;
}

bool Evaluador::evaluarSinRedondeo(double x, std::string_view codigo, double& resultado) {
    fijarX(x);
    // Runs the same cached decomposition as evaluar; t and p still carry the rounding of their
    // setters.
    return ejecutarPasos<false>(descomposicion(codigo), x, resultado);
}

}  // namespace orv
