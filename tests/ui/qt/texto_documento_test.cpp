// SPDX-License-Identifier: GPL-3.0-or-later
// A document's Latin-1 bytes through every window: the main window's list, the editor's field
// and a box show the same text, and the editor gives back the same bytes.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>

#include "apoyo/cajas_grabadas.h"
#include "apoyo/carpeta_temporal.h"
#include "apoyo/dialogo_falso.h"
#include "apoyo/ventana_contada.h"
#include "files/documento.h"
#include "platform/qt/cajas_qt.h"
#include "programa/flujos_documento.h"
#include "ui/editor/qt/frm_adm_graficos.h"
#include "ui/main/qt/frm_datos_ini.h"

namespace orv {
namespace {

TEST(TextoDocumento, ALatin1LetterShowsAlikeEverywhereAndGoesBackAsItsByte) {
    // "ñ" as Latin-1 writes it: the byte 0xF1, not UTF-8's C3 B1.
    const std::string ecuacion = "x+\xF1";
    const QString mostrada = QStringLiteral("x+ñ");
    CarpetaTemporal c;
    const std::filesystem::path ruta = c / "latin1.orv";
    {
        TablaGraficos g;
        ASSERT_TRUE(g.definirGrafico('f', ecuacion, {}, 0, 'F', {}));
        escribirBytes(ruta, escribirDocumento(VistaPrincipal{}, g));
    }
    Programa programa;
    std::string fallo;
    ASSERT_TRUE(cargarDocumento(programa, ruta, fallo)) << fallo;
    ASSERT_EQ(programa.graficos['f'].ecuacion, ecuacion);

    prueba::CajasGrabadas grabadas{programa.traduccion};
    prueba::DialogoFalso dialogo;
    FrmDatosIni principal(programa, grabadas.cajas, dialogo);
    principal.cargar("");
    auto* lista = qobject_cast<QListWidget*>(principal.control("listaG"));
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->item(0)->text(), QStringLiteral("f(x)=") + mostrada);

    FrmAdmGraficos editor(programa, grabadas.cajas, [](std::int32_t&, QWidget*) { return false; });
    prueba::VentanaContada llamador;
    programa.parametros.clear();
    programa.parametros.set("llamador", static_cast<Ventana*>(&llamador));
    programa.parametros.set("nombre", std::string("f"));
    editor.mostrarVentana();
    QLineEdit* campo = editor.campo("txtFuncion");
    ASSERT_NE(campo, nullptr);
    EXPECT_EQ(campo->text(), mostrada);

    // The equation is not one the language understands: the box says so, quoting it as the
    // list and the field show it, in a sentence of the program's own letters.
    editor.aceptar();
    ASSERT_EQ(grabadas.mostradas.size(), 1u);
    QMessageBox box;
    prepararCaja(box, grabadas.mostradas[0]);
    EXPECT_TRUE(box.text().contains(QStringLiteral("operación"))) << box.text().toStdString();
    EXPECT_TRUE(box.text().contains(QStringLiteral("'ñ'"))) << box.text().toStdString();
    // What the untouched field gave back is the document's byte, and the graph keeps it.
    EXPECT_EQ(editor.estado().texto("txtFuncion"), ecuacion);
    EXPECT_EQ(programa.graficos['f'].ecuacion, ecuacion);

    // Edited into an equation that passes, the graph takes it.
    campo->setText(QStringLiteral("x+1"));
    editor.aceptar();
    EXPECT_EQ(programa.graficos['f'].ecuacion, "x+1");
}

}  // namespace
}  // namespace orv
