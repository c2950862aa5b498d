// SPDX-License-Identifier: GPL-3.0-or-later
// The table window on Qt, offscreen: the fields and graphs go to the core, the table shows the
// failure text in a failed cell, Copy puts the tab-separated text on the clipboard, and a
// refused table is a box, not a table. The plot window's Ctrl+Shift+T opens it.
#include "ui/table/qt/frm_tabla.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "apoyo/dialogo_falso.h"
#include "apoyo/mensajes_falsos.h"
#include "platform/qt/texto_qt.h"

namespace orv {
namespace {

TEST(FrmTablaTest, ComputesCopiesAndRefuses) {
    Programa p;
    p.traduccion.idioma = "EN";
    p.graficos.definirGrafico('f', "x^2", {}, 0, tipoFuncion, {});
    p.graficos.definirGrafico('g', "ln(x)", {}, 0, tipoFuncion, {});
    prueba::DialogoFalso dialogo;
    prueba::MensajesFalsos mensajes;
    auto* ventana = new FrmTabla(std::make_unique<NucleoTabla>(p, p.graficos['f'], -1, 1),
                                 p.traduccion, dialogo, mensajes, nullptr);
    EXPECT_EQ(ventana->windowTitle(), QStringLiteral("ORV - Table of values"));
    QTableWidget* t = ventana->valores();
    // The view in ten steps, the active graph alone.
    EXPECT_EQ(t->rowCount(), 11);
    EXPECT_EQ(t->columnCount(), 2);

    ventana->findChild<QLineEdit*>("txtDesde")->setText("0");
    ventana->findChild<QLineEdit*>("txtPaso")->setText("0,5");
    ventana->findChild<QListWidget*>("lstGraficos")->item(1)->setCheckState(Qt::Checked);
    ventana->findChild<QPushButton*>("cmdCalcular")->click();
    ASSERT_EQ(t->rowCount(), 3);
    ASSERT_EQ(t->columnCount(), 3);
    EXPECT_EQ(t->horizontalHeaderItem(2)->text(), QStringLiteral("g"));
    EXPECT_EQ(t->item(1, 1)->text(), QStringLiteral("0,25"));
    EXPECT_TRUE(t->item(0, 2)->text().startsWith(QStringLiteral("Error in function 'ln'")))
        << t->item(0, 2)->text().toStdString();
    ventana->findChild<QPushButton*>("cmdCopiar")->click();
    EXPECT_EQ(desdeQString(QApplication::clipboard()->text()), ventana->nucleo().textoCopia());
    EXPECT_TRUE(mensajes.atenciones.empty());

    ventana->findChild<QLineEdit*>("txtPaso")->setText("0");
    ventana->findChild<QPushButton*>("cmdCalcular")->click();
    ASSERT_EQ(mensajes.atenciones.size(), 1u);
    EXPECT_NE(mensajes.atenciones[0].find("step"), std::string::npos) << mensajes.atenciones[0];
    EXPECT_EQ(t->rowCount(), 3);  // the last table stays
    delete ventana;
}

// Tab leaves the table of values at once, whatever its size; the arrows walk its cells.
TEST(FrmTablaTest, TabLeavesTheTableAndArrowsMoveBetweenCells) {
    Programa p;
    p.traduccion.idioma = "EN";
    p.graficos.definirGrafico('f', "x^2", {}, 0, tipoFuncion, {});
    prueba::DialogoFalso dialogo;
    prueba::MensajesFalsos mensajes;
    auto* ventana = new FrmTabla(std::make_unique<NucleoTabla>(p, p.graficos['f'], -1, 1),
                                 p.traduccion, dialogo, mensajes, nullptr);
    ventana->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana));
    QTableWidget* t = ventana->valores();
    ASSERT_GT(t->rowCount(), 2);
    t->setFocus();
    t->setCurrentCell(0, 0);
    ASSERT_EQ(QApplication::focusWidget(), t);
    QTest::keyClick(t, Qt::Key_Right);
    EXPECT_EQ(t->currentColumn(), 1);
    QTest::keyClick(t, Qt::Key_Down);
    EXPECT_EQ(t->currentRow(), 1);
    EXPECT_EQ(QApplication::focusWidget(), t);
    QTest::keyClick(t, Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_NE(QApplication::focusWidget(), t);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("cmdCalcular"));
    EXPECT_EQ(t->currentRow(), 1);
    EXPECT_EQ(t->currentColumn(), 1);
    // Shift+Tab comes back to it and goes on before it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), t);
    QTest::keyClick(t, Qt::Key_Backtab);
    EXPECT_NE(QApplication::focusWidget(), t);
    delete ventana;
}

// Each graph is listed with its equation; it is chosen by a click on its line, or by an
// assistive technology's "Toggle" on it, and the check box shows the choice.
TEST(FrmTablaTest, GraphsAreChosenByClickOrByAccessibleToggle) {
    Programa p;
    p.graficos.definirGrafico('f', "x^2", {}, 0, tipoFuncion, {});
    p.graficos.definirGrafico('g', "x+1", {}, 0, tipoFuncion, {});
    p.graficos.definirGrafico('h', "2*x", {}, 0, tipoFuncion, {});
    prueba::DialogoFalso dialogo;
    prueba::MensajesFalsos mensajes;
    FrmTabla ventana(std::make_unique<NucleoTabla>(p, p.graficos['f'], -1, 1), p.traduccion,
                     dialogo, mensajes, nullptr);
    ventana.show();
    QApplication::processEvents();
    auto* lista = ventana.findChild<QListWidget*>("lstGraficos");
    ASSERT_EQ(lista->count(), 3);
    EXPECT_EQ(lista->item(1)->text(), QStringLiteral("g  g(x)=x+1"));
    EXPECT_EQ(lista->item(0)->checkState(), Qt::Checked);

    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(lista);
    ASSERT_NE(i, nullptr);
    QAccessibleInterface* celda = nullptr;
    for (int k = 0; k < i->childCount(); ++k)
        if (i->child(k) && i->child(k)->text(QAccessible::Name) == lista->item(1)->text())
            celda = i->child(k);
    ASSERT_TRUE(celda && celda->actionInterface());
    celda->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(lista->item(1)->checkState(), Qt::Checked);

    // A click on h's line, its check box included.
    const QRect linea = lista->visualItemRect(lista->item(2));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      QPoint(linea.left() + 8, linea.center().y()));
    EXPECT_EQ(lista->item(2)->checkState(), Qt::Checked);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, linea.center());
    EXPECT_EQ(lista->item(2)->checkState(), Qt::Unchecked);

    ventana.findChild<QPushButton*>("cmdCalcular")->click();
    ASSERT_EQ(ventana.valores()->columnCount(), 3);
    EXPECT_EQ(ventana.valores()->horizontalHeaderItem(1)->text(), QStringLiteral("f"));
    EXPECT_EQ(ventana.valores()->horizontalHeaderItem(2)->text(), QStringLiteral("g"));
    EXPECT_TRUE(mensajes.atenciones.empty());
}

// The field labels keep room after their text: the form gives a label no more than its size
// hint, the text is clipped to the label's contents, and a text drawn at a fractional scale
// may run past its measured width.
TEST(FrmTablaTest, FieldLabelsHaveRoomAfterTheirText) {
    Programa p;
    p.traduccion.idioma = "EN";
    p.graficos.definirGrafico('f', "x", {}, 0, tipoFuncion, {});
    prueba::DialogoFalso dialogo;
    prueba::MensajesFalsos mensajes;
    FrmTabla ventana(std::make_unique<NucleoTabla>(p, p.graficos['f'], -1, 1), p.traduccion,
                     dialogo, mensajes, nullptr);
    ventana.show();
    QApplication::processEvents();
    int etiquetas = 0;
    for (QLabel* l : ventana.findChildren<QLabel*>()) {
        if (!qobject_cast<QLineEdit*>(l->buddy())) continue;
        ++etiquetas;
        const QString texto = QString(l->text()).remove(QLatin1Char('&'));
        const double ancho = QFontMetricsF(l->font()).horizontalAdvance(texto);
        EXPECT_GE(l->contentsRect().width() - ancho, 2.0) << texto.toStdString();
    }
    EXPECT_EQ(etiquetas, 3);
}

}  // namespace
}  // namespace orv
