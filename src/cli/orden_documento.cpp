// SPDX-License-Identifier: GPL-3.0-or-later
// check and save: documents from a shell, through the program's own loader and save path.
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "base/texto.h"
#include "cli/argumentos.h"
#include "cli/consola.h"
#include "cli/ordenes.h"
#include "files/documento.h"
#include "model/colores.h"
#include "model/polar.h"
#include "model/tipos_grafico.h"
#include "programa/flujos_documento.h"
#include "programa/programa.h"
#include "ui/campos/validaciones.h"

namespace orv {

namespace {

// A document value cannot hold a line break: it would end its line.
void comprobarLinea(const std::string& valor, const char* opcion) {
    // Either character alone is refused, not just the pair. The option's name is passed in only
    // for the error text.
    if (valor.find_first_of("\r\n") != std::string::npos)
        throw ErrorUso{std::string(opcion) + " takes no line breaks"};
}

// Shared by check and by save --from. On failure the reason and the document's name are already on
// err, so the callers just return 1.
bool cargarOImprimir(Programa& programa, const std::string& ruta, std::ostream& err) {
    std::string fallo;
    if (cargarDocumento(programa, ruta, fallo)) return true;
    escribirCaja(err, programa.traduccion.traducirLineas(fallo));
    nombrarDocumento(err, ruta, fallo, programa.traduccion);
    return false;
}

}  // namespace

// Prints the view fields as KEY=VALUE lines, then one line of four tab-separated columns for each
// defined graph.
int ordenCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const Argumentos a = leerArgumentos(args, {"--lang"});
    if (a.posicionales.size() != 1) throw ErrorUso{"check takes one FILE.orv"};
    Programa programa;
    // Set before the document is loaded, so that a loading failure is told in the language asked
    // for.
    fijarIdioma(programa.traduccion, a);
    if (!cargarOImprimir(programa, a.posicionales[0], err)) return 1;
    for (std::string_view clave : clavesVista)
        out << clave << '=' << paraTerminal(valorVista(programa.vista, clave)) << '\n';
    // Printed for radians only: without this line, the document's angles are in another unit.
    if (programa.vista.angulos == UnidadAngulo::radianes)
        out << claveVista::angulos << '=' << valorVista(programa.vista, claveVista::angulos)
            << '\n';
    // An option whose value is empty gets no line, so a reader must not count on finding every
    // key.
    for (std::string_view clave : clavesOpcionesVista)
        if (const std::string valor = valorVista(programa.vista, clave); !valor.empty())
            out << clave << '=' << valor << '\n';
    for (char nombre = 'a'; nombre <= 'z'; ++nombre) {
        const Grafico& g = programa.graficos.obtenerGrafico(nombre);
        if (!g.definido) continue;
        // A type of 0 is printed as an empty column; written as a character it would put a NUL
        // byte in the output. The number of columns stays at four.
        out << g.nombre << '\t' << (g.tipo ? std::string(1, g.tipo) : std::string()) << '\t'
            << paraTerminal(textoGrafico(g)) << '\t' << paraTerminal(g.codigo) << '\n';
    }
    return 0;
}

// Works in a fixed order: check the arguments, load --from, apply the view and the angles, define
// the graphs, test them, write. It prints nothing on standard output, hence the unnamed parameter.
int ordenSave(const std::vector<std::string>& args, std::ostream& /*out*/, std::ostream& err) {
    const Argumentos a = leerArgumentos(
        args,
        {"--lang", "--from", "--graph", "--view", "--polar", "--t-from", "--t-to", "--t-step"},
        {"--rad", "--deg"});
    if (a.posicionales.size() != 1) throw ErrorUso{"save takes one FILE.orv"};
    const std::string& destino = a.posicionales[0];
    // A path such as "docs/" has an empty filename.
    if (std::filesystem::path(destino).filename().empty())
        throw ErrorUso{"save takes a FILE.orv, not a folder"};
    Programa programa;
    fijarIdioma(programa.traduccion, a);
    // Every argument is checked before anything is read or written.
    for (const std::string& g : a.todas("--graph")) {
        // Demanding "=" at position 1 fixes the name at one character and makes g[0] and
        // g.substr(2) valid from here on. "f=x+1" splits into f and "x+1"; "fg=x" has it at 2 and
        // "f" nowhere, and both are refused.
        if (g.find('=') != 1 || !esNombreGrafico(g[0]))
            throw ErrorUso{"--graph takes NAME=EQUATION with NAME a letter a to z"};
        comprobarLinea(g, "--graph");
    }
    for (const std::string& g : a.todas("--polar")) {
        if (g.find('=') != 1 || !esNombreGrafico(g[0]))
            throw ErrorUso{"--polar takes NAME=R with NAME a letter a to z"};
        comprobarLinea(g, "--polar");
    }
    // The range of t of every polar curve, checked as the editor checks its fields.
    const std::string* tDesde = a.opcion("--t-from");
    const std::string* tHasta = a.opcion("--t-to");
    const std::string* tPaso = a.opcion("--t-step");
    // The three --t options matter only when a --polar is given. Past this block, a --polar on the
    // command line means that none of the three pointers is null.
    if (!a.todas("--polar").empty()) {
        double desde = 0, hasta = 0, paso = 0;
        if (!tDesde || !tHasta || !tPaso)
            throw ErrorUso{"--polar takes --t-from A --t-to B --t-step S"};
        // The negated comparisons refuse equal ends and a step of 0, and would refuse a NaN as
        // well.
        if (!valorNumerico(*tDesde, desde) || !valorNumerico(*tHasta, hasta) ||
            !valorNumerico(*tPaso, paso) || !(desde < hasta) || !(paso > 0))
            throw ErrorUso{"--t-from and --t-to take increasing numbers, --t-step a positive one"};
        // Joined only so that one call searches all three.
        comprobarLinea(*tDesde + *tHasta + *tPaso, "--t-from, --t-to and --t-step");
    }
    // A scratch view that takes every --view first, so that a bad key or value is told before
    // --from is read.
    VistaPrincipal prueba;
    for (const std::string& v : a.todas("--view")) {
        const std::size_t igual = v.find('=');
        if (igual == std::string::npos) throw ErrorUso{"--view takes KEY=VALUE"};
        comprobarLinea(v, "--view");
        // Split at the first "=": "xi=-5" gives the key "xi" and the value "-5".
        const CampoVista r = fijarCampoVista(prueba, v.substr(0, igual), v.substr(igual + 1));
        if (r == CampoVista::desconocido) throw ErrorUso{"unknown view key " + v.substr(0, igual)};
        if (r == CampoVista::invalido)
            throw ErrorUso{"--view " + v.substr(0, igual) +
                           (v.substr(0, igual) == claveVista::angulos ? " takes rad or grados"
                            : v.substr(0, igual) == claveVista::cuadricula
                                ? " takes a whole number or puntos"
                                : " takes a whole number")};
    }

    if (a.opcion("--rad") && a.opcion("--deg"))
        throw ErrorUso{"save takes --rad or --deg, not both"};
    // Loaded before the fields and graphs below are applied, because these are meant to override
    // what the document brings.
    if (const std::string* desde = a.opcion("--from"))
        if (!cargarOImprimir(programa, *desde, err)) return 1;
    // The second pass, now on the real view. Each field was already tried on prueba, so neither
    // the "=" nor the result is checked again.
    for (const std::string& v : a.todas("--view")) {
        const std::size_t igual = v.find('=');
        fijarCampoVista(programa.vista, v.substr(0, igual), v.substr(igual + 1));
    }
    // Comes after the --view fields, so --rad wins over "--view angulos=grados".
    if (a.opcion("--rad")) programa.vista.angulos = UnidadAngulo::radianes;
    if (a.opcion("--deg")) programa.vista.angulos = UnidadAngulo::grados;
    // The graphs' test runs in the unit the document is written in.
    programa.aplicarAngulos();
    // A new graph holds the window-text colour, as one made in the editor does.
    for (const std::string& g : a.todas("--graph"))
        programa.graficos.definirGrafico(g[0], g.substr(2), {}, colorTextoVentana, tipoFuncion, {});
    // Runs after the --graph loop, so when both options name the same letter the polar curve is
    // defined last.
    for (const std::string& g : a.todas("--polar"))
        programa.graficos.definirGrafico(g[0], ecuacionPolar(g.substr(0, 1), g.substr(2)), {},
                                         colorTextoVentana, tipoParametrica,
                                         parametrosPolar(g.substr(2), *tDesde, *tHasta, *tPaso));
    // Each equation passes the editor's test once every graph is defined, so that graphs may
    // refer to one another in any order; a document of graphs that can only fail is not written.
    for (const char* opcion : {"--graph", "--polar"}) {
        // For a --polar, substr(2) is R as typed, not the parametric pair built from it. The first
        // equation that fails ends the command before anything is written.
        for (const std::string& g : a.todas(opcion)) {
            std::string mensaje;
            if (programa.evaluador.probarEcuacion(g.substr(2), mensaje)) continue;
            escribirCaja(err, mensaje);
            err << "orv-cli: " << opcion << ' ' << g[0] << std::endl;
            return 1;
        }
    }

    // Set after --from was loaded, so that programa names the destination and not the source when
    // guardarDocumento runs.
    programa.nombreDocumento = std::filesystem::path(destino).filename().string();
    programa.rutaDocumento = destino;
    // The save path meant for windows runs here without a user: its boxes become lines on err, its
    // questions are answered Cancel and its file dialogs give an empty path.
    MensajesConsola mensajes(err, programa.traduccion);
    SinDialogo dialogo;
    return guardarDocumento(programa, dialogo, mensajes) ? 0 : 1;
}

}  // namespace orv
