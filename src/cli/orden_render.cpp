// SPDX-License-Identifier: GPL-3.0-or-later
// render: a document's plot into a picture file, drawn as the plot window would draw it.
#include <sys/stat.h>

#include <cctype>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

#include "base/archivo.h"
#include "cli/argumentos.h"
#include "cli/consola.h"
#include "cli/documento_analisis.h"
#include "cli/ordenes.h"
#include "files/documento.h"
#include "i18n/cajas.h"
#include "platform/dialogo_archivo.h"
#include "platform/mensajes.h"
#include "platform/qt/aplicacion_textos.h"
#include "platform/qt/superficie_qt.h"
#include "programa/flujos_documento.h"
#include "programa/programa.h"
#include "ui/main/nucleo_principal.h"
#include "ui/plot/nucleo_ventana_grafico.h"
#include "ui/plot/sin_usuario.h"

namespace orv {

namespace {

constexpr int anchoPorDefecto = 800;
constexpr int altoPorDefecto = 600;
constexpr int ladoMaximo = 16384;

// "WxH" in pixels.
void leerTamano(const std::string& texto, int& ancho, int& alto) {
    const auto x = texto.find_first_of("xX");
    auto entero = [&](std::string_view parte, int& v) {
        if (parte.empty() || parte.size() > 5) return false;
        v = 0;
        for (char c : parte) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
            v = v * 10 + (c - '0');
        }
        return v >= 1 && v <= ladoMaximo;
    };
    const std::string_view t(texto);
    if (x == std::string::npos || !entero(t.substr(0, x), ancho) || !entero(t.substr(x + 1), alto) ||
        ancho < pixelesPorMuestras)
        throw ErrorUso{"--size takes WxH, W from " + std::to_string(pixelesPorMuestras) +
                       " and H from 1 to " + std::to_string(ladoMaximo)};
}

// A picture replaces a regular file or makes a new one. Anything else is refused before
// drawing: a pipe would keep the writer waiting, and a device or a folder holds no picture.
bool salidaAdmitida(const std::string& ruta) {
    struct stat st;
    return ::stat(ruta.c_str(), &st) != 0 || S_ISREG(st.st_mode);
}

// The windows around the main window: only the plot window is ever asked for.
class VentanasRender : public VentanasPrincipal {
  public:
    bool graficoPedido = false;
    void mostrarGrafico() override { graficoPedido = true; }
    void mostrarEditor() override {}
    void mostrarAcercaDe() override {}
    void mostrarTemasAyuda() override {}
    bool abrirSitioWeb() override { return false; }
    void fijarArchivoAyuda(std::string_view) override {}
    void cerrarAyuda() override {}
    void terminar() override {}
};

// The view options over the document's, in the order given: --numbers, --grid[=lines|dots],
// --legend and their --no- forms. They are taken out of the arguments; what is left is read
// as usual.
std::vector<std::string> leerOpcionesVista(const std::vector<std::string>& args,
                                           std::vector<std::string>& opciones) {
    std::vector<std::string> resto;
    bool fin = false;
    for (const std::string& arg : args) {
        if (arg == "--") fin = true;
        if (!fin && (arg == "--numbers" || arg == "--no-numbers" || arg == "--legend" ||
                     arg == "--no-legend" || arg == "--no-grid" || arg == "--grid" ||
                     arg.rfind("--grid=", 0) == 0)) {
            if (arg.rfind("--grid=", 0) == 0 && arg != "--grid=lines" && arg != "--grid=dots")
                throw ErrorUso{"--grid takes lines or dots"};
            opciones.push_back(arg);
        } else {
            resto.push_back(arg);
        }
    }
    return resto;
}

void aplicarOpcionesVista(OpcionesVista& o, const std::vector<std::string>& opciones) {
    for (const std::string& arg : opciones) {
        if (arg == "--numbers") o.numerosEjes = true;
        if (arg == "--no-numbers") o.numerosEjes = false;
        if (arg == "--legend") o.leyenda = true;
        if (arg == "--no-legend") o.leyenda = false;
        if (arg == "--grid" || arg == "--grid=lines") o.cuadricula = Cuadricula::lineas;
        if (arg == "--grid=dots") o.cuadricula = Cuadricula::puntos;
        if (arg == "--no-grid") o.cuadricula = Cuadricula::ninguna;
    }
}

}  // namespace

int ordenRender(const std::vector<std::string>& argumentos, std::ostream&, std::ostream& err) {
    std::vector<std::string> opcionesVista;
    const std::vector<std::string> args = leerOpcionesVista(argumentos, opcionesVista);
    const Argumentos a = leerArgumentos(args, {"--size", "--p", "--lang"});
    if (a.posicionales.size() != 2) throw ErrorUso{"render takes FILE.orv and OUT"};
    const std::string& destino = a.posicionales[1];
    const std::optional<FormatoArchivo> formato = formatoDeRuta(destino);
    if (!formato) throw ErrorUso{"OUT must end in .png, .svg or .pdf"};
    int ancho = anchoPorDefecto;
    int alto = altoPorDefecto;
    if (const std::string* tamano = a.opcion("--size")) leerTamano(*tamano, ancho, alto);
    std::optional<double> miembro;
    if (const std::string* p = a.opcion("--p")) miembro = numeroDeArgumento(*p, "--p");

    if (!salidaAdmitida(destino)) {
        Traduccion t;
        fijarIdioma(t, a);
        escribirCaja(err, textoFalloArchivo(t, falloSalvarArchivo, destino, motivoNoRegular));
        return 1;
    }
    const std::string medida = std::to_string(ancho) + "x" + std::to_string(alto);
    // What is being done, for the one line that names what the memory did not suffice for;
    // the picture is only ever written whole, so the target keeps what it held.
    std::string etapa = "to read the document " + a.posicionales[0];
    try {
        Programa programa;
        fijarIdioma(programa.traduccion, a);
        const Traduccion& t = programa.traduccion;
        std::string fallo;
        if (!cargarDocumento(programa, a.posicionales[0], fallo)) {
            escribirCaja(err, t.traducirLineas(fallo));
            nombrarDocumento(err, a.posicionales[0], fallo, t);
            return 1;
        }
        // A P that is no member of a sheaf is refused by the document, as the analysis
        // commands refuse it; without a sheaf it is told to change nothing.
        if (miembro) {
            bool haz = false;
            for (char letra = 'a'; letra <= 'z'; ++letra) {
                const Grafico& g = programa.graficos[letra];
                haz = haz || (g.definido && g.tipo == tipoHaz);
                if (!miembroDeHaz(programa, g, *miembro, err)) return 1;
            }
            if (!haz) err << "orv-cli: --p: the document has no sheaf; P is not used\n";
        }
        aplicarOpcionesVista(programa.vista.opciones, opcionesVista);
        // The layers measure and write texts in fonts, which need a graphical application; a
        // plot without them is drawn as it always was, without starting one.
        std::optional<AplicacionTextos> aplicacion;
        if (programa.vista.opciones.algunaActiva()) aplicacion.emplace();

        // "Graficar" in the main window: the range checks, the plot-start values and the view
        // handed over in parametros, with the field names of the chosen language.
        MensajesConsola cajas(err, t);
        SinDialogo dialogo;
        VentanasRender ventanas;
        NucleoPrincipal principal(programa, cajas, dialogo, ventanas);
        if (t.idioma == "EN")
            principal.mEnglish();
        else
            principal.mEspanol();
        principal.graficar();
        if (!ventanas.graficoPedido) {
            if (programa.graficos.numeroGraficos() == 0)
                err << "orv-cli: " << a.posicionales[0] << " has no graphs to plot\n";
            return 1;
        }
        // The plot window becoming active, with the bounds that no user can stop here.
        etapa = "for a picture of " + medida + " pixels";
        std::unique_ptr<SuperficieArchivo> superficie =
            crearSuperficieArchivo(*formato, ancho, alto);
        if (!superficie->preparar()) throw std::bad_alloc();
        superficie->escribirEn(destino);
        etapa = "to draw the plot at " + medida + " pixels";
        PlataformaSinUsuario plataforma;
        bool criticoReportado = false;
        plataforma.alReportarCritico = [&](const std::string& texto, char nombre) {
            criticoReportado = true;
            const std::string n = nombre ? std::string(1, nombre) : std::string();
            if (const auto caja = cajaErrorCritico(t, texto, n)) escribirCaja(err, caja->texto);
        };
        NucleoVentanaGrafico ventana(programa, *superficie, plataforma, plataforma.servicios(cajas),
                                     plataforma);
        ventana.nucleo().limiteMiembros = limiteMiembrosHaz;
        ventana.nucleo().limiteMuestras = limiteMuestrasParametricas;
        ventana.nucleo().miembroUnico = miembro;
        ventana.cargar();
        const bool dibujado = ventana.activar();
        for (const Recorte& r : ventana.nucleo().recortes)
            err << "orv-cli: graph " << r.nombre << ": only the first " << r.dibujados
                << (r.tipo == tipoHaz ? " members" : " samples") << " were drawn\n";
        if (!dibujado) return 1;
        etapa = "to write the picture to " + destino;
        if (!superficie->guardar(destino, fallo)) {
            // The same box as the plot window's "Guardar imagen" shows, in the language asked.
            escribirCaja(err, textoFalloArchivo(t, falloSalvarArchivo, destino, fallo));
            return 1;
        }
        // The picture is written, but a script must see that a graph failed.
        return criticoReportado ? 1 : 0;
    } catch (const std::bad_alloc&) {
        err << "orv-cli: not enough memory " << etapa << '\n';
    } catch (const std::system_error& e) {
        err << "orv-cli: not enough resources " << etapa << ": " << e.what() << '\n';
    }
    return 1;
}

}  // namespace orv
