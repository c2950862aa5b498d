// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/documento_analisis.h"

#include <algorithm>
#include <cmath>

#include "base/texto.h"
#include "cli/consola.h"
#include "engine/numeros.h"
#include "files/documento.h"
#include "ui/plot/muestreo.h"

namespace orv {

namespace {

// The width of orv-cli render's picture: the commands sample as its plot does.
constexpr int anchoPlot = 800;

// The members of a sheaf as the plot draws them: inicio stepped by variacion while not
// beyond fin. False when the graph's numbers cannot be read (its drawing fails too).
struct Haz {
    double inicio = 0, fin = 0, variacion = 0;
};
bool hazDe(const Grafico& g, Haz& h) {
    auto numero = [&](const char* clave, double& v) {
        const std::string* texto = g.parametrosGrafico.find(clave);
        return texto && leerNumero(sinBlancosExteriores(*texto), v) && std::isfinite(v);
    };
    return numero("inicio", h.inicio) && numero("fin", h.fin) && numero("variacion", h.variacion);
}

// The member the plot window's drawing ends on, by its own value, which its analysis then
// uses.
double ultimoMiembro(const Haz& h) {
    // Past ten million steps the drawing would take minutes: the count is worked out at once.
    constexpr std::size_t limite = 10000000;
    std::size_t ultimo = 0;
    bool todos = true;
    muestrear(h.inicio, h.fin, h.variacion, [&](std::size_t i, double) {
        if (i == limite) return todos = false;
        ultimo = i;
        return true;
    });
    if (todos) return valorDeMuestra(h.inicio, h.variacion, ultimo);
    const double k = std::floor((h.fin - h.inicio) / h.variacion);
    return std::min(h.fin, valorDeMuestra(h.inicio, h.variacion, static_cast<std::size_t>(k)));
}

// Whether p is one of the members, within the rounding of a typed decimal.
bool esMiembro(const Haz& h, double p) {
    if (!(h.variacion > 0)) return p == h.inicio;
    const double margen = 1e-9 * h.variacion;
    if (p < h.inicio - margen || p > h.fin + margen) return false;
    const double k = (p - h.inicio) / h.variacion;
    return std::fabs(k - std::round(k)) <= 1e-6;
}

}  // namespace

bool cargarParaAnalisis(Programa& programa, const std::string& ruta, std::ostream& err) {
    std::string fallo;
    if (cargarDocumento(ruta, programa.vista, programa.graficos, fallo)) {
        // The document's angle unit, as its plot uses it.
        programa.aplicarAngulos();
        return true;
    }
    escribirCaja(err, programa.traduccion.traducirLineas(fallo));
    nombrarDocumento(err, ruta, fallo, programa.traduccion);
    return false;
}

double numeroDeArgumento(const std::string& texto, const char* que) {
    double v = 0;
    if (!leerNumero(texto, v) || !std::isfinite(v))
        throw ErrorUso{std::string(que) + " takes a number, not \"" + texto + "\""};
    return v;
}

bool curvaDeNombre(const Programa& programa, const std::string& nombre, const Argumentos& a,
                   Curva& curva, std::ostream& err) {
    Mitad mitad = Mitad::ninguna;
    if (nombre.size() == 2 && nombre[1] == '+') mitad = Mitad::superior;
    if (nombre.size() == 2 && nombre[1] == '-') mitad = Mitad::inferior;
    if (nombre.empty() || !esNombreGrafico(nombre[0]) ||
        (nombre.size() > 1 && mitad == Mitad::ninguna) || nombre.size() > 2)
        throw ErrorUso{"a graph is named by its letter a to z, a conic's half by G+ or G-, not \"" +
                       nombre + "\""};
    std::optional<double> p;
    if (const std::string* texto = a.opcion("--p")) p = numeroDeArgumento(*texto, "--p");
    const Grafico& g = programa.graficos[nombre[0]];
    Haz haz;
    if (g.definido && g.tipo == tipoHaz && hazDe(g, haz)) {
        // The window analyses the member drawn last: so do the commands.
        if (!p)
            p = ultimoMiembro(haz);
        else if (!miembroDeHaz(programa, g, *p, err))
            return false;
    }
    std::string fallo;
    if (curvaDeGrafico(programa.graficos, nombre[0], mitad, p, programa.traduccion, curva, fallo))
        return true;
    escribirCaja(err, fallo);
    return false;
}

void avisarPSinHaz(const Programa& programa, const std::vector<std::string>& nombres,
                   const Argumentos& a, std::ostream& err) {
    if (!a.opcion("--p")) return;
    for (const std::string& n : nombres) {
        if (n.empty() || !esNombreGrafico(n[0])) continue;
        const Grafico& g = programa.graficos[n[0]];
        if (g.definido && g.tipo == tipoHaz) return;
    }
    err << "orv-cli: --p: no graph named is a sheaf; P is not used\n";
}

bool miembroDeHaz(const Programa& programa, const Grafico& g, double p, std::ostream& err) {
    Haz haz;
    if (!g.definido || g.tipo != tipoHaz || !hazDe(g, haz) || esMiembro(haz, p)) return true;
    std::string texto = programa.traduccion.traducir(
        "%1=%2 no es un miembro del haz %3: sus miembros van de %4 a %5 de %6 en %6.");
    const std::string parametro = g.parametrosGrafico.get("parametro").value_or("P");
    const std::string valores[] = {parametro,          aTexto(p),       std::string(1, g.nombre),
                                   aTexto(haz.inicio), aTexto(haz.fin), aTexto(haz.variacion)};
    for (int i = 5; i >= 0; --i) {
        const std::string marca = "%" + std::to_string(i + 1);
        for (std::size_t k; (k = texto.find(marca)) != std::string::npos;)
            texto.replace(k, marca.size(), valores[i]);
    }
    escribirCaja(err, texto);
    return false;
}

bool rangoDeAnalisis(const Programa& programa, const Argumentos& a, RangoAnalisis& r,
                     std::ostream& err) {
    double xi = 0, xf = 0;
    const bool vista = aNumero(programa.vista.xi, xi) && aNumero(programa.vista.xf, xf) &&
                       std::isfinite(xi) && std::isfinite(xf) && xi != xf;
    const std::string* desde = a.opcion("--from");
    const std::string* hasta = a.opcion("--to");
    if ((!desde || !hasta) && !vista) {
        err << "orv-cli: the document's view has no x range to take; give --from and --to\n";
        return false;
    }
    r.desde = desde ? numeroDeArgumento(*desde, "--from") : std::min(xi, xf);
    r.hasta = hasta ? numeroDeArgumento(*hasta, "--to") : std::max(xi, xf);
    // The plot's step over the view: (width / 100) * definicion sample intervals. Half
    // widths, which never overflow (-1E308 to 1E308).
    auto semiancho = [](double p, double q) { return std::fabs(q / 2 - p / 2); };
    const double ancho = vista ? semiancho(xi, xf) : semiancho(r.desde, r.hasta);
    const double muestras = (anchoPlot / 100) * std::clamp(programa.vista.definicion, 1, 100);
    const double paso = ancho / muestras;
    const double n = paso > 0 ? std::ceil(semiancho(r.desde, r.hasta) / paso) : 1;
    r.intervalos = static_cast<long>(n >= 1 ? std::min(n, 1e9) : 1.0);
    return true;
}

}  // namespace orv
