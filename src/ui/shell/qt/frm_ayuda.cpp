// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/qt/frm_ayuda.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/qt/tamano_inicial.h"
#include "platform/qt/texto_qt.h"

namespace orv {

namespace {

constexpr ControlVisorAyuda kBotones[] = {
    ControlVisorAyuda::cmdContenido, ControlVisorAyuda::cmdAtras, ControlVisorAyuda::cmdAdelante};

// The language of a help document from its name, for a document that cannot be read.
std::string idiomaDelNombre(const std::filesystem::path& ruta) {
    return ruta.filename().string().find("_en") != std::string::npos ? "en" : "es";
}

}  // namespace

FrmAyuda::FrmAyuda() : QWidget(nullptr, Qt::Window) {
    controles_[ControlVisorAyuda::frmAyuda] = this;
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    for (ControlVisorAyuda c : kBotones) {
        auto* b = new QPushButton(this);
        b->setAutoDefault(false);
        controles_[c] = b;
        barra->addWidget(b);
    }
    barra->addStretch(1);
    buscar_ = new QLineEdit(this);
    buscar_->setClearButtonEnabled(true);
    buscar_->setMaxLength(200);
    buscar_->setMinimumWidth(180);
    controles_[ControlVisorAyuda::txtBuscar] = buscar_;
    barra->addWidget(buscar_);
    auto* cmdBuscar = new QPushButton(this);
    cmdBuscar->setAutoDefault(false);
    controles_[ControlVisorAyuda::cmdBuscar] = cmdBuscar;
    barra->addWidget(cmdBuscar);
    raiz->addLayout(barra);
    pagina_ = new QTextBrowser(this);
    pagina_->setObjectName(QStringLiteral("pagina"));
    pagina_->setOpenLinks(false);
    raiz->addWidget(pagina_, 1);
    for (auto& [c, w] : controles_) w->setObjectName(aQString(nombreControl(c)));

    connect(static_cast<QPushButton*>(controles_[ControlVisorAyuda::cmdContenido]),
            &QPushButton::clicked, this, [this] {
                if (leido_) mostrar({documento_.contenido().id, {}}, true);
            });
    connect(static_cast<QPushButton*>(controles_[ControlVisorAyuda::cmdAtras]),
            &QPushButton::clicked, this, [this] { atras(); });
    connect(static_cast<QPushButton*>(controles_[ControlVisorAyuda::cmdAdelante]),
            &QPushButton::clicked, this, [this] { adelante(); });
    connect(cmdBuscar, &QPushButton::clicked, this, [this] { buscar(buscar_->text()); });
    connect(buscar_, &QLineEdit::returnPressed, this, [this] { buscar(buscar_->text()); });
    connect(pagina_, &QTextBrowser::anchorClicked, this, [this](const QUrl& u) { enlace(u); });
    aplicarIdioma("es");
    fijarTamanoInicial(*this, QSize(760, 560));
}

void FrmAyuda::aplicarIdioma(const std::string& idioma) {
    for (auto& [c, w] : controles_) {
        const QString t = aQString(captionVisorAyuda(c, idioma));
        if (w == this)
            setWindowTitle(t);
        else if (auto* b = qobject_cast<QPushButton*>(w))
            b->setText(t);
        else if (auto* l = qobject_cast<QLineEdit*>(w))
            l->setPlaceholderText(t);
        w->setAccessibleName(QString(t).remove(QLatin1Char('&')));
    }
}

void FrmAyuda::abrirDocumento(const std::filesystem::path& ruta) {
    QFile f(QString::fromStdString(ruta.string()));
    std::string texto, error;
    leido_ = false;
    if (f.open(QIODevice::ReadOnly) && f.size() <= static_cast<qint64>(limiteDocumentoAyuda))
        texto = f.readAll().toStdString();
    leido_ = !texto.empty() && documento_.leer(texto, error);
    historial_.clear();
    posicion_ = 0;
    if (leido_) {
        aplicarIdioma(documento_.idioma());
        mostrar({documento_.contenido().id, {}}, true);
    } else {
        const std::string idioma = idiomaDelNombre(ruta);
        aplicarIdioma(idioma);
        actual_.clear();
        pagina_->setHtml(aQString(paginaSinAyuda(ruta.string(), idioma)));
    }
    buscar_->setEnabled(leido_);
    controles_[ControlVisorAyuda::cmdBuscar]->setEnabled(leido_);
    refrescarBotones();
    show();
    raise();
    activateWindow();
}

void FrmAyuda::cerrar() {
    close();
}

bool FrmAyuda::irATema(const std::string& id) {
    if (!leido_ || !documento_.tema(id)) return false;
    mostrar({id, {}}, true);
    return true;
}

void FrmAyuda::buscar(const QString& consulta) {
    if (!leido_ || consulta.trimmed().isEmpty()) return;
    mostrar({{}, consulta.toStdString()}, true);
}

void FrmAyuda::atras() {
    if (posicion_ == 0) return;
    --posicion_;
    mostrar(historial_[posicion_], false);
}

void FrmAyuda::adelante() {
    if (posicion_ + 1 >= historial_.size()) return;
    ++posicion_;
    mostrar(historial_[posicion_], false);
}

void FrmAyuda::mostrar(const Vista& v, bool recordar) {
    if (recordar) {
        if (!historial_.empty()) historial_.resize(posicion_ + 1);
        historial_.push_back(v);
        posicion_ = historial_.size() - 1;
    }
    if (const TemaAyuda* t = v.tema.empty() ? nullptr : documento_.tema(v.tema)) {
        actual_ = t->id;
        pagina_->setHtml(aQString(documento_.pagina(*t)));
    } else {
        actual_.clear();
        pagina_->setHtml(aQString(documento_.paginaResultados(v.consulta)));
    }
    refrescarBotones();
}

void FrmAyuda::enlace(const QUrl& url) {
    const QString s = url.toString();
    const QString esquema = aQString(esquemaTema);
    if (!s.startsWith(esquema)) return;
    const std::string id = s.mid(esquema.size()).toStdString();
    if (!irATema(id)) return;
    // A topic reached from a search shows where the words are.
    if (posicion_ > 0 && !historial_[posicion_ - 1].consulta.empty()) {
        const QString primera = aQString(historial_[posicion_ - 1].consulta)
                                    .simplified()
                                    .section(QLatin1Char(' '), 0, 0);
        pagina_->find(primera);
    }
}

void FrmAyuda::refrescarBotones() {
    controles_[ControlVisorAyuda::cmdAtras]->setEnabled(posicion_ > 0);
    controles_[ControlVisorAyuda::cmdAdelante]->setEnabled(posicion_ + 1 < historial_.size());
    controles_[ControlVisorAyuda::cmdContenido]->setEnabled(leido_);
}

}  // namespace orv
