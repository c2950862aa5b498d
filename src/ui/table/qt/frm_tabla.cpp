// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/table/qt/frm_tabla.h"

#include <QClipboard>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/numeros.h"
#include "platform/qt/desplegable_accesible.h"
#include "platform/qt/fuentes.h"
#include "platform/qt/leyenda_qt.h"
#include "platform/qt/texto_qt.h"

namespace orv {

namespace {

QString qt(std::string_view s) {
    return aQString(s);
}

}  // namespace

// Builds the widgets from the core's state, connects them and ends with a first computation. The
// parameter nucleo is empty once moved from, so the body must go through nucleo_.
FrmTabla::FrmTabla(std::unique_ptr<NucleoTabla> nucleo, const Traduccion& traduccion,
                   DialogoArchivo& dialogo, Mensajes& mensajes, QWidget* padre)
    : QDialog(padre),
      nucleo_(std::move(nucleo)),
      traduccion_(traduccion),
      dialogo_(dialogo),
      mensajes_(mensajes) {
    const std::string& idioma = traduccion_.idioma;
    auto caption = [&](std::string_view control) { return qt(captionTabla(control, idioma)); };
    // Labels and buttons need the & for their access key; accessible names are read out as plain
    // text, so it is removed there.
    auto sinAcceso = [&](std::string_view control) {
        return caption(control).remove(QLatin1Char('&'));
    };
    setObjectName(qt(controlTabla::frmTabla));
    aplicarLeyenda(*this, caption(controlTabla::frmTabla), caption(controlTabla::frmTabla));
    setModal(false);
    // Closing deletes the window and the core it owns. It must therefore be created with new, and
    // a pointer kept to it dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* columna = new QVBoxLayout(this);
    auto* fila = new QHBoxLayout;
    auto* campos = new QFormLayout;
    // Each tuple carries the address of a member pointer, so the loop can store the new field in
    // desde_, hasta_ or paso_ for calcular() to read later.
    for (auto [campo, control, texto] :
         {std::tuple{&desde_, controlTabla::txtDesde, &nucleo_->desde},
          std::tuple{&hasta_, controlTabla::txtHasta, &nucleo_->hasta},
          std::tuple{&paso_, controlTabla::txtPaso, &nucleo_->paso}}) {
        *campo = new QLineEdit(qt(*texto), this);
        (*campo)->setObjectName(qt(control));
        (*campo)->setAccessibleName(sinAcceso(control));
        auto* etiqueta = new QLabel(caption(control), this);
        // The label's access key moves the focus to its buddy, the field.
        etiqueta->setBuddy(*campo);
        // The form gives a label no more than its size hint, the text is clipped to the label,
        // and at a fractional scale the drawn text can be a few pixels wider than that hint
        // ("To" lost its "o" at 1.5): the room after the text keeps it whole.
        etiqueta->setMinimumWidth(etiqueta->sizeHint().width() +
                                  etiqueta->fontMetrics().averageCharWidth() / 2);
        campos->addRow(etiqueta, *campo);
        connect(*campo, &QLineEdit::returnPressed, this, [this] { calcular(); });
    }
    fila->addLayout(campos);
    graficos_ = new QListWidget(this);
    graficos_->setObjectName(qt(controlTabla::lstGraficos));
    graficos_->setAccessibleName(sinAcceso(controlTabla::lstGraficos));
    graficos_->setMaximumHeight(110);
    // A graph is chosen by selecting its line (a click, Space, an assistive technology's
    // "Toggle", which selects); the check box shows the choice. A box the mouse could check
    // apart from the selection would undo the click's own selection at its release.
    graficos_->setSelectionMode(QAbstractItemView::MultiSelection);
    // Row i of the list stands for columnas[i], and calcular() relies on it: sorting or filtering
    // the rows would choose the wrong graphs. The handlers are connected after this loop, so
    // filling the list does not run them.
    for (const ColumnaTabla& c : nucleo_->columnas) {
        auto* item = new QListWidgetItem(qt(c.texto), graficos_);
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        item->setCheckState(c.elegida ? Qt::Checked : Qt::Unchecked);
        item->setSelected(c.elegida);
    }
    // Carries a check state set by other means than the selection over to the selection. The
    // signal comes for any change of an item, so it stops when both already agree. The blocker
    // keeps setSelected from starting the handler below.
    connect(graficos_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const bool marcado = item->checkState() == Qt::Checked;
        if (item->isSelected() == marcado) return;
        const QSignalBlocker bloqueo(graficos_);
        item->setSelected(marcado);
    });
    // The signal does not say which rows changed, so each row is compared and only the differing
    // boxes are set. The blocker keeps those changes from coming back through itemChanged.
    connect(graficos_, &QListWidget::itemSelectionChanged, this, [this] {
        const QSignalBlocker bloqueo(graficos_);
        for (int i = 0; i < graficos_->count(); ++i) {
            QListWidgetItem* item = graficos_->item(i);
            const Qt::CheckState estado = item->isSelected() ? Qt::Checked : Qt::Unchecked;
            if (item->checkState() != estado) item->setCheckState(estado);
        }
    });
    auto* etiquetaGraficos = new QLabel(caption(controlTabla::lstGraficos), this);
    etiquetaGraficos->setBuddy(graficos_);
    auto* listaCon = new QVBoxLayout;
    listaCon->addWidget(etiquetaGraficos);
    listaCon->addWidget(graficos_);
    fila->addLayout(listaCon, 1);
    columna->addLayout(fila);

    valores_ = new QTableWidget(this);
    valores_->setObjectName(qt(controlTabla::grdValores));
    // The table has no caption of its own, and asking for one under grdValores would end in an
    // error, so it takes the window's.
    valores_->setAccessibleName(caption(controlTabla::frmTabla));
    valores_->setFont(fuenteMonoespaciada());
    // The cells only show the core's table; text typed into them would not reach the copy or the
    // CSV.
    valores_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    valores_->verticalHeader()->setVisible(false);
    // Tab leaves the table for the buttons (up to 100 000 rows to pass cell by cell); the
    // arrows move between the cells.
    valores_->setTabKeyNavigation(false);
    columna->addWidget(valores_, 1);

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    for (auto [control, accion] : {std::pair{controlTabla::cmdCalcular, &FrmTabla::calcular},
                                   std::pair{controlTabla::cmdCopiar, &FrmTabla::copiar},
                                   std::pair{controlTabla::cmdGuardarCsv, &FrmTabla::guardarCsv}}) {
        auto* b = new QPushButton(caption(control), this);
        b->setObjectName(qt(control));
        b->setAccessibleName(sinAcceso(control));
        // Saving opens a file dialog, a failure a box: Press is answered before either.
        anunciarPulsacionDiferida(*b);
        // The member pointer is copied into the lambda because the loop variable is gone by the
        // time of the click.
        connect(b, &QPushButton::clicked, this, [this, accion = accion] { (this->*accion)(); });
        botones->addWidget(b);
    }
    // Made outside the loop because close() returns a bool and so does not fit the loop's list of
    // void FrmTabla methods.
    auto* cerrar = new QPushButton(caption(controlTabla::cmdCerrar), this);
    cerrar->setObjectName(qt(controlTabla::cmdCerrar));
    cerrar->setAccessibleName(sinAcceso(controlTabla::cmdCerrar));
    connect(cerrar, &QPushButton::clicked, this, &QDialog::close);
    botones->addWidget(cerrar);
    columna->addLayout(botones);
    resize(640, 480);
    // Must come last: it reads the fields and the list and fills the table, so all of them have to
    // exist. If the starting values fail, the message appears while the window is still being
    // built.
    calcular();
}

// The widgets belong to the window as their Qt parent and the core to its unique_ptr, so nothing
// is left to delete by hand.
FrmTabla::~FrmTabla() = default;

// Copies the widgets' state into the core before computing, as the core does not see what is
// typed. After a failure the table on screen stays, and it still matches what copying and saving
// give.
void FrmTabla::calcular() {
    nucleo_->desde = desdeQString(desde_->text());
    nucleo_->hasta = desdeQString(hasta_->text());
    nucleo_->paso = desdeQString(paso_->text());
    for (int i = 0; i < graficos_->count(); ++i)
        nucleo_->columnas[static_cast<std::size_t>(i)].elegida =
            graficos_->item(i)->checkState() == Qt::Checked;
    if (!nucleo_->calcular()) {
        mensajes_.mostrarAtencion(nucleo_->fallo());
        return;
    }
    mostrarTabla();
}

void FrmTabla::mostrarTabla() {
    const TablaValores& t = nucleo_->tabla();
    // Removes the old items and headers but keeps the row and column counts, which are set next.
    valores_->clear();
    valores_->setColumnCount(static_cast<int>(t.encabezados.size()));
    valores_->setRowCount(static_cast<int>(t.x.size()));
    QStringList cabeceras;
    for (const std::string& e : t.encabezados) cabeceras << qt(e);
    // Labels are applied only to columns that exist, so the column count has to be set first.
    valores_->setHorizontalHeaderLabels(cabeceras);
    for (std::size_t i = 0; i < t.x.size(); ++i) {
        const int fila = static_cast<int>(i);
        // Column 0 holds x and curve c goes to column c + 1, so encabezados must name x first and
        // then the curves in order.
        valores_->setItem(fila, 0, new QTableWidgetItem(qt(aTexto(t.x[i]))));
        for (std::size_t c = 0; c < t.columnas.size(); ++c) {
            // Values are stored by curve and then by row, so each curve needs as many cells as
            // there are x values.
            const Celda& celda = t.columnas[c][i];
            auto* item = new QTableWidgetItem(qt(celda.exito ? aTexto(celda.valor) : celda.fallo));
            // The reason can be longer than a narrowed column shows; the tooltip gives it whole.
            if (!celda.exito) item->setToolTip(qt(celda.fallo));
            valores_->setItem(fila, static_cast<int>(c) + 1, item);
        }
    }
    // The widths come from the cells' contents, so this waits until all are in place.
    valores_->resizeColumnsToContents();
}

// Takes the text from the core, not from the cells, so edits to the fields since the last
// computation do not count.
void FrmTabla::copiar() {
    QGuiApplication::clipboard()->setText(qt(nucleo_->textoCopia()));
}

void FrmTabla::guardarCsv() {
    // A cancelled dialog also returns true, so a message appears only when writing failed.
    if (!nucleo_->guardarCsv(dialogo_)) mensajes_.mostrarAtencion(nucleo_->fallo());
}

}  // namespace orv
