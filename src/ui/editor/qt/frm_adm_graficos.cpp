// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/qt/frm_adm_graficos.h"

#include "platform/qt/campo_una_linea.h"
#include "platform/qt/desplegable_accesible.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>
#include <initializer_list>
#include <variant>

#include "base/nombres.h"
#include "platform/qt/color_qt.h"
#include "platform/qt/fuentes.h"
#include "platform/qt/iconos.h"
#include "platform/qt/leyenda_qt.h"
#include "platform/qt/tamano_inicial.h"
#include "platform/qt/texto_qt.h"
#include "ui/editor/aceptar.h"
#include "ui/editor/controles_editor.h"
#include "ui/editor/insercion.h"
#include "ui/editor/leyendas_editor.h"

namespace orv {

namespace {

// The core counts characters (code points); a QLineEdit counts UTF-16 units.
std::size_t aCaracteres(const QString& texto, int unidades) {
    // Counts the units that are not the second half of a surrogate pair. In "a", an emoji, "b"
    // (four units) the first three units give 2 characters. A position between the two halves
    // already counts the emoji, and a position past the end counts the whole text.
    std::size_t n = 0;
    for (int i = 0; i < unidades && i < texto.size(); ++i)
        if (!texto[i].isLowSurrogate()) ++n;
    return n;
}

// The way back from aCaracteres: one unit per character, plus a second one when a low surrogate
// follows. In "a", an emoji, "b", 2 characters give position 3, so the caret does not land inside
// the pair. A count beyond the text stops at its end.
int aUnidades(const QString& texto, std::size_t caracteres) {
    int i = 0;
    for (; i < texto.size() && caracteres > 0; --caracteres) {
        ++i;
        if (i < texto.size() && texto[i].isLowSurrogate()) ++i;
    }
    return i;
}

// The rows of each type frame, top to bottom: labels ("Lbl...", "Label...") and fields
// ("txt...") from left to right. Where a field lives and what kind it is comes from the
// core's field table; this is only where the window puts it.
using Fila = std::initializer_list<std::string_view>;
// An initializer_list does not own its elements. The rows live as long as the static table in
// marcosTipo that they are written in, so a MarcoTipo filled from a local list must not outlive
// that list.
struct MarcoTipo {
    char tipo;
    std::initializer_list<Fila> filas;
};

// Built once, at the first call. construirMarco looks a frame up by its letter, so the order of
// the frames here does not decide the order of the tabs; it does decide the order in which
// construir chains the fields for the Tab key. Inside a row the order matters too, since a label
// is tied to the field that follows it.
const std::array<MarcoTipo, 8>& marcosTipo() {
    static const std::array<MarcoTipo, 8> marcos{{
        {tipoFuncion, {{controlEditor::LblFnombre, controlEditor::txtFuncion}}},
        {tipoCircunferencia,
         {{controlEditor::LblFraCcentro},
          {controlEditor::LblFraCx, controlEditor::txtCX, controlEditor::LblFraCy,
           controlEditor::txtCY},
          {controlEditor::LblFraCradio, controlEditor::txtCRadio}}},
        {tipoElipse,
         {{controlEditor::LblFraEcentro},
          {controlEditor::LblFraEx, controlEditor::txtEX, controlEditor::LblFraEy,
           controlEditor::txtEY},
          {controlEditor::LblFraEsemieje},
          {controlEditor::LblFraEmayor, controlEditor::txtEMayor, controlEditor::LblFraEmenor,
           controlEditor::txtEMenor}}},
        {tipoParabola,
         {{controlEditor::LblFraPfoco},
          {controlEditor::LblFraPx, controlEditor::txtPX, controlEditor::LblFraPy,
           controlEditor::txtPY},
          {controlEditor::LblFraPdistFocoDirectriz, controlEditor::Label24,
           controlEditor::txtPDirectriz}}},
        {tipoParametrica,
         {{controlEditor::LblFraTxt, controlEditor::txtTx},
          {controlEditor::LblFraTyt, controlEditor::txtTy},
          {controlEditor::txtTinicio, controlEditor::LblFraTt, controlEditor::txtTfin},
          {controlEditor::LblFraTvariacion, controlEditor::txtTvariacion}}},
        {tipoHiperbola,
         {{controlEditor::LblFraHcentro},
          {controlEditor::LblFraHx, controlEditor::txtHX, controlEditor::LblFraHy,
           controlEditor::txtHY},
          {controlEditor::LblFraHdistDelCentro},
          {controlEditor::LblFraHvertice, controlEditor::txtHVertice, controlEditor::LblFraHfocus,
           controlEditor::txtHFoco}}},
        {tipoHaz,
         {{controlEditor::LblZNombre, controlEditor::txtZFuncion},
          {controlEditor::LblFraZrange, controlEditor::txtZinicio, controlEditor::Label26,
           controlEditor::txtZfin},
          {controlEditor::LblFraZvariacion, controlEditor::txtZvariacion}}},
        {tipoPolar,
         {{controlEditor::LblFraRr, controlEditor::txtRr},
          {controlEditor::txtRinicio, controlEditor::LblFraRt, controlEditor::txtRfin},
          {controlEditor::LblFraRvariacion, controlEditor::txtRvariacion}}},
    }};
    return marcos;
}

// The prefix alone decides whether construirMarco creates a line edit or a label, so a field
// listed in marcosTipo under a name without "txt" would come out as a label and be missing from
// campos_.
bool esCampo(std::string_view control) {
    return control.starts_with("txt");
}

}  // namespace

// The window works in a cycle around estado_: leerCampos copies the typed texts into it, a
// function of the core changes it, and mostrarEstado writes it back to the widgets. construir has
// to come first because mostrarEstado uses the widgets and the caption setters it registers.
FrmAdmGraficos::FrmAdmGraficos(Programa& programa, CajasQt& cajas, ElectorColor electorColor,
                               QWidget* padre)
    : QDialog(padre), programa_(programa), cajas_(cajas), electorColor_(std::move(electorColor)) {
    setObjectName(aQString(controlEditor::frmAdmGraficos));
    construir();
    // Complete before the first opening, as the window is loaded.
    cargarEditor(estado_, programa_.traduccion.idioma);
    mostrarEstado();
    // Measured after mostrarEstado, so that the hint counts the captions now in place. The width
    // is at least 540; the 0 leaves the height to the hint.
    fijarTamanoInicial(*this, sizeHint().expandedTo(QSize(540, 0)));
}

FrmAdmGraficos::~FrmAdmGraficos() = default;

// Leyenda here is the window's own pair of functions, fijar to set a text and leer to read it
// back, not the orv::Leyenda of the caption tables. Registering a control again replaces its pair.
void FrmAdmGraficos::registrarLeyenda(std::string_view control, Leyenda leyenda) {
    leyendas_.insert_or_assign(std::string(control), std::move(leyenda));
}

// The label belongs to its parent, while the two functions keep a bare pointer to it, so they may
// be called just as long as that parent lives.
QLabel* FrmAdmGraficos::etiqueta(std::string_view control, QWidget* padre) {
    auto* l = new QLabel(padre);
    l->setObjectName(aQString(control));
    registrarLeyenda(control,
                     {[l](const QString& t) { aplicarLeyenda(*l, t); }, [l] { return l->text(); }});
    return l;
}

// The object name set here is more than a label for tests: eventFilter and admitirTecla read it
// back to learn which control of the core the widget stands for.
QLineEdit* FrmAdmGraficos::nuevoCampo(std::string_view control, QWidget* padre) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(aQString(control));
    hacerCampoDeUnaLinea(c);
    const CampoEditor* datos = buscarCampoEditor(control);
    // A name the core's field table does not know falls into the other branch and is treated as a
    // numeric field, with the narrow width and the key filter.
    if (datos && datos->clase == ClaseCampo::expresion) {
        c->setFont(fuenteMonoespaciada());
        c->setMinimumWidth(260);
    } else {
        c->installEventFilter(this);  // the key filter
        c->setFixedWidth(96);
    }
    if (control == controlEditor::txtTx || control == controlEditor::txtTy)
        c->installEventFilter(this);  // the insertion field follows the focus
    campos_.emplace(std::string(control), c);
    return c;
}

// The box is created without a parent; the stacked widget takes ownership when construir adds it.
// A letter without a row in marcosTipo gives an empty frame.
QWidget* FrmAdmGraficos::construirMarco(char tipo) {
    const std::string_view nombre = controlEditor::marco(tipo);
    auto* marco = new QGroupBox;
    marco->setObjectName(aQString(nombre));
    registrarLeyenda(nombre, {[marco](const QString& t) { aplicarLeyenda(*marco, t); },
                              [marco] { return marco->title(); }});
    auto* columna = new QVBoxLayout(marco);
    for (const MarcoTipo& m : marcosTipo()) {
        if (m.tipo != tipo) continue;
        for (const Fila& fila : m.filas) {
            auto* linea = new QHBoxLayout;
            // The last label still waiting for its field.
            QLabel* anterior = nullptr;
            bool expandible = false;
            for (std::string_view control : fila) {
                if (esCampo(control)) {
                    QLineEdit* c = nuevoCampo(control, marco);
                    const CampoEditor* datos = buscarCampoEditor(control);
                    const bool expresion = datos && datos->clase == ClaseCampo::expresion;
                    linea->addWidget(c, expresion ? 1 : 0);
                    expandible = expandible || expresion;
                    // The label becomes the buddy of the next field in the row and is then
                    // forgotten, so that a second field does not take it over. In the sheaf's
                    // range row the range label goes to txtZinicio and "<= P <=" to txtZfin. In
                    // the parabola's last row "=" replaces the longer label before the field
                    // comes, which is why txtPDirectriz gets an accessible name of its own.
                    if (anterior) anterior->setBuddy(c);
                    anterior = nullptr;
                } else {
                    anterior = etiqueta(control, marco);
                    linea->addWidget(anterior);
                }
            }
            // Numeric fields have a fixed width, so without an expression field to fill the row
            // this stretch keeps the widgets together at the left.
            if (!expandible) linea->addStretch(1);
            columna->addLayout(linea);
        }
    }
    columna->addStretch(1);
    // Lets mostrarEstado find the page by type letter, whatever its position in the stack.
    marcoDeTipo_[tipo] = marco;
    return marco;
}

// Creates the widgets without texts; the captions arrive with mostrarEstado through the setters
// registered here. The order counts: the tabs fill letrasPestanas_, from which the frames are
// made, the frames fill campos_, and the accessible names and the Tab chain need campos_ complete.
void FrmAdmGraficos::construir() {
    auto* columna = new QVBoxLayout(this);

    auto* barra = new QMenuBar(this);
    QMenu* mArchivo = barra->addMenu(QString());
    mArchivo->setObjectName(aQString(controlEditor::mArchivo));
    registrarLeyenda(controlEditor::mArchivo,
                     {[mArchivo](const QString& t) { aplicarLeyenda(*mArchivo, t); },
                      [mArchivo] { return mArchivo->title(); }});
    QAction* salir = mArchivo->addAction(QString());
    salir->setObjectName(aQString(controlEditor::archivo[1]));
    connect(salir, &QAction::triggered, this, [this] { cerrar(); });
    registrarLeyenda(controlEditor::archivo[1],
                     {[salir](const QString& t) { aplicarLeyenda(*salir, t); },
                      [salir] { return salir->text(); }});

    mInsertarFuncion_ = barra->addMenu(QString());
    mInsertarFuncion_->setObjectName(aQString(controlEditor::mInsertarFuncion));
    registrarLeyenda(controlEditor::mInsertarFuncion,
                     {[this](const QString& t) { aplicarLeyenda(*mInsertarFuncion_, t); },
                      [this] { return mInsertarFuncion_->title(); }});
    // The loop index is the menu item number itself, used alike for controlEditor::insertar and
    // for insertar(i). The language passed to nombreInsercion does not matter, as just the
    // emptiness of the name is looked at: items 3 and 8 have none in either language.
    for (int i = primeraInsercion; i <= ultimaInsercion; ++i) {
        // The items that write no name are the separator lines.
        QAction* a = nombreInsercion(i, "ES").empty() ? mInsertarFuncion_->addSeparator()
                                                      : mInsertarFuncion_->addAction(QString());
        const std::string_view control = controlEditor::insertar[static_cast<std::size_t>(i)];
        a->setObjectName(aQString(control));
        if (a->isSeparator()) {
            // Their caption "-" stands for the line itself: a text would show beside it.
            registrarLeyenda(
                control, {[](const QString&) {},
                          [a] { return a->text().isEmpty() ? QStringLiteral("-") : a->text(); }});
            continue;
        }
        connect(a, &QAction::triggered, this, [this, i] { insertar(i); });
        registrarLeyenda(
            control, {[a](const QString& t) { aplicarLeyenda(*a, t); }, [a] { return a->text(); }});
    }
    columna->setMenuBar(barra);

    // Header: name, colour, type picture.
    auto* encabezado = new QGroupBox(this);
    encabezado->setObjectName(aQString(controlEditor::FraEncabezado));
    registrarLeyenda(controlEditor::FraEncabezado,
                     {[encabezado](const QString& t) { aplicarLeyenda(*encabezado, t); },
                      [encabezado] { return encabezado->title(); }});
    auto* filaEncabezado = new QHBoxLayout(encabezado);
    QLabel* lblNombre = etiqueta(controlEditor::LblEncabNombre, encabezado);
    cboNombre_ = new QComboBox(encabezado);
    cboNombre_->setObjectName(aQString(controlEditor::cboNombre));
    cboNombre_->setMinimumWidth(56);
    lblNombre->setBuddy(cboNombre_);
    filaEncabezado->addWidget(lblNombre);
    filaEncabezado->addWidget(cboNombre_);
    filaEncabezado->addSpacing(16);

    QLabel* lblColor = etiqueta(controlEditor::LblEncabColor, encabezado);
    fondoColor_ = new QToolButton(encabezado);
    fondoColor_->setObjectName(aQString(controlEditor::FondoColor));
    fondoColor_->setFixedSize(48, 26);
    fondoColor_->setFocusPolicy(Qt::StrongFocus);
    registrarLeyenda(controlEditor::FondoColor,
                     {[this](const QString& t) { fondoColor_->setToolTip(t); },
                      [this] { return fondoColor_->toolTip(); }});
    shpColor_ = new QFrame(fondoColor_);
    shpColor_->setObjectName(aQString(controlEditor::shpColor));
    // Centred in the 48 by 26 button: 6 + 36 + 6 across and 4 + 18 + 4 down. A change of the
    // button's size needs new numbers here.
    shpColor_->setGeometry(6, 4, 36, 18);
    // Without this the frame would take the clicks on its area, and the button beneath would not
    // open the colour chooser.
    shpColor_->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(fondoColor_, &QToolButton::clicked, this, [this] { elegirColorGrafico(); });
    lblColor->setBuddy(fondoColor_);
    filaEncabezado->addWidget(lblColor);
    filaEncabezado->addWidget(fondoColor_);
    filaEncabezado->addSpacing(16);

    filaEncabezado->addWidget(etiqueta(controlEditor::LblEncabTipo, encabezado));
    imgTipo_ = new QLabel(encabezado);
    imgTipo_->setObjectName(aQString(controlEditor::ImgTipo));
    imgTipo_->setFixedSize(32, 32);
    filaEncabezado->addWidget(imgTipo_);
    filaEncabezado->addStretch(1);
    columna->addWidget(encabezado);
    auto nombreAccesible = [](QWidget* w) {
        return Leyenda{[w](const QString& t) { w->setAccessibleName(t); },
                       [w] { return w->accessibleName(); }};
    };
    registrarLeyenda("cboNombre.AccessibleName", nombreAccesible(cboNombre_));
    registrarLeyenda("ImgTipo.AccessibleName", nombreAccesible(imgTipo_));
    registrarLeyenda("FraEncabezado.AccessibleName", nombreAccesible(encabezado));

    // One tab per type letter, in the order of the tab captions.
    tabStrip_ = new QTabBar(this);
    tabStrip_->setObjectName(aQString(controlEditor::TabStrip1));
    tabStrip_->setExpanding(false);
    // Every tab stays in sight: the window widens to the captions of either language.
    tabStrip_->setUsesScrollButtons(false);
    tabStrip_->setIconSize(QSize(20, 20));
    // The letter at position i of letrasPestanas_ belongs to tab i. The handler below and
    // mostrarEstado both rely on this, one to go from index to letter and the other from letter to
    // index.
    for (char letra : controlEditor::tiposPestanas) {
        const int i = tabStrip_->addTab(iconoCurva(std::string(1, letra)), QString());
        letrasPestanas_ += letra;
        registrarLeyenda(controlEditor::pestana(letra),
                         {[this, i](const QString& t) { tabStrip_->setTabText(i, t); },
                          [this, i] { return tabStrip_->tabText(i); }});
    }
    // Connected after the tabs are added, because QTabBar makes its first tab current and signals
    // it. At that moment the frames do not exist yet, and seleccionarTipo would end in
    // mostrarEstado, which uses them.
    connect(tabStrip_, &QTabBar::currentChanged, this, [this](int i) {
        if (i >= 0 && i < static_cast<int>(letrasPestanas_.size()))
            seleccionarTipo(letrasPestanas_[static_cast<std::size_t>(i)]);
    });
    columna->addWidget(tabStrip_);
    registrarLeyenda("TabStrip1.AccessibleName", nombreAccesible(tabStrip_));
    // The strip's scroll buttons, hidden while every tab fits, are still announced: Qt names
    // them in English. They are its first two tool buttons, left then right.
    const QList<QToolButton*> desplazar =
        tabStrip_->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    if (desplazar.size() >= 2) {
        registrarLeyenda("TabStrip1.ScrollLeft", nombreAccesible(desplazar[0]));
        registrarLeyenda("TabStrip1.ScrollRight", nombreAccesible(desplazar[1]));
    }

    marcos_ = new QStackedWidget(this);
    for (char letra : letrasPestanas_) marcos_->addWidget(construirMarco(letra));
    // These fields have no label before them, or just "=". The loop must follow the building of
    // the frames, since at() throws for a field that campos_ does not hold yet.
    for (std::string_view campo :
         {controlEditor::txtTinicio, controlEditor::txtTfin, controlEditor::txtRinicio,
          controlEditor::txtRfin, controlEditor::txtZinicio, controlEditor::txtZfin,
          controlEditor::txtPDirectriz})
        registrarLeyenda(std::string(campo) + ".AccessibleName",
                         nombreAccesible(campos_.at(std::string(campo))));
    columna->addWidget(marcos_, 1);

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    bAceptar_ = new QPushButton(this);
    bAceptar_->setObjectName(aQString(controlEditor::bAceptar));
    bAceptar_->setDefault(true);
    // A failed check is reported in a box: a screen reader's Press is answered before it.
    anunciarPulsacionDiferida(*bAceptar_);
    bCancelar_ = new QPushButton(this);
    bCancelar_->setObjectName(aQString(controlEditor::bCancelar));
    // The registration key is read back from the object name, so both names must be set before
    // this loop.
    for (QPushButton* b : {bAceptar_, bCancelar_}) {
        b->setMinimumWidth(96);
        const std::string control = desdeQString(b->objectName());
        registrarLeyenda(
            control, {[b](const QString& t) { aplicarLeyenda(*b, t); }, [b] { return b->text(); }});
        botones->addWidget(b);
    }
    connect(bAceptar_, &QPushButton::clicked, this, [this] { aceptar(); });
    connect(bCancelar_, &QPushButton::clicked, this, [this] { cerrar(); });
    columna->addLayout(botones);

    // The typed texts are read first because mostrarEstado writes the whole state over the fields
    // and would undo them. An index below zero means that no entry is selected, so there is no
    // name to follow.
    connect(cboNombre_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0) return;
        leerCampos();
        seleccionarNombre(estado_, desdeQString(cboNombre_->itemText(i)), programa_.graficos);
        mostrarEstado();
    });

    // Tab order as laid out: header, tabs, the fields of the visible frame, the buttons.
    QWidget* anterior = cboNombre_;
    // Qt chains two widgets per call, so the last one is remembered and each new widget goes
    // behind it. The fields of hidden frames are chained too; Qt passes over them while their page
    // is not shown.
    auto seguir = [&anterior](QWidget* w) {
        setTabOrder(anterior, w);
        anterior = w;
    };
    seguir(fondoColor_);
    seguir(tabStrip_);
    for (const MarcoTipo& m : marcosTipo())
        for (const Fila& fila : m.filas)
            for (std::string_view control : fila)
                if (esCampo(control)) seguir(campos_.find(control)->second);
    seguir(bAceptar_);
    seguir(bCancelar_);
}

// Serves both to open the editor and to bring an open one to the front. While abierta_ is set the
// loading is skipped, because activarEditor would reload the graph and throw away what the user
// typed.
void FrmAdmGraficos::mostrarVentana() {
    if (!abierta_) {
        // The caller is kept for cerrar. When the key is missing or holds a value of another type,
        // llamador_ is null and closing brings no window back.
        const ValorParametro* llamador = programa_.parametros.find(parametro::llamador);
        Ventana* const* v = llamador ? std::get_if<Ventana*>(llamador) : nullptr;
        llamador_ = v ? *v : nullptr;
        // Each opening starts from a freshly loaded editor, so nothing typed survives a
        // closed one, and the captions are those of the language now.
        const std::string& idioma = programa_.traduccion.idioma;
        cargarEditor(estado_, idioma);
        activarEditor(estado_, programa_.parametros, programa_.graficos, idioma);
        mostrarEstado();
        abierta_ = true;
    }
    show();
    raise();
    activateWindow();
    // The focus goes to the first field the core lists for the current type. It comes after
    // mostrarEstado has put that type's frame on top, and it relies on the field having a place in
    // marcosTipo.
    for (const CampoEditor& c : camposEditor())
        if (c.tipo == estado_.tipo) {
            campo(c.control)->setFocus();
            break;
        }
}

// The common way out of the menu, Cancel, Escape, the window's close button and a successful
// Accept. What was typed is not kept: the next opening loads the editor anew.
void FrmAdmGraficos::cerrar() {
    if (!abierta_) {
        hide();
        return;
    }
    // Cleared before the caller is shown, so a further close request takes the short branch above
    // and does not bring the caller up a second time.
    abierta_ = false;
    hide();
    if (llamador_) llamador_->mostrarVentana();
}

// QDialog calls this on Escape. Hiding through cerrar instead of the base method is what brings
// the caller back and clears abierta_.
void FrmAdmGraficos::reject() {
    cerrar();
}

void FrmAdmGraficos::closeEvent(QCloseEvent* e) {
    cerrar();
    e->accept();
}

// The checks read estado_ and not the widgets, so the fields are copied first. When
// aceptarConCajas gives false the window stays open with the texts as typed.
void FrmAdmGraficos::aceptar() {
    leerCampos();
    if (aceptarConCajas(estado_, programa_.graficos, programa_.evaluador, programa_.traduccion,
                        cajas_))
        cerrar();
}

// leerCampos saves the texts of the frame being left. setTipo keeps the texts of every frame, so
// going from one tab to another and back shows them again.
void FrmAdmGraficos::seleccionarTipo(char tipo) {
    leerCampos();
    setTipo(estado_, tipo);
    mostrarEstado();
}

void FrmAdmGraficos::elegirColorGrafico() {
    // The chooser opens on the colour the swatch shows; a cancel that leaves it there keeps
    // the window-text colour, which is no colour the chooser could hand back.
    const std::int32_t inicial = colorDibujo(estado_.color, nombreGrafico());
    // The chooser receives this variable by reference and leaves its choice in it. Its call stands
    // first in the condition, so the comparison sees the value after the dialog: a true result
    // stores the colour even when it equals the initial one, and a changed colour is stored
    // whatever the result.
    std::int32_t color = inicial;
    if (electorColor_(color, this) || color != inicial) estado_.color = color;
    mostrarColor();
}

// Reads the target field, lets insertarFuncion edit the text in characters and puts the result
// back in UTF-16 units. For the conics there is no target field and nothing happens.
void FrmAdmGraficos::insertar(int indice) {
    leerCampos();
    const std::optional<std::string_view> destino =
        campoInsercion(estado_.tipo, estado_.campoParametricoActivo);
    QLineEdit* c = destino ? campo(*destino) : nullptr;
    if (!c) return;
    const QString texto = c->text();
    const bool seleccion = c->hasSelectedText();
    // With a selection the caret may stand at either end of it, so the start is asked for
    // explicitly.
    const int inicio = seleccion ? c->selectionStart() : c->cursorPosition();
    const int largo = seleccion ? static_cast<int>(c->selectedText().size()) : 0;
    const std::size_t desde = aCaracteres(texto, inicio);
    // The length is the difference of two counts from the start of the text. With an emoji
    // selected after "a", inicio is 1 and largo 2: the counts are 1 and 2, so one character is
    // selected.
    const std::size_t cuantos = aCaracteres(texto, inicio + largo) - desde;
    const std::optional<Insercion> r =
        insertarFuncion(desdeQString(texto), desde, cuantos, indice, programa_.traduccion.idioma);
    if (!r) return;
    const QString nuevo = aQString(r->texto);
    c->setText(nuevo);
    // Must follow setText, which moves the caret to the end. The position counts characters of the
    // new text, hence the conversion on nuevo and not on the old text.
    c->setCursorPosition(aUnidades(nuevo, r->cursor));
    // Keeps the state equal to the widget, so that the next mostrarEstado finds no difference and
    // leaves the caret where it was put.
    estado_.fijarTexto(*destino, r->texto);
}

QLineEdit* FrmAdmGraficos::campo(std::string_view control) const {
    exigirNombre(controlEditor::todos, control, controlEditor::frmAdmGraficos);
    const auto it = campos_.find(control);
    return it == campos_.end() ? nullptr : it->second;
}

// Reads the text from the widget itself and not from estado_, so it tells what is on the screen. A
// listed control without a registered caption gives an empty string.
QString FrmAdmGraficos::leyendaMostrada(std::string_view control) const {
    exigirNombre(controlEditor::todos, control, controlEditor::frmAdmGraficos);
    const auto it = leyendas_.find(control);
    return it == leyendas_.end() ? QString() : it->second.leer();
}

// Decides whether a key press goes on to the field. Keys that carry no text, such as the arrows,
// leave the loop without a round and pass.
bool FrmAdmGraficos::admitirTecla(const QLineEdit& campo, const QKeyEvent& tecla) const {
    // Shortcuts (Ctrl+V, ...) pass; AltGr, which some systems report as Ctrl+Alt, types.
    const Qt::KeyboardModifiers m = tecla.modifiers();
    const bool ctrlAlt = (m & Qt::ControlModifier) && (m & Qt::AltModifier);
    if ((m & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && !ctrlAlt) return true;
    const std::string control = desdeQString(campo.objectName());
    // Each character judged on the text as the ones before it would leave it, the selection
    // they replace gone.
    const QString actual = campo.text();
    // Seleccion counts UTF-8 bytes while the widget counts UTF-16 units, so each part is converted
    // before it is measured. With "-7" selected in "ñ-7" the selection starts at unit 1 but at
    // byte 2, and is 2 bytes long.
    Seleccion seleccion;
    if (campo.hasSelectedText())
        seleccion = {desdeQString(actual.left(campo.selectionStart())).size(),
                     desdeQString(campo.selectedText()).size()};
    std::string texto = sinSeleccion(desdeQString(actual), seleccion);
    // One refused character discards the whole key press, the accepted ones before it included.
    // Each accepted character is added at the end, wherever the caret is, since the filter does
    // not look at the caret.
    for (const QChar ch : tecla.text()) {
        if (!teclaAdmitida(control, ch.unicode(), texto)) return false;
        texto += desdeQString(QString(ch));
    }
    return true;
}

// Sees the events of the numeric fields and of txtTx and txtTy. A refused key ends here with true;
// a focus event is noted and then passed on, so the field still receives it.
bool FrmAdmGraficos::eventFilter(QObject* objeto, QEvent* evento) {
    auto* c = qobject_cast<QLineEdit*>(objeto);
    if (c && evento->type() == QEvent::KeyPress &&
        !admitirTecla(*c, *static_cast<QKeyEvent*>(evento)))
        return true;  // discarded: it never reaches the field
    if (c && evento->type() == QEvent::FocusIn)
        enfocarCampo(estado_, desdeQString(c->objectName()));
    return QDialog::eventFilter(objeto, evento);
}

// Copies the fields of all the frames, hidden ones included, into the state. It must run before
// any action that ends in mostrarEstado without loading fresh texts.
void FrmAdmGraficos::leerCampos() {
    // A field left as it was shown keeps its bytes (a Latin-1 document's among them).
    for (const auto& [control, c] : campos_)
        estado_.fijarTexto(control, desdeQString(c->text(), estado_.texto(control)));
}

// Writes the whole state to the widgets and reads nothing back from what was typed. It can be
// called again at any time after construir.
void FrmAdmGraficos::mostrarEstado() {
    const bool agregar = seleccionHabilitada(estado_);
    setWindowTitle(
        aQString(tituloEditor(programa_.traduccion, estado_.modo == ModoEditor::agregar)));
    for (const auto& [control, texto] : estado_.leyendas) {
        const auto it = leyendas_.find(control);
        if (it != leyendas_.end()) it->second.fijar(aQString(texto));
    }
    // After the captions, which name the header box by its title.
    for (const orv::Leyenda& f : leyendasAccesiblesEditor()) {
        const auto it = leyendas_.find(std::string(f.control));
        // A language without a text here leaves the accessible name as it was.
        const auto texto = f.enIdioma(estado_.idiomaLeyendas);
        if (it != leyendas_.end() && texto) it->second.fijar(aQString(*texto));
    }

    {
        // Filling the list and selecting an entry would signal a change of index, and the handler
        // would read the old fields into the new state and call this method again. The block ends
        // with the braces, so the user's own choices are signalled.
        const QSignalBlocker bloqueo(cboNombre_);
        QStringList nombres;
        for (const std::string& n : estado_.nombres) nombres << aQString(n);
        QStringList listados;
        for (int i = 0; i < cboNombre_->count(); ++i) listados << cboNombre_->itemText(i);
        // Refilled just when the names differ.
        if (nombres != listados) {
            cboNombre_->clear();
            cboNombre_->addItems(nombres);
        }
        // A name that is not in the list gives -1, which shows no entry as selected.
        cboNombre_->setCurrentIndex(static_cast<int>(nombres.indexOf(aQString(estado_.nombre))));
        cboNombre_->setEnabled(agregar);
    }

    // A letter without a tab makes find return npos, which becomes -1 here, and the strip then
    // keeps its current tab.
    const int pestana = static_cast<int>(letrasPestanas_.find(estado_.tipo));
    {
        // Without this, moving to another tab from here would call seleccionarTipo, which reads
        // the fields over the state that is just being shown.
        const QSignalBlocker bloqueo(tabStrip_);
        if (pestana >= 0) tabStrip_->setCurrentIndex(pestana);
        tabStrip_->setEnabled(agregar);
        if (agregar)
            tabStrip_->setCursor(Qt::PointingHandCursor);
        else
            tabStrip_->unsetCursor();
    }
    if (const auto m = marcoDeTipo_.find(estado_.tipo); m != marcoDeTipo_.end())
        marcos_->setCurrentWidget(m->second);
    const QIcon icono = iconoCurva(std::string(1, estado_.tipo));
    // The label measures 32 by 32 in logical units; with a device pixel ratio of 2 the icon is
    // asked for 64 by 64 device pixels, so the picture stays sharp.
    imgTipo_->setPixmap(icono.pixmap(imgTipo_->size(), devicePixelRatioF()));

    // Only changed texts are set, so that the caret of an untouched field stays.
    for (const auto& [control, c] : campos_) {
        const QString texto = aQString(estado_.texto(control));
        if (c->text() != texto) c->setText(texto);
    }
    mostrarColor();
    // Greys out the whole menu for the conics, whose frames have no expression field to insert
    // into.
    mInsertarFuncion_->menuAction()->setEnabled(insercionHabilitada(estado_.tipo));
}

// The first byte of the selected name, or '\0' when the list is empty. colorDibujo takes it
// together with the stored colour.
char FrmAdmGraficos::nombreGrafico() const {
    return estado_.nombre.empty() ? '\0' : estado_.nombre.front();
}

// The swatch shows what colorDibujo makes of the stored colour, which may be the window-text value
// and not a colour of its own. The selector must spell the frame's object name as construir sets
// it, or the border would not appear.
void FrmAdmGraficos::mostrarColor() {
    const QColor color = aQColor(colorDibujo(estado_.color, nombreGrafico()));
    shpColor_->setStyleSheet(
        QStringLiteral("QFrame#shpColor { border: 3px solid %1; }").arg(color.name()));
}

}  // namespace orv
