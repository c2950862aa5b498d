// ORV: start-up, then the windows take over.
#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <string>

#include "files/configuracion.h"
#include "files/texto.h"
#include "platform/cajas_qt.h"
#include "platform/dialogos_qt.h"
#include "platform/iconos.h"
#include "programa/inicio.h"
#include "programa/programa.h"
#include "ui/editor/qt/frm_adm_graficos.h"
#include "ui/main/nucleo_principal.h"
#include "ui/main/qt/frm_datos_ini.h"
#include "ui/plot/qt/frm_grafico.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orv"));
    QApplication::setWindowIcon(orv::iconoCurva("F"));

    orv::Programa programa;
    programa.carpetaConfiguracion = orv::carpetaConfiguracionUsuario();
    orv::CajasQt cajas(programa.traduccion);
    const orv::Arranque arranque = orv::Main(programa, cajas);
    if (arranque == orv::Arranque::terminado) return 1;
    if (arranque == orv::Arranque::primeraEjecucion) {
        // Until the first-run window asks, the language of the desktop decides.
        programa.traduccion.idioma = QLocale::system().language() == QLocale::Spanish ? "ES" : "EN";
    }

    orv::DialogoArchivoQt dialogo;
    orv::FrmDatosIni principal(programa, cajas, dialogo);
    orv::FrmGrafico grafico(programa, cajas, principal);
    orv::FrmAdmGraficos editor(programa, cajas);
    principal.fijarVentanas(&grafico, &editor);
    dialogo.fijarPadre(&principal);

    // The whole command line is the path of a document to open.
    std::string linea;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) linea += ' ';
        linea += argv[i];
    }
    principal.cargar(linea);
    // A document of the command line that cannot be read is named for the shell too, once
    // its box is closed.
    if (const std::string ruta = orv::rutaDeLineaOrdenes(linea); !ruta.empty())
        if (const std::string motivo = orv::motivoIlegible(ruta); !motivo.empty())
            std::fprintf(stderr, "orv: %s: %s\n", ruta.c_str(), motivo.c_str());
    principal.show();
    return app.exec();
}
