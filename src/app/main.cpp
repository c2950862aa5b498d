// SPDX-License-Identifier: GPL-3.0-or-later
// ORV: start-up, then the windows take over.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/version.h"
#include "files/configuracion.h"
#include "files/texto.h"
#include "platform/qt/cajas_qt.h"
#include "platform/qt/dialogos_qt.h"
#include "platform/qt/escritorio_qt.h"
#include "platform/qt/impresora_qt.h"
#include "platform/qt/texto_qt.h"
#include "programa/inicio.h"
#include "programa/linea_ordenes.h"
#include "programa/programa.h"
#include "ui/editor/qt/frm_adm_graficos.h"
#include "ui/main/nucleo_principal.h"
#include "ui/main/qt/frm_datos_ini.h"
#include "ui/plot/qt/frm_grafico.h"
#include "ui/print/qt/frm_imprimir.h"
#include "ui/print/redibujo_grafico.h"
#include "ui/shell/ayuda.h"
#include "ui/shell/qt/cascaron.h"
#include "ui/shell/qt/imagen_svg.h"

namespace {

QtMessageHandler mensajesQt = nullptr;

// A window system that cannot be reached is a start-up failure with its reason, not an
// abort (and a core dump).
void mensajeQt(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (tipo != QtFatalMsg) {
        if (mensajesQt) mensajesQt(tipo, contexto, texto);
        return;
    }
    std::fprintf(stderr, "orv: cannot start the window system: %s\n",
                 texto.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    // The line is judged before Qt looks for a display: --help and --version answer
    // without one, and a bad option is told as such with or without one.
    const std::vector<std::string> argumentos(argv + 1, argv + argc);
    const orv::LineaOrdenes lineaOrdenes =
        orv::leerLineaOrdenes(orv::sinOpcionesToolkit(argumentos));
    switch (lineaOrdenes.accion) {
        case orv::LineaOrdenes::Accion::ayuda:
            std::fputs(orv::textoAyudaPrograma().c_str(), stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        case orv::LineaOrdenes::Accion::version:
            std::fputs(orv::textoVersion("orv").c_str(), stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        case orv::LineaOrdenes::Accion::error:
            std::fprintf(stderr, "orv: %s\nTry 'orv --help' for more information.\n",
                         lineaOrdenes.motivo.c_str());
            return 2;
        case orv::LineaOrdenes::Accion::abrir:
            break;
    }
    if (!orv::hayPantalla(argumentos, std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                          std::getenv("WAYLAND_DISPLAY"))) {
        std::fputs(
            "orv: no display to open a window on (DISPLAY is not set); orv-cli draws "
            "documents without one\n",
            stderr);
        return 1;
    }
    mensajesQt = qInstallMessageHandler(mensajeQt);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orv"));
    const std::filesystem::path datos = orv::carpetaDatosPrograma();
    const orv::RutasPrograma rutas =
        orv::rutasPrograma(orv::rutaDesdeQString(QCoreApplication::applicationFilePath()), datos);
    QApplication::setWindowIcon(QIcon(orv::imagenSvg(rutas.iconoPrograma, 256, nullptr)));

    orv::Programa programa;
    programa.carpetaConfiguracion = orv::carpetaConfiguracionUsuario();
    orv::CajasQt cajas(programa.traduccion);
    const orv::Arranque arranque = orv::Main(programa, cajas);
    if (!programa.configuracionIlegible.empty())
        std::fprintf(stderr, "orv: %s: %s\n",
                     (programa.carpetaConfiguracion / orv::nombreConfiguracion).c_str(),
                     programa.traduccion.traducir(programa.configuracionIlegible).c_str());
    if (arranque == orv::Arranque::terminado) return 1;

    orv::EscritorioQt escritorio;
    escritorio.fijarCarpetaAyuda(datos / "ayuda");
    // A first run's language window is on the screen before the other windows are built,
    // which it needs only once it is answered.
    std::unique_ptr<orv::FrmIdioma> idioma;
    if (arranque == orv::Arranque::primeraEjecucion)
        idioma = orv::mostrarIdioma(programa, escritorio, rutas);
    // A returning user's splash is on the screen before the main window and the windows it
    // leads to are built, which happens while it is up.
    orv::VentanaDiferida principalDiferida;
    std::unique_ptr<orv::FrmPresentacion> presentacion;
    if (arranque != orv::Arranque::primeraEjecucion)
        presentacion = orv::mostrarPresentacionInicial(programa, rutas, &principalDiferida);
    orv::Cascaron cascaron(programa, escritorio, rutas, &principalDiferida, &cajas,
                           std::move(presentacion));
    orv::DialogoArchivoQt dialogo;
    orv::FrmDatosIni principal(programa, cajas, dialogo);
    principalDiferida.fijar(&principal);
    orv::FrmGrafico grafico(programa, cajas, principal);
    orv::FrmAdmGraficos editor(programa, cajas);
    principal.fijarVentanas(&grafico, &editor);
    // The printer's choice in the print dialog holds until the program ends.
    orv::ImpresoraQt impresora(programa.traduccion);
    orv::RedibujoGrafico redibujo(grafico.nucleo(), grafico.superficie());
    orv::FrmImprimir impresion(programa, cajas, impresora, &redibujo);
    impresora.fijarPadre(&impresion);
    grafico.fijarVentanaImpresion(&impresion);
    dialogo.fijarPadre(&principal);
    principal.fijarMenuAyuda(&cascaron);
    escritorio.fijarVisor(&cascaron.ayuda());
    cascaron.instalarTeclaAyuda(app);

    // The words of the command line are the path of a document to open; the main window's
    // load opens it.
    const std::string& linea = lineaOrdenes.documento;
    // The main window's load opens the command line's document; one that cannot be read is
    // named for the shell too, once its box is closed.
    auto cargarPrincipal = [&] {
        principal.cargar(linea);
        if (const std::string ruta = orv::rutaDeLineaOrdenes(linea); !ruta.empty())
            if (const std::string motivo = orv::motivoIlegible(ruta); !motivo.empty())
                std::fprintf(stderr, "orv: %s: %s\n", ruta.c_str(),
                             programa.traduccion.traducir(motivo).c_str());
    };
    // A first run loads no window before it is needed: the main window loads when the splash
    // hands over to it.
    orv::VentanaPorCargar principalPorCargar(principal, cargarPrincipal);
    if (arranque == orv::Arranque::primeraEjecucion) {
        cascaron.primeraEjecucion(&principalPorCargar, std::move(idioma));
    } else {
        // precargarVentanas: every window is built above; the main window's load runs while
        // the splash is up.
        cargarPrincipal();
    }
    cascaron.fijarArchivoAyuda(orv::archivoAyuda(programa.traduccion.idioma));
    return app.exec();
}
