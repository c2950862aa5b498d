// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/qt/frm_ayuda.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/qt/leyenda_qt.h"
#include "platform/qt/rol_ventana.h"
#include "platform/qt/tamano_inicial.h"
#include "platform/qt/texto_qt.h"

namespace orv {

namespace {

// Shows the help topics of a folder as pages in a text browser, with links, history and search.
// abrirDocumento reads the topics into temas_; after that the buttons, the search box and the
// links all end in mostrar, which renders a topic or a results page and records it in historial_
// when asked. Only the page for help that cannot be read bypasses mostrar. leido_ tells whether
// topics are loaded, and the paths that need them test it first.
constexpr std::string_view kBotones[] = {
    controlVisorAyuda::cmdContenido, controlVisorAyuda::cmdAtras, controlVisorAyuda::cmdAdelante};

// The language of the help from its folder's name, for help that cannot be read.
std::string idiomaDeCarpeta(const std::filesystem::path& carpeta) {
    // Any folder name but exactly "en" gives Spanish, so "fr" and "EN" do too.
    return carpeta.filename() == "en" ? "en" : "es";
}

// Qt's own Markdown (CommonMark with GitHub's tables).
constexpr auto kDialecto = QTextDocument::MarkdownDialectGitHub;

}  // namespace

FrmAyuda::FrmAyuda() : QWidget(nullptr, Qt::Window) {
    anunciarComoVentana(*this);
    controles_[controlVisorAyuda::frmAyuda] = this;
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    for (std::string_view c : kBotones) {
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
    controles_[controlVisorAyuda::txtBuscar] = buscar_;
    barra->addWidget(buscar_);
    auto* cmdBuscar = new QPushButton(this);
    cmdBuscar->setAutoDefault(false);
    controles_[controlVisorAyuda::cmdBuscar] = cmdBuscar;
    barra->addWidget(cmdBuscar);
    raiz->addLayout(barra);
    pagina_ = new QTextBrowser(this);
    pagina_->setObjectName(QStringLiteral("pagina"));
    // With this off the browser does not load the target itself; it still emits anchorClicked, and
    // enlace decides what to do.
    pagina_->setOpenLinks(false);
    raiz->addWidget(pagina_, 1);
    for (auto& [c, w] : controles_) w->setObjectName(aQString(c));

    connect(static_cast<QPushButton*>(controles_[controlVisorAyuda::cmdContenido]),
            &QPushButton::clicked, this, [this] {
                if (leido_) mostrar({temas_.contenido().id, {}}, true);
            });
    connect(static_cast<QPushButton*>(controles_[controlVisorAyuda::cmdAtras]),
            &QPushButton::clicked, this, [this] { atras(); });
    connect(static_cast<QPushButton*>(controles_[controlVisorAyuda::cmdAdelante]),
            &QPushButton::clicked, this, [this] { adelante(); });
    connect(cmdBuscar, &QPushButton::clicked, this, [this] { buscar(buscar_->text()); });
    connect(buscar_, &QLineEdit::returnPressed, this, [this] { buscar(buscar_->text()); });
    connect(pagina_, &QTextBrowser::anchorClicked, this, [this](const QUrl& u) { enlace(u); });
    // Spanish captions stand until abrirDocumento learns the language of the help.
    aplicarIdioma("es");
    fijarTamanoInicial(*this, QSize(760, 560));
}

void FrmAyuda::aplicarIdioma(const std::string& idioma) {
    for (auto& [c, w] : controles_) {
        aplicarLeyenda(*w, aQString(captionVisorAyuda(c, idioma)));
    }
}

void FrmAyuda::abrirDocumento(const std::filesystem::path& ruta) {
    const std::filesystem::path carpeta = carpetaTemasAyuda(ruta);
    FalloAyuda fallo;
    leido_ = temas_.leer(carpeta, fallo);
    // The recorded views name topics of the previous document, so they are dropped even when the
    // new read fails.
    historial_.vaciar();
    if (leido_) {
        // Searching looks at what the reader sees, not at the markup.
        QTextDocument d;
        // One scratch document renders each topic in turn, and its plain text is stored for the
        // search: "**seno**" is kept as "seno", so asterisks and link targets do not match.
        for (std::size_t i = 0; i < temas_.temas().size(); ++i) {
            d.setMarkdown(aQString(temas_.temas()[i].markdown), kDialecto);
            temas_.fijarTexto(i, desdeQString(d.toPlainText()));
        }
        aplicarIdioma(temas_.idioma());
        mostrar({temas_.contenido().id, {}}, true);
    } else {
        const std::string idioma = idiomaDeCarpeta(carpeta);
        aplicarIdioma(idioma);
        actual_.clear();
        // Written straight to the page and not through mostrar, so the history stays empty and
        // there is nothing to go back to.
        pagina_->document()->setMarkdown(aQString(paginaSinAyuda(fallo, idioma)), kDialecto);
    }
    buscar_->setEnabled(leido_);
    controles_[controlVisorAyuda::cmdBuscar]->setEnabled(leido_);
    refrescarBotones();
    show();
    raise();
    activateWindow();
}

void FrmAyuda::cerrar() {
    close();
}

bool FrmAyuda::irATema(const std::string& id) {
    // An unknown id must stop here: mostrar would record it and show a results page in its place.
    if (!leido_ || !temas_.tema(id)) return false;
    mostrar({id, {}}, true);
    return true;
}

void FrmAyuda::buscar(const QString& consulta) {
    if (!leido_ || consulta.trimmed().isEmpty()) return;
    // A view with an empty topic stands for a results page; one with a topic has an empty query.
    mostrar({{}, desdeQString(consulta)}, true);
}

void FrmAyuda::atras() {
    // The history has already moved to this view. Recording it again would cut off the views that
    // Forward still has to reach.
    if (const Vista* v = historial_.atras()) mostrar(*v, false);
}

void FrmAyuda::adelante() {
    if (const Vista* v = historial_.adelante()) mostrar(*v, false);
}

void FrmAyuda::mostrar(const Vista& v, bool recordar) {
    // Recorded before the page is drawn, so that refrescarBotones at the end sees the new
    // position.
    if (recordar) historial_.visitar(v);
    if (const TemaAyuda* t = v.tema.empty() ? nullptr : temas_.tema(v.tema)) {
        actual_ = t->id;
        pagina_->document()->setMarkdown(aQString(t->markdown), kDialecto);
    } else {
        actual_.clear();
        pagina_->document()->setMarkdown(aQString(temas_.paginaResultados(v.consulta)), kDialecto);
    }
    pagina_->moveCursor(QTextCursor::Start);  // every page opens at its top
    refrescarBotones();
}

void FrmAyuda::enlace(const QUrl& url) {
    const std::optional<std::string> id = temaDeEnlace(desdeQString(url.toString()));
    // A link that does not name a loaded topic does nothing: the page stays and the history is
    // untouched.
    if (!id || !irATema(*id)) return;
    // A topic reached from a search shows where the words are.
    if (const Vista* antes = historial_.anterior(); antes && !antes->consulta.empty()) {
        // Takes the first word with the spaces collapsed: "  seno   x" gives "seno".
        const QString primera =
            aQString(antes->consulta).simplified().section(QLatin1Char(' '), 0, 0);
        // find starts at the cursor, which mostrar has just moved to the top, so this selects the
        // first occurrence in the topic.
        pagina_->find(primera);
    }
}

void FrmAyuda::refrescarBotones() {
    controles_[controlVisorAyuda::cmdAtras]->setEnabled(historial_.puedeAtras());
    controles_[controlVisorAyuda::cmdAdelante]->setEnabled(historial_.puedeAdelante());
    controles_[controlVisorAyuda::cmdContenido]->setEnabled(leido_);
}

}  // namespace orv
