// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/aceptar.h"

#include <cmath>
#include <exception>
#include <initializer_list>
#include <vector>

#include "analisis/curva.h"
#include "analisis/derivada.h"
#include "base/texto.h"
#include "engine/compilador.h"
#include "engine/numeros.h"
#include "model/polar.h"
#include "model/referencias.h"
#include "model/tipos_grafico.h"
#include "ui/editor/controles_editor.h"

namespace orv {

namespace {

using Estado = ConstruccionGrafico::Estado;

// The number written as a value text, when that text reads back as a number: a value that
// 15-digit rounding carries past the double range would leave an unreadable code.
bool textoDeNumero(double v, std::string& texto) {
    // A value that is not finite leaves texto as it was; otherwise texto is overwritten even when
    // the result is false, so callers may use it only after true. The number read back is dropped:
    // that it can be read is all that counts.
    if (!std::isfinite(v)) return false;
    texto = aTexto(v);
    double leido;
    return leerNumero(texto, leido);
}

// What the shapes' formulas do with a typed distance: the conics square it, the parabola
// doubles it.
double cuadrado(double v) {
    // Leaves the double range from about 1.34e154 on: 1e200 gives infinity, which is what the
    // operability checks are handed this function to find out.
    return v * v;
}
// Overflows far later than the square: 1e200 is still fine here, while 1e308 gives infinity.
double doble(double v) {
    return v + v;
}

// The graphs that the equations just built refer to: a function's or a sheaf's, or both of a
// parametric curve's.
std::string referenciasDeConstruccion(char tipo, const ConstruccionGrafico& c) {
    // These two types keep the bare equation in c.ecuacion. A parametric curve has a display text
    // there instead, so its equations are taken from the parameters. The caller passes the type to
    // be stored, which brings a polar curve here as a parametric one.
    if (tipo == tipoFuncion || tipo == tipoHaz) return referenciasDe(compilar(c.ecuacion));
    if (tipo != tipoParametrica) return {};
    std::string codigos;
    for (const char* clave : {"ecuacion_xt", "ecuacion_yt"})
        if (const std::string* ecuacion = c.parametros.find(clave))
            codigos += compilar(*ecuacion) + "+";
    // One call over both codes, each closed by "+" so that they do not run together; an absent key
    // adds nothing.
    return referenciasDe(codigos);
}

// A cycle as its boxes show it: "d -> f -> d".
std::string flechas(std::string_view ciclo) {
    // Each character is one graph name, so "dfd" gives "d -> f -> d"; the arrow goes before every
    // name but the first, and an empty cycle gives an empty text.
    std::string r;
    for (char c : ciclo) {
        if (!r.empty()) r += " -> ";
        r += c;
    }
    return r;
}

// The results of checks that all run, in the order written (the elements of a braced list
// are evaluated in order, the operands of "&" are not), before they are combined.
bool todas(std::initializer_list<bool> resultados) {
    // Stopping at the first false skips no check: the whole list was evaluated before this body
    // began.
    for (bool r : resultados)
        if (!r) return false;
    return true;
}

// One run of the procedure of a type: the editor's fields, the pieces being built and the
// accumulated error text in r.error.
class Procedimiento {
  public:
    // Keeps references to the caller's objects and copies none of them, so an instance must not
    // outlive them. A null tabla is allowed and turns the cycle check off.
    Procedimiento(const EstadoEditor& e, Evaluador& ev, const Traduccion& t, ConstruccionGrafico& r,
                  const TablaGraficos* tabla)
        : e_(e), ev_(ev), t_(t), r_(r), tabla_(tabla) {}

    // Two styles of procedure meet here: those wrapped in terminar return a bool that it turns
    // into the state, while parabola and conica write r_.estado themselves because they fill the
    // result in their own way.
    void ejecutar(char tipo) {
        const TipoGrafico& plantilla = obtenerTipo(tipo);
        switch (tipo) {
            case tipoFuncion:
                return terminar(funcion());
            case tipoParametrica:
                return terminar(parametrica());
            case tipoHaz:
                return terminar(haz());
            case tipoPolar:
                return terminar(polar());
            case tipoParabola:
                return parabola(plantilla);
            case tipoCircunferencia:
                // The control list and the key list pair by position: txtCX is stored as h, txtCY
                // as k and txtCRadio as r. Reordering one list alone would swap values without any
                // compile error.
                return conica(
                    plantilla,
                    {controlEditor::txtCX, controlEditor::txtCY, controlEditor::txtCRadio},
                    {"h", "k", "r"}, [this] {
                        // Every check gets the same r_.error and runs whatever the others gave, so
                        // one Accept can report all the wrong fields together.
                        return todas({
                            validarPositivos(campos({controlEditor::txtCRadio}), t_, r_.error),
                            validarNumericos(campos({controlEditor::txtCX, controlEditor::txtCY}),
                                             t_, r_.error),
                            validarOperables(cuadrados({controlEditor::txtCX, controlEditor::txtCY},
                                                       {controlEditor::txtCRadio}),
                                             t_, r_.error),
                        });
                    });
            case tipoElipse:
                return conica(
                    plantilla,
                    {controlEditor::txtEX, controlEditor::txtEY, controlEditor::txtEMayor,
                     controlEditor::txtEMenor},
                    {"h", "k", "a", "b"}, [this] {
                        // The minor semi-axis is passed first, as the lower end of the increasing
                        // pair, though the stored keys go the other way round: a is the major one
                        // and b the minor.
                        return todas({
                            validarCrecientes(campo(controlEditor::txtEMenor),
                                              campo(controlEditor::txtEMayor), t_, r_.error),
                            validarPositivos(
                                campos({controlEditor::txtEMayor, controlEditor::txtEMenor}), t_,
                                r_.error),
                            validarNumericos(campos({controlEditor::txtEX, controlEditor::txtEY}),
                                             t_, r_.error),
                            validarOperables(
                                cuadrados({controlEditor::txtEX, controlEditor::txtEY},
                                          {controlEditor::txtEMayor, controlEditor::txtEMenor}),
                                t_, r_.error),
                        });
                    });
            case tipoHiperbola:
                // The second distance is stored as c, the focus, not as a semi-axis b. In a
                // hyperbola b^2 = c^2 - a^2, so the vertex has to come before the focus; with a =
                // 3 and c = 5, b is 4.
                return conica(
                    plantilla,
                    {controlEditor::txtHX, controlEditor::txtHY, controlEditor::txtHVertice,
                     controlEditor::txtHFoco},
                    {"h", "k", "a", "c"}, [this] {
                        return todas({
                            validarCrecientes(campo(controlEditor::txtHVertice),
                                              campo(controlEditor::txtHFoco), t_, r_.error),
                            validarPositivos(
                                campos({controlEditor::txtHVertice, controlEditor::txtHFoco}), t_,
                                r_.error),
                            validarNumericos(campos({controlEditor::txtHX, controlEditor::txtHY}),
                                             t_, r_.error),
                            validarOperables(
                                cuadrados({controlEditor::txtHX, controlEditor::txtHY},
                                          {controlEditor::txtHVertice, controlEditor::txtHFoco}),
                                t_, r_.error),
                        });
                    });
            default:
                // No error text is set: aceptarGrafico answers this state with its own general
                // message and does not read r_.error.
                r_.estado = Estado::fallido;
        }
    }

  private:
    const std::string& texto(std::string_view control) const { return e_.texto(control); }
    Campo campo(std::string_view control) const { return campoEditor(e_, control); }
    // The result keeps the order of the given names.
    std::vector<Campo> campos(std::initializer_list<std::string_view> controles) const {
        std::vector<Campo> r;
        for (std::string_view c : controles) r.push_back(campo(c));
        return r;
    }
    // A conic's formula squares its distances and the distance of x from its centre: with a
    // centre whose square leaves the double range no point of the curve computes, wherever
    // the view stands, and the plot could not place its vertices.
    std::vector<CampoOperable> cuadrados(std::initializer_list<std::string_view> centro,
                                         std::initializer_list<std::string_view> distancias) const {
        // Each entry joins a field, the operation its value must survive and a flag that is false
        // for the centre and true for the distances. A centre at 1e200 squares to 1e400, past the
        // double limit of about 1.8e308.
        std::vector<CampoOperable> r;
        for (std::string_view c : centro) r.push_back({campo(c), cuadrado, false});
        for (std::string_view c : distancias) r.push_back({campo(c), cuadrado, true});
        return r;
    }

    // A procedure that stopped leaves its error text; one that reached its end empties it.
    void terminar(bool completo) {
        // Maps the bool to two states; a procedure that ends here cannot report fallido.
        if (completo) r_.error.clear();
        r_.estado = completo ? Estado::construido : Estado::invalido;
    }

    // Unlike the grouped checks of the other types, each step here ends the run at its first
    // failure. The equation is stored before any check, so it is filled in even for an invalid
    // result, and the state tells whether it may be used.
    bool funcion() {
        r_.ecuacion = texto(controlEditor::txtFuncion);
        if (!verificarVacio(campo(controlEditor::txtFuncion), t_, r_.error)) return false;
        if (!verificarParentesis(campo(controlEditor::txtFuncion), t_, r_.error)) return false;
        // Has to come before the evaluator's test, which would otherwise answer a cycle with its
        // less precise message.
        if (!sinCiclo({r_.ecuacion})) return false;
        return ev_.probarEcuacion(r_.ecuacion, r_.error);
    }

    bool parametrica() {
        // Display text only: with the name f and the fields " cos(t) " and "sin(t)" it reads
        // "f[X(t)=cos(t);Y(t)=sin(t)]". The trimming applies to this text; the parameters stored
        // at the end keep the fields as typed.
        r_.ecuacion =
            e_.nombre + "[" +
            "X(t)=" + std::string(sinEspaciosExteriores(texto(controlEditor::txtTx))) + ";" +
            "Y(t)=" + std::string(sinEspaciosExteriores(texto(controlEditor::txtTy))) + "]";
        // The checks come in two groups, and the second runs only when the first has passed, so
        // parentheses and the order of the range are judged on equations that are not empty and on
        // ends that are numbers.
        if (!todas({
                verificarVacio(campo(controlEditor::txtTx), t_, r_.error),
                verificarVacio(campo(controlEditor::txtTy), t_, r_.error),
                validarNumericos(campos({controlEditor::txtTinicio, controlEditor::txtTfin}), t_,
                                 r_.error),
            }))
            return false;
        // Within the group nothing stops early: validarAvance is also called when the step or the
        // order of the range has just failed, so it has to cope with such values.
        if (!todas({
                verificarParentesis(campo(controlEditor::txtTx), t_, r_.error),
                verificarParentesis(campo(controlEditor::txtTy), t_, r_.error),
                validarCrecientes(campo(controlEditor::txtTinicio), campo(controlEditor::txtTfin),
                                  t_, r_.error),
                validarPositivos(campos({controlEditor::txtTvariacion}), t_, r_.error),
                validarAvance(campo(controlEditor::txtTinicio), campo(controlEditor::txtTfin),
                              campo(controlEditor::txtTvariacion), t_, r_.error),
            }))
            return false;
        // Each test starts from the same text, so the message kept is the one of a test that
        // failed; a later test that only met a minor failure must not cover an earlier
        // critical one.
        if (!sinCiclo({texto(controlEditor::txtTx), texto(controlEditor::txtTy)})) return false;
        // Both copies are taken before either test, so neither equation's message can end up in
        // the other's.
        std::string mensajeY = r_.error, mensajeX = r_.error;
        const bool pasaY = ev_.probarEcuacion(texto(controlEditor::txtTy), mensajeY);
        const bool pasaX = ev_.probarEcuacion(texto(controlEditor::txtTx), mensajeX);
        if (!pasaY || !pasaX) {
            // When both equations fail, the one for x(t) is reported; the one for y(t) appears
            // only if x(t) passed.
            r_.error = pasaX ? mensajeY : mensajeX;
            return false;
        }
        // The parameters are written after the last check, so an invalid curve leaves the map
        // empty.
        MapaOrdenado<std::string>& m = r_.parametros;
        m.set("ecuacion_xt", texto(controlEditor::txtTx));
        m.set("ecuacion_yt", texto(controlEditor::txtTy));
        m.set("inicio", texto(controlEditor::txtTinicio));
        m.set("fin", texto(controlEditor::txtTfin));
        m.set("variacion", texto(controlEditor::txtTvariacion));
        return true;
    }

    // A polar curve is built as the parametric curve of its x(t) and y(t), with the checks of
    // the parametric frame on r(t) and t, and r(t) kept under its own key.
    bool polar() {
        const std::string& r = texto(controlEditor::txtRr);
        r_.ecuacion = ecuacionPolar(e_.nombre, r);
        // Tells aceptarGrafico to store this letter in place of the editor's type. It is set
        // before the checks, so it is present in a failed result too.
        r_.tipo = tipoParametrica;
        if (!todas({
                verificarVacio(campo(controlEditor::txtRr), t_, r_.error),
                validarNumericos(campos({controlEditor::txtRinicio, controlEditor::txtRfin}), t_,
                                 r_.error),
            }))
            return false;
        if (!todas({
                verificarParentesis(campo(controlEditor::txtRr), t_, r_.error),
                validarCrecientes(campo(controlEditor::txtRinicio), campo(controlEditor::txtRfin),
                                  t_, r_.error),
                validarPositivos(campos({controlEditor::txtRvariacion}), t_, r_.error),
                validarAvance(campo(controlEditor::txtRinicio), campo(controlEditor::txtRfin),
                              campo(controlEditor::txtRvariacion), t_, r_.error),
            }))
            return false;
        // The test is made on r(t) as typed, not on the x(t) and y(t) derived from it, so a
        // message concerns the text the user wrote.
        if (!ev_.probarEcuacion(r, r_.error)) return false;
        r_.parametros =
            parametrosPolar(r, texto(controlEditor::txtRinicio), texto(controlEditor::txtRfin),
                            texto(controlEditor::txtRvariacion));
        return true;
    }

    // An empty equation ends the run alone, before the group whose checks examine its text; the
    // remaining failures are then gathered together.
    bool haz() {
        r_.ecuacion = texto(controlEditor::txtZFuncion);
        if (!verificarVacio(campo(controlEditor::txtZFuncion), t_, r_.error)) return false;
        if (!todas({
                verificarParentesis(campo(controlEditor::txtZFuncion), t_, r_.error),
                validarParametro(r_.ecuacion, 'P', t_, r_.error),
                validarCrecientes(campo(controlEditor::txtZinicio), campo(controlEditor::txtZfin),
                                  t_, r_.error),
                validarPositivos(campos({controlEditor::txtZvariacion}), t_, r_.error),
                validarAvance(campo(controlEditor::txtZinicio), campo(controlEditor::txtZfin),
                              campo(controlEditor::txtZvariacion), t_, r_.error),
            }))
            return false;
        if (!sinCiclo({r_.ecuacion})) return false;
        if (!ev_.probarEcuacion(r_.ecuacion, r_.error)) return false;
        MapaOrdenado<std::string>& m = r_.parametros;
        // Must stay the same letter as the 'P' given to validarParametro above, or the equation
        // would be checked for one parameter and stored with another.
        m.set("parametro", "P");
        m.set("inicio", texto(controlEditor::txtZinicio));
        m.set("fin", texto(controlEditor::txtZfin));
        m.set("variacion", texto(controlEditor::txtZvariacion));
        return true;
    }

    void parabola(const TipoGrafico& plantilla) {
        // Built before the local variable doble further down, which from its declaration on hides
        // the function of that name used here.
        const std::vector<CampoOperable> operables{
            {campo(controlEditor::txtPX), cuadrado, false},
            {campo(controlEditor::txtPY), cuadrado, false},
            {campo(controlEditor::txtPDirectriz), doble, true},
        };
        if (!todas({
                validarPositivos(campos({controlEditor::txtPDirectriz}), t_, r_.error),
                validarNumericos(campos({controlEditor::txtPX, controlEditor::txtPY}), t_,
                                 r_.error),
                validarOperables(operables, t_, r_.error),
            })) {
            r_.estado = Estado::invalido;
            return;
        }
        // The three fields have just passed the numeric checks, so the results of these reads are
        // not tested.
        double d = 0, x = 0, y = 0;
        valorNumerico(texto(controlEditor::txtPDirectriz), d);
        valorNumerico(texto(controlEditor::txtPX), x);
        valorNumerico(texto(controlEditor::txtPY), y);
        // The opening is 1 / (d + d): a distance of 0 has none, and is named as a distance that
        // is not positive. A double beyond the double range was refused above.
        const double doble = d + d;
        if (!validarNoNulos(campos({controlEditor::txtPDirectriz}), t_, r_.error)) {
            r_.estado = Estado::invalido;
            return;
        }
        // A second barrier after validarOperables; it ends as fallido, with the general message,
        // since no field is named here.
        if (!std::isfinite(doble)) {
            r_.estado = Estado::fallido;
            return;
        }
        // The vertex lies halfway between focus and directrix. A focus at (2, 3) with distance 2
        // gives a = 1 / 4 = 0.25, h = 2 and k = 3 - 1 = 2, that is y = 0.25 (x - 2)^2 + 2, whose
        // directrix is y = 1.
        const double a = 1 / doble;
        const double h = x;
        const double k = y - d / 2;
        // The formula's own terms, a*h^2 and 2*h*a: a narrow parabola far from x = 0 computes
        // no point.
        if (!std::isfinite(a) || !std::isfinite(a * (h * h)) || !std::isfinite(2 * h * a)) {
            // Names only the fields at fault. A distance of 1e-310 makes a itself infinite,
            // whatever x is, so it is listed alone. With 1e-200 and x = 1e100, a is 5e199 and
            // finite but a*h^2 reaches 5e399, so both fields are listed.
            listarNoOperables(std::isfinite(a)
                                  ? campos({controlEditor::txtPX, controlEditor::txtPDirectriz})
                                  : campos({controlEditor::txtPDirectriz}),
                              t_, r_.error);
            r_.estado = Estado::invalido;
            return;
        }
        std::string textoH, textoK, textoP, textoA;
        // All four texts are made before the map is touched, so a number that cannot be written
        // leaves no half-filled parameters.
        if (!textoDeNumero(h, textoH) || !textoDeNumero(k, textoK) || !textoDeNumero(d, textoP) ||
            !textoDeNumero(a, textoA)) {
            r_.estado = Estado::fallido;
            return;
        }
        MapaOrdenado<std::string>& m = r_.parametros;
        m.set("h", textoH);
        m.set("k", textoK);
        m.set("p", textoP);
        m.set("a", textoA);
        // The display text repeats what was typed, the focus and the distance, while the
        // parameters hold the computed vertex: the focus (2, 3) with distance 2 shows as
        // "g(2;3;2)" for a graph g, with h = 2 and k = 2 stored.
        r_.ecuacion = e_.nombre + "(" + texto(controlEditor::txtPX) + ";" +
                      texto(controlEditor::txtPY) + ";" + texto(controlEditor::txtPDirectriz) + ")";
        // Needs the map complete, as the template's parameters are replaced by the texts just set.
        r_.codigo = reemplazarParametros(plantilla.formula1, m);
        r_.estado = Estado::construido;
    }

    // Shared by circle, ellipse and hyperbola, which differ in their fields, keys and checks. The
    // checks come as a callable so that they run here, before anything is written to the result.
    // The claves list must be at least as long as controles: its iterator advances once per
    // control with no test for the end.
    template <class Comprobaciones>
    void conica(const TipoGrafico& plantilla, std::initializer_list<std::string_view> controles,
                std::initializer_list<std::string_view> claves, Comprobaciones comprobar) {
        if (!comprobar()) {
            r_.estado = Estado::invalido;
            return;
        }
        MapaOrdenado<std::string>& m = r_.parametros;
        auto clave = claves.begin();
        // The typed texts are stored as they stand; unlike the parabola, nothing is computed from
        // them first.
        for (std::string_view control : controles) m.set(*clave++, texto(control));
        // Works on the same map, so it has to follow the loop that fills in the typed values.
        agregarCodigosConica(plantilla, m);
        r_.ecuacion = e_.nombre + "(";
        // The separator goes before every field but the first: a circle c with the fields 1, 2 and
        // 3 reads "c(1;2;3)".
        for (auto c = controles.begin(); c != controles.end(); ++c)
            r_.ecuacion += (c == controles.begin() ? "" : ";") + texto(*c);
        r_.ecuacion += ")";
        r_.estado = Estado::construido;
    }

    // False, with the cycle as the error text, when equations of these texts would make the
    // graph use itself through the table; the equation test would only call them not
    // understood.
    bool sinCiclo(std::initializer_list<std::string_view> ecuaciones) {
        // A graph is known by the first character of its name. With no table, or a name that is
        // not a graph's, there is nothing to follow and the equations pass.
        const char nombre = e_.nombre.empty() ? '\0' : e_.nombre.front();
        if (!tabla_ || !esNombreGrafico(nombre)) return true;
        std::string codigos;
        for (std::string_view ecuacion : ecuaciones) codigos += compilar(ecuacion) + "+";
        const std::string ciclo = cicloDeReferencias(*tabla_, nombre, referenciasDe(codigos));
        if (ciclo.empty()) return true;
        // Replaces the error text instead of adding to it, so the cycle is reported alone.
        r_.error = t_.traducirConParametro(textoCicloDeReferencias, flechas(ciclo));
        return false;
    }

    const EstadoEditor& e_;
    Evaluador& ev_;
    const Traduccion& t_;
    ConstruccionGrafico& r_;
    const TablaGraficos* tabla_;
};

// The graph's settings that the editor has no field for (the derivative curves shown from the
// plot window) stay with the graph it modifies, as long as the graph remains one they apply to.
void conservarAjustes(const Grafico& anterior, char tipo, MapaOrdenado<std::string>& parametros) {
    // Both conditions are needed: an undefined slot has no settings to hand over, and a type that
    // cannot be analysed has no derivative curves to show. Keys the old graph lacks are left
    // unset.
    if (!anterior.definido || !tipoAnalizable(tipo)) return;
    for (std::string_view clave : {claveDerivada, claveDerivada2})
        if (const auto valor = anterior.parametrosGrafico.get(clave)) parametros.set(clave, *valor);
}

}  // namespace

ConstruccionGrafico construirGrafico(const EstadoEditor& e, Evaluador& evaluador,
                                     const Traduccion& t, const TablaGraficos* tabla) {
    // Starts as fallido, the default of the struct, so a path that sets no state counts as a
    // failure. The temporary below writes into r through its reference and is gone before r is
    // returned.
    ConstruccionGrafico r;
    Procedimiento(e, evaluador, t, r, tabla).ejecutar(e.tipo);
    return r;
}

ResultadoAceptar aceptarGrafico(const EstadoEditor& e, TablaGraficos& tabla, Evaluador& evaluador,
                                const Traduccion& t, bool faltantesAceptados) {
    using Desenlace = ResultadoAceptar::Desenlace;
    // Comes before the fields are looked at, so a full table is reported even if they are wrong
    // too. Modifying takes no new slot and skips it.
    if (e.modo == ModoEditor::agregar && tabla.numeroGraficos() >= TablaGraficos::numeroSlots)
        return {Desenlace::atencion, t.traducir("No se puede definir mas gráficos.")};

    // One answer for three cases: a building that failed, a definition the table refuses and an
    // exception. It is made outside the try block so that the handler can return it.
    const ResultadoAceptar fallo{Desenlace::atencion,
                                 t.traducir("No se pudo agregar o modificar el gráfico.")};
    try {
        ConstruccionGrafico c = construirGrafico(e, evaluador, t, &tabla);
        if (c.estado == Estado::invalido) return {Desenlace::errorCampos, std::move(c.error)};
        if (c.estado == Estado::fallido) return fallo;
        const char nombre = e.nombre.empty() ? '\0' : e.nombre.front();
        // The letter left by the procedure wins over the editor's; '\0' means that it left none.
        const char tipo = c.tipo ? c.tipo : e.tipo;
        if (esNombreGrafico(nombre)) {
            const std::string referidas = referenciasDeConstruccion(tipo, c);
            std::string faltan = graficosFaltantes(tabla, referidas);
            // The graph being defined may not be in the table yet, so its own letter must not be
            // reported as missing.
            std::erase(faltan, nombre);
            // Returns with the table untouched and the built pieces dropped; accepting the
            // question means a whole new call, with the checks run again.
            if (!faltan.empty() && !faltantesAceptados)
                return {Desenlace::pregunta,
                        t.traducirConParametro(textoGraficosFaltantes,
                                               listaDeLetras(faltan, t.idioma))};
        }
        // Must precede definirGrafico: the old settings are read from the slot that is about to be
        // redefined, and the parameters are moved away in that call.
        if (e.modo == ModoEditor::modificar && esNombreGrafico(nombre))
            conservarAjustes(tabla.obtenerGrafico(nombre), tipo, c.parametros);
        // The texts and the map are moved out of c here, so whatever reads them, such as the
        // reference check above, has to stay before this line.
        if (!tabla.definirGrafico(nombre, std::move(c.ecuacion), std::move(c.codigo), e.color, tipo,
                                  std::move(c.parametros)))
            return fallo;
        return {Desenlace::definido, {}};
    } catch (const std::exception&) {
        return fallo;
    }
}

// The question can come up once at most: the second call passes true for faltantesAceptados, which
// closes the only path that returns pregunta. Cancel returns false without a further box.
bool aceptarConCajas(const EstadoEditor& e, TablaGraficos& tabla, Evaluador& evaluador,
                     const Traduccion& t, Mensajes& mensajes) {
    ResultadoAceptar r = aceptarGrafico(e, tabla, evaluador, t);
    if (r.desenlace == ResultadoAceptar::Desenlace::pregunta) {
        if (!mensajes.preguntarAceptarCancelar(r.texto, "ORV")) return false;
        r = aceptarGrafico(e, tabla, evaluador, t, true);
    }
    // Also called on success, where it shows nothing.
    mostrarResultado(r, mensajes);
    return r.cerrar();
}

// A pregunta result is silent here because its text needs an answer; aceptarConCajas asks it
// before coming to this point.
void mostrarResultado(const ResultadoAceptar& r, Mensajes& mensajes) {
    switch (r.desenlace) {
        case ResultadoAceptar::Desenlace::errorCampos:
            mensajes.reportarError(r.texto);
            break;
        case ResultadoAceptar::Desenlace::atencion:
            mensajes.mostrarAtencion(r.texto);
            break;
        case ResultadoAceptar::Desenlace::definido:
        case ResultadoAceptar::Desenlace::pregunta:
            break;
    }
}

}  // namespace orv
