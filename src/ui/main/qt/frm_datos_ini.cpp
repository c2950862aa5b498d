// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/qt/frm_datos_ini.h"

#include "platform/qt/campo_una_linea.h"
#include "platform/qt/desplegable_accesible.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "base/nombres.h"
#include "platform/qt/fuentes.h"
#include "platform/qt/iconos.h"
#include "platform/qt/leyenda_qt.h"
#include "platform/qt/tamano_inicial.h"
#include "platform/qt/texto_qt.h"
#include "ui/main/controles_principal.h"
#include "ui/main/textos_principal.h"

namespace orv {

namespace {

// The field's selection as bytes of the UTF-8 text the core holds.
Seleccion seleccionDe(const QLineEdit& campo) {
    // Qt counts positions in UTF-16 units and the core in bytes, so both numbers are measured on
    // converted text. With no selection the default Seleccion goes back, the same value
    // aceptaTecla takes when a caller passes none.
    if (!campo.hasSelectedText()) return {};
    const QString t = campo.text();
    // In "ñ12" with "12" selected, selectionStart() is 1, but the text to its left takes two bytes
    // in UTF-8, so the result is {2, 2}.
    return {desdeQString(t.left(campo.selectionStart())).size(),
            desdeQString(campo.selectedText()).size()};
}

}  // namespace

// The core gets this object twice, as the VentanasPrincipal it gives orders to and as the Ventana
// behind llamador. User events travel from the widgets to nucleo_ inside hacer, and refrescar
// carries the core's state back to the widgets. Construction builds the widgets without captions
// or values; these arrive with the first refrescar, from cargar or mostrarVentana.
FrmDatosIni::FrmDatosIni(Programa& programa, CajasQt& cajas, DialogoArchivo& dialogo)
    : programa_(programa), cajas_(cajas), nucleo_(programa, cajas, dialogo, *this, this) {
    construir();
    construirMenus();
}

FrmDatosIni::~FrmDatosIni() = default;

// The pointers are stored and not owned, so both windows must outlive any use of the buttons and
// menus that lead to them.
void FrmDatosIni::fijarVentanas(Ventana* grafico, Ventana* editor) {
    grafico_ = grafico;
    editor_ = editor;
}

// Creates the widgets, files them by name and connects their signals to the core. Handlers for
// signals that refrescar can also set off test refrescando_ first, so that showing a value is not
// taken for an edit.
void FrmDatosIni::construir() {
    auto* central = new QWidget(this);
    central->setFont(fuenteMonoespaciada());
    auto* raiz = new QHBoxLayout(central);

    auto nuevoControl = [this](QWidget* w, std::string_view nombre) {
        w->setObjectName(aQString(nombre));
        controles_[std::string(nombre)] = w;
        return w;
    };

    // Range, scale, quality and the proportional box on the left.
    auto* izquierda = new QVBoxLayout;
    auto* rango =
        static_cast<QGroupBox*>(nuevoControl(new QGroupBox(central), controlPrincipal::fraRango));
    auto* escala =
        static_cast<QGroupBox*>(nuevoControl(new QGroupBox(central), controlPrincipal::fraEscala));
    auto* gridRango = new QGridLayout(rango);
    auto* gridEscala = new QGridLayout(escala);
    int filaRango = 0, filaEscala = 0;
    // One loop fills both groups, each with its own row counter. After the four range fields
    // filaRango stands at 4, and the angle unit takes that row further down.
    for (const DatosCampo& d : camposPrincipal()) {
        const bool esEscala =
            d.campo == CampoPrincipal::txtEscalaX || d.campo == CampoPrincipal::txtEscalaY;
        QWidget* marco = esEscala ? static_cast<QWidget*>(escala) : rango;
        auto* etiqueta = new QLabel(marco);
        nuevoControl(etiqueta, d.etiqueta);
        auto* campo = new QLineEdit(marco);
        const std::string nombre(d.control);
        campo->setObjectName(aQString(nombre));
        hacerCampoDeUnaLinea(campo);
        campo->setMaxLength(64);
        // The filter lets eventFilter see a key before the field does, which the numeric check and
        // the undo keys depend on.
        campo->installEventFilter(this);
        // The buddy link makes the mnemonic in the label's caption move the focus to this field.
        etiqueta->setBuddy(campo);
        campos_[nombre] = campo;
        controles_[nombre] = campo;
        // The handler outlives the loop, so it captures a copy of the enum value and not the
        // loop's reference d.
        const CampoPrincipal c = d.campo;
        connect(campo, &QLineEdit::textChanged, this, [this, c](const QString& s) {
            // textChanged also fires when refrescar calls setText; without the test the core would
            // receive its own text back as if the user had typed it.
            if (!refrescando_) hacer([&] { nucleo_.fijarTexto(c, desdeQString(s)); });
        });
        // What was typed becomes one step of the history when the field is left.
        connect(campo, &QLineEdit::editingFinished, this, [this] {
            if (!refrescando_) hacer([&] { nucleo_.dejarCampo(); });
        });
        QGridLayout* grid = esEscala ? gridEscala : gridRango;
        int& fila = esEscala ? filaEscala : filaRango;
        grid->addWidget(etiqueta, fila, 0);
        grid->addWidget(campo, fila, 1);
        ++fila;
    }
    // The angle unit below the range it is read with.
    auto* etiquetaAngulos = new QLabel(rango);
    nuevoControl(etiquetaAngulos, controlPrincipal::LblAngulos);
    auto* filaAngulos = new QHBoxLayout;
    for (std::string_view nombre : {controlPrincipal::optGrados, controlPrincipal::optRadianes}) {
        // Both options have rango as parent, and Qt makes radio buttons with a common parent
        // exclude each other, so no button group is needed.
        auto* opcion = static_cast<QRadioButton*>(nuevoControl(new QRadioButton(rango), nombre));
        const UnidadAngulo unidad =
            nombre == controlPrincipal::optRadianes ? UnidadAngulo::radianes : UnidadAngulo::grados;
        connect(opcion, &QRadioButton::toggled, this, [this, unidad](bool elegida) {
            // Choosing one option sends toggled twice, false from the option left and true from
            // the one taken. Acting on true alone tells the core once.
            if (elegida && !refrescando_) hacer([&] { nucleo_.fijarAngulos(unidad); });
        });
        filaAngulos->addWidget(opcion);
    }
    filaAngulos->addStretch(1);
    gridRango->addWidget(etiquetaAngulos, filaRango, 0);
    gridRango->addLayout(filaAngulos, filaRango, 1);
    ++filaRango;

    auto* calidad =
        static_cast<QGroupBox*>(nuevoControl(new QGroupBox(central), controlPrincipal::fraCalidad));
    auto* filaCalidad = new QHBoxLayout(calidad);
    slider_ = static_cast<QSlider*>(
        nuevoControl(new QSlider(Qt::Horizontal, calidad), controlPrincipal::Slider1));
    // The range is set before valueChanged is connected. Qt starts a slider at 0, so a minimum of
    // 1 moves the value to 1, and that move must not reach the core as a quality chosen by the
    // user.
    slider_->setRange(1, 100);
    slider_->setSingleStep(1);
    slider_->setPageStep(10);
    slider_->setTickInterval(5);
    slider_->setTickPosition(QSlider::TicksBelow);
    ctDef_ = static_cast<QLabel*>(nuevoControl(new QLabel(calidad), controlPrincipal::ctDef));
    ctDef_->setMinimumWidth(48);
    filaCalidad->addWidget(slider_, 1);
    filaCalidad->addWidget(ctDef_);
    // During a drag each new value goes to the core at once, so the caption in ctDef can follow,
    // while the history step waits for sliderReleased. Dragging from 50 to 70 may bring twenty
    // values and still be one step.
    connect(slider_, &QSlider::valueChanged, this, [this](int v) {
        if (refrescando_) return;
        hacer([&] {
            nucleo_.actualizarCalidad(v);
            // A drag is one step when the slider is let go; a key moves it one step at once.
            if (!slider_->isSliderDown()) nucleo_.dejarCampo();
        });
    });
    connect(slider_, &QSlider::sliderReleased, this,
            [this] { hacer([&] { nucleo_.dejarCampo(); }); });
    proporcional_ = static_cast<QCheckBox*>(
        nuevoControl(new QCheckBox(central), controlPrincipal::chkProporcional));
    connect(proporcional_, &QCheckBox::toggled, this, [this](bool v) {
        if (!refrescando_) hacer([&] { nucleo_.actProporcional(v); });
    });
    izquierda->addWidget(rango);
    izquierda->addWidget(escala);
    izquierda->addWidget(calidad);
    izquierda->addWidget(proporcional_);
    izquierda->addStretch(1);

    // The graph list and its buttons on the right.
    auto* graficos = static_cast<QGroupBox*>(
        nuevoControl(new QGroupBox(central), controlPrincipal::fraGraficos));
    auto* columna = new QVBoxLayout(graficos);
    lista_ = static_cast<QListWidget*>(
        nuevoControl(new QListWidget(graficos), controlPrincipal::listaG));
    // Several rows can be selected at a time, which is why the core takes a list of keys and a
    // separate current row.
    lista_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lista_->setIconSize(QSize(20, 20));
    lista_->setMinimumWidth(320);
    lista_->installEventFilter(this);
    // Keys arrive at the list but mouse events at its viewport, so both need the filter for
    // entradaLista_ to be set in either case.
    lista_->viewport()->installEventFilter(this);
    connect(lista_, &QListWidget::itemSelectionChanged, this, [this] { seleccionCambiada(); });
    // The current row can move while the selection stays the same, for example with Ctrl and an
    // arrow key, so itemSelectionChanged alone would leave the core with an old current row.
    connect(lista_, &QListWidget::currentItemChanged, this, [this] { seleccionCambiada(); });
    connect(lista_, &QListWidget::itemDoubleClicked, this,
            [this] { hacer([&] { nucleo_.modificarSeleccionado(); }); });
    columna->addWidget(lista_, 1);
    auto* botones = new QHBoxLayout;
    for (std::string_view nombre : {controlPrincipal::CmdAgregar, controlPrincipal::CmdModificar,
                                    controlPrincipal::CmdBorrar}) {
        auto* b = static_cast<QPushButton*>(nuevoControl(new QPushButton(graficos), nombre));
        // "Borrar" asks first; a screen reader's Press is answered before the question.
        anunciarPulsacionDiferida(*b);
        botones->addWidget(b);
    }
    columna->addLayout(botones);
    auto* graficar = static_cast<QPushButton*>(
        nuevoControl(new QPushButton(central), controlPrincipal::CmdGraficarLista));
    graficar->setDefault(true);
    anunciarPulsacionDiferida(*graficar);
    columna->addWidget(graficar);
    connect(static_cast<QPushButton*>(control(controlPrincipal::CmdAgregar)), &QPushButton::clicked,
            this, [this] { hacer([&] { nucleo_.agregarGrafico(); }); });
    connect(static_cast<QPushButton*>(control(controlPrincipal::CmdModificar)),
            &QPushButton::clicked, this,
            [this] { hacer([&] { nucleo_.modificarSeleccionado(); }); });
    connect(static_cast<QPushButton*>(control(controlPrincipal::CmdBorrar)), &QPushButton::clicked,
            this, [this] { hacer([&] { nucleo_.borrarSeleccionados(); }); });
    connect(graficar, &QPushButton::clicked, this, [this] { hacer([&] { nucleo_.graficar(); }); });

    raiz->addLayout(izquierda);
    raiz->addWidget(graficos, 1);
    // On a small screen with a large scale factor (1366x768 at 2) the controls need more room
    // than there is: there, and only there, they scroll.
    const QSize cabe = espacioEnPantalla(*this);
    const QSize necesita =
        central->minimumSizeHint() + QSize(0, menuBar()->sizeHint().height());
    if (necesita.width() > cabe.width() || necesita.height() > cabe.height()) {
        desplazable_ = new QScrollArea(this);
        desplazable_->setObjectName(QStringLiteral("desplazamientoPrincipal"));
        desplazable_->setFrameShape(QFrame::NoFrame);
        // The content still grows with the window when there is room; the scroll bars appear when
        // it is smaller than the content's minimum.
        desplazable_->setWidgetResizable(true);
        desplazable_->setWidget(central);
        setCentralWidget(desplazable_);
    } else {
        setCentralWidget(central);
    }

    // Tab order follows the layout: range, scales, quality, proportional, list, buttons.
    QWidget* anterior = nullptr;
    for (std::string_view n :
         {controlPrincipal::txtRanXi, controlPrincipal::txtRanXf, controlPrincipal::txtRanYi,
          controlPrincipal::txtRanYf, controlPrincipal::optGrados, controlPrincipal::optRadianes,
          controlPrincipal::txtEscalaX, controlPrincipal::txtEscalaY, controlPrincipal::Slider1,
          controlPrincipal::chkProporcional, controlPrincipal::listaG, controlPrincipal::CmdAgregar,
          controlPrincipal::CmdModificar, controlPrincipal::CmdBorrar,
          controlPrincipal::CmdGraficarLista}) {
        // Each call places w right after the previous control, so the fifteen names must be walked
        // in order. Left to itself, Qt would follow the order of creation, and the angle options,
        // created after the loop over the fields, would come after the scales.
        QWidget* w = control(n);
        if (anterior) setTabOrder(anterior, w);
        anterior = w;
    }
    fijarTamanoInicial(*this, QSize(780, 480));
}

// Turns the table menuPrincipal() into menus and actions with empty texts, files them in acciones_
// for refrescar to caption and enable, and then connects them by name.
void FrmDatosIni::construirMenus() {
    std::map<std::string, QMenu*> menus;
    for (const ElementoMenu& e : menuPrincipal()) {
        const std::string nombre(e.nombre);
        if (e.padre.empty()) {
            QMenu* m = menuBar()->addMenu(QString());
            m->setObjectName(aQString(nombre));
            menus[nombre] = m;
            // A menu's own action is filed too, so menu titles receive caption and enabled state
            // in the same loop as the items.
            acciones_[nombre] = m->menuAction();
            continue;
        }
        // A parent must stand before its children in the table: operator[] would insert a null
        // pointer for a menu not created yet, and the next lines use it.
        QMenu* padre = menus[std::string(e.padre)];
        if (e.separador) {
            padre->addSeparator();
            continue;
        }
        // A submenu is recognised by this name alone. Another one in the table would need its own
        // case here, or it would become a plain item and its children would find no menu.
        if (nombre == controlPrincipal::mLenguaje) {
            QMenu* m = padre->addMenu(QString());
            m->setObjectName(aQString(nombre));
            menus[nombre] = m;
            acciones_[nombre] = m->menuAction();
            continue;
        }
        QAction* a = padre->addAction(QString());
        a->setObjectName(aQString(nombre));
        // Qt shows the first sequence of the list beside the item, and both trigger it. For undo
        // and redo, eventFilter reads the same list.
        if (!e.otroAtajo.empty())
            a->setShortcuts({QKeySequence(aQString(e.atajo)), QKeySequence(aQString(e.otroAtajo))});
        else if (!e.atajo.empty())
            a->setShortcut(QKeySequence(aQString(e.atajo)));
        acciones_[nombre] = a;
    }
    auto conectar = [this](std::string_view nombre, void (NucleoPrincipal::*f)()) {
        connect(accion(nombre), &QAction::triggered, this,
                [this, f] { hacer([&] { (nucleo_.*f)(); }); });
    };
    // Items that open a file dialog or ask before discarding work run once the trigger has
    // returned: a screen reader's Press on the item is answered then, not when the box closes.
    auto conectarDiferido = [this](std::string_view nombre, void (NucleoPrincipal::*f)()) {
        connect(accion(nombre), &QAction::triggered, this, [this, f] {
            // With this as the context object, Qt drops the queued call if the window is destroyed
            // before the event loop reaches it.
            QMetaObject::invokeMethod(
                this, [this, f] { hacer([&] { (nucleo_.*f)(); }); }, Qt::QueuedConnection);
        });
    };
    // A checkable item acts on its change of state, which a click and an assistive
    // technology's "Toggle" (no click) both make; the refresh that shows the core's state
    // afterwards is no change of the user's.
    auto conectarMarcable = [this](std::string_view nombre, void (NucleoPrincipal::*f)()) {
        QAction* a = accion(nombre);
        a->setCheckable(true);
        // The handler needs its own string, since it runs long after the view passed as nombre may
        // have ended.
        const std::string n(nombre);
        connect(a, &QAction::toggled, this, [this, f, n](bool marcado) {
            // Qt has already flipped the item when this runs, while the core still holds the old
            // state. Clicking the checked mEspanol gives marcado false against true in the core,
            // so mEspanol runs and the next refresh puts the mark back. When both agree there is
            // nothing to do.
            if (refrescando_ || marcado == nucleo_.marcado(n)) return;
            hacer([&] { (nucleo_.*f)(); });
        });
    };
    conectarDiferido(controlPrincipal::mNuevo, &NucleoPrincipal::mNuevo);
    conectarDiferido(controlPrincipal::mAbrir, &NucleoPrincipal::mAbrir);
    conectarDiferido(controlPrincipal::mGuardar, &NucleoPrincipal::mGuardar);
    conectarDiferido(controlPrincipal::mGuardarComo, &NucleoPrincipal::mGuardarComo);
    conectarDiferido(controlPrincipal::mSalir, &NucleoPrincipal::mSalir);
    conectarMarcable(controlPrincipal::mEspanol, &NucleoPrincipal::mEspanol);
    conectarMarcable(controlPrincipal::mEnglish, &NucleoPrincipal::mEnglish);
    conectarMarcable(controlPrincipal::mConfirmarBorrado, &NucleoPrincipal::mConfirmarBorrado);
    conectarMarcable(controlPrincipal::mNumerosEjes, &NucleoPrincipal::mNumerosEjes);
    conectarMarcable(controlPrincipal::mCuadricula, &NucleoPrincipal::mCuadricula);
    conectarMarcable(controlPrincipal::mLeyenda, &NucleoPrincipal::mLeyenda);
    conectarMarcable(controlPrincipal::mCuadriculaLineas, &NucleoPrincipal::mCuadriculaLineas);
    conectarMarcable(controlPrincipal::mCuadriculaPuntos, &NucleoPrincipal::mCuadriculaPuntos);
    conectar(controlPrincipal::mDeshacer, &NucleoPrincipal::mDeshacer);
    conectar(controlPrincipal::mRehacer, &NucleoPrincipal::mRehacer);
    conectar(controlPrincipal::mTemasDeAyuda, &NucleoPrincipal::mTemasDeAyuda);
    conectar(controlPrincipal::mComoConseguirEstePrograma,
             &NucleoPrincipal::mComoConseguirEstePrograma);
    conectar(controlPrincipal::mAcercaDeOrv, &NucleoPrincipal::mAcercaDeOrv);
}

// Loads the start state and brings the widgets up to date without showing the window;
// mostrarVentana does that and calls activar again.
void FrmDatosIni::cargar(const std::string& lineaOrdenes) {
    nucleo_.cargar(lineaOrdenes);
    nucleo_.activar();
    refrescar();
}

// The widgets are refreshed before show(), so the window does not appear with the language, title
// or list it had when it was hidden.
void FrmDatosIni::mostrarVentana() {
    nucleo_.activar();
    refrescar();
    // The first time in the middle of the screen, whatever box stood there before (a start
    // document that failed); afterwards where it was when another window took its place,
    // where the window manager might put it elsewhere.
    if (!posicion_)
        centrarEnPantalla(this, false);
    else
        move(*posicion_);
    show();
    // Storing the position here makes posicion_ non-empty, so later calls take the move() branch
    // instead of centring again.
    posicion_ = pos();
    raise();
    activateWindow();
}

// The position is read before hiding, because the user may have moved the window since it was
// shown.
void FrmDatosIni::ocultarPorOtra() {
    posicion_ = pos();
    hide();
}

void FrmDatosIni::mostrarGrafico() {
    ocultarPorOtra();
    if (grafico_) grafico_->mostrarVentana();
}

// The test comes before hiding: without an editor the main window stays on screen.
void FrmDatosIni::mostrarEditor() {
    if (!editor_) return;
    ocultarPorOtra();
    editor_->mostrarVentana();
}

// exit() only asks the event loop to stop, and the code after it still runs. The flag tells a
// closeEvent arriving meanwhile, or the one this call came from, to accept without asking again.
void FrmDatosIni::terminar() {
    terminando_ = true;
    QApplication::exit(0);
}

// The flag is tested twice on purpose. mSalir may put its question and, if the program is to end,
// reaches terminar, which sets terminando_ before mSalir returns; the second test reads that
// answer. When the end is already under way the question is skipped.
void FrmDatosIni::closeEvent(QCloseEvent* e) {
    if (!terminando_) nucleo_.mSalir();
    // A cancelled question about unsaved graphs keeps the program running.
    if (terminando_)
        e->accept();
    else
        e->ignore();
}

// Serves the value fields, the list and the list's viewport. Returning true swallows the event
// before the widget sees it; whatever is not swallowed goes on to QMainWindow.
bool FrmDatosIni::eventFilter(QObject* objeto, QEvent* evento) {
    // The mouse and the keys move the list's current row with its selection; whatever else
    // selects (a screen reader's Toggle, voice control) leaves it behind, which these events
    // tell apart until the event loop next turns.
    if ((objeto == lista_ || objeto == lista_->viewport()) &&
        (evento->type() == QEvent::MouseButtonPress ||
         evento->type() == QEvent::MouseButtonRelease ||
         evento->type() == QEvent::MouseButtonDblClick || evento->type() == QEvent::KeyPress)) {
        entradaLista_ = true;
        // A zero timer fires after the current event is done, so the selection signals that a
        // click or key sends meanwhile still find the flag set in seleccionCambiada.
        QTimer::singleShot(0, this, [this] { entradaLista_ = false; });
    }
    // Undo and redo are the document's, also from inside a field (whose own undo would take
    // the keys): what was typed there is recorded first and undone as one step.
    if (evento->type() == QEvent::ShortcutOverride) {
        // Qt sends this event first so that the focused widget can claim a key for itself.
        // Swallowing it keeps a field from claiming the undo and redo keys, and they go on to the
        // menu items' shortcuts.
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        for (std::string_view n : {controlPrincipal::mDeshacer, controlPrincipal::mRehacer})
            if (QAction* a = accion(n))
                for (const QKeySequence& k : a->shortcuts())
                    if (k == QKeySequence(tecla->keyCombination())) return true;
    }
    if (evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const QString t = tecla->text();
        // Backspace, Enter, arrows and Ctrl combinations give no text or a control character, so
        // they pass unfiltered. Pasted text does not come this way either: it enters through
        // fijarTexto, and graficar checks it.
        if (t.size() == 1 && t[0].isPrint()) {
            for (const DatosCampo& d : camposPrincipal()) {
                if (objeto->objectName() != aQString(d.control)) continue;
                const auto* campo = qobject_cast<const QLineEdit*>(objeto);
                const Seleccion s = campo ? seleccionDe(*campo) : Seleccion{};
                // A "-" typed in a scale field is refused by the core, and returning true discards
                // it, so the field's text does not change and no textChanged follows.
                if (!nucleo_.aceptaTecla(d.campo, t[0].unicode(), s)) return true;
            }
        }
    }
    return QMainWindow::eventFilter(objeto, evento);
}

// Collects the list's selection and current row and hands both to the core. It serves two signals,
// so one click can bring it here twice, each time with the complete state.
void FrmDatosIni::seleccionCambiada() {
    if (refrescando_) return;
    // One row selected from outside the mouse and the keys becomes the current row too, as a
    // click makes it, so that Edit and Remove act on it.
    if (!entradaLista_) {
        const QList<QListWidgetItem*> elegidas = lista_->selectedItems();
        if (elegidas.size() == 1 && lista_->currentItem() != elegidas.front()) {
            // The blocker keeps currentItemChanged from calling this method again from within, and
            // NoUpdate moves the current row without touching the selection just read.
            const QSignalBlocker quieta(lista_);
            lista_->setCurrentItem(elegidas.front(), QItemSelectionModel::NoUpdate);
        }
    }
    // Walking the rows from top to bottom gives the keys in list order, as fijarSeleccion expects:
    // clicking c and then a still yields a, c. The keys are letters from "a" to "z", so the
    // Latin-1 conversion loses nothing.
    std::vector<char> elegidos;
    for (int i = 0; i < lista_->count(); ++i) {
        QListWidgetItem* item = lista_->item(i);
        if (item->isSelected()) elegidos.push_back(item->data(Qt::UserRole).toChar().toLatin1());
    }
    std::optional<char> actual;
    // The current row may be unselected, and there may be none, for instance in an empty list;
    // actual then stays empty.
    if (QListWidgetItem* item = lista_->currentItem())
        actual = item->data(Qt::UserRole).toChar().toLatin1();
    hacer([&] { nucleo_.fijarSeleccion(std::move(elegidos), actual); });
}

// The list of names covers menu items as well as widgets, so a known name without a widget gives
// null. Callers that use the result directly must pass a name registered by construir.
QWidget* FrmDatosIni::control(std::string_view nombre) const {
    exigirNombre(controlPrincipal::todos, nombre, controlPrincipal::frmDatosIni);
    const auto it = controles_.find(nombre);
    return it == controles_.end() ? nullptr : it->second;
}

// The counterpart of control() for menus. The connecting code in construirMenus uses the result
// unchecked, so the names it connects must be in menuPrincipal().
QAction* FrmDatosIni::accion(std::string_view nombre) const {
    exigirNombre(controlPrincipal::todos, nombre, controlPrincipal::frmDatosIni);
    const auto it = acciones_.find(nombre);
    return it == acciones_.end() ? nullptr : it->second;
}

// Copies the core's state to the widgets, in that direction only. refrescando_ stays set from the
// first line to the last, because setText, setChecked, setValue and the list changes send the same
// signals as the user; a new step belongs between those two lines.
void FrmDatosIni::refrescar() {
    refrescando_ = true;
    cajas_.traduccionesQt().aplicar(programa_.traduccion.idioma);
    aplicarLeyenda(*this, aQString(nucleo_.titulo()));
    lista_->setAccessibleName(aQString(programa_.traduccion.traducir("Lista de gráficos")));
    menuBar()->setAccessibleName(aQString(programa_.traduccion.traducir("Barra de menús")));
    if (desplazable_) desplazable_->setAccessibleName(windowTitle());
    for (const DatosCampo& d : camposPrincipal()) {
        QLineEdit* campo = campos_[std::string(d.control)];
        const QString t = aQString(nucleo_.texto(d.campo));
        // setText moves the cursor to the end and drops the selection, so it is skipped when the
        // text already matches. Otherwise a refresh after typing 5 between the digits of "12"
        // would throw the cursor behind the 2.
        if (campo->text() != t) campo->setText(t);
    }
    for (auto& [nombre, w] : controles_) {
        const std::string_view c = nucleo_.caption(nombre);
        // An empty caption means the control has none in the core's list, and its text is left
        // alone. The window itself is skipped because its title comes from titulo().
        if (!c.empty() && w != this) aplicarLeyenda(*w, aQString(c));
        w->setEnabled(nucleo_.habilitado(nombre));
    }
    for (auto& [nombre, a] : acciones_) {
        const std::string_view c = nucleo_.caption(nombre);
        if (!c.empty()) aplicarLeyenda(*a, aQString(c));
        a->setEnabled(nucleo_.habilitado(nombre));
        // This also undoes a flip that Qt made on a click but the core did not adopt, so the mark
        // shows the core's state.
        if (a->isCheckable()) a->setChecked(nucleo_.marcado(nombre));
    }
    if (slider_->value() != nucleo_.calidad()) slider_->setValue(nucleo_.calidad());
    ctDef_->setText(aQString(nucleo_.textoCalidad()));
    proporcional_->setChecked(nucleo_.proporcional());
    // Qt refuses to uncheck the chosen button of an exclusive pair, so a false sent to it has no
    // effect. The true sent to the other one switches both, and the result is right in either
    // order.
    for (std::string_view n : {controlPrincipal::optGrados, controlPrincipal::optRadianes})
        static_cast<QRadioButton*>(control(n))->setChecked(nucleo_.marcado(n));

    // The list, rebuilt only when its rows changed, keeping the selection the core knows.
    std::vector<FilaGrafico> mostradas;
    // The shown rows are read back into FilaGrafico values so that one comparison covers key, icon
    // letter and text. Clearing the list for nothing would lose its current row and scroll
    // position.
    for (int i = 0; i < lista_->count(); ++i) {
        QListWidgetItem* item = lista_->item(i);
        mostradas.push_back({item->data(Qt::UserRole).toChar().toLatin1(),
                             item->data(Qt::UserRole + 1).toChar().toLatin1(),
                             desdeQString(item->text())});
    }
    if (mostradas != nucleo_.filas()) {
        lista_->clear();
        for (const FilaGrafico& f : nucleo_.filas()) {
            auto* item =
                new QListWidgetItem(iconoCurva(std::string(1, f.icono)), aQString(f.texto));
            // The key and the type letter are stored in the item because the picture and the text
            // do not give them back; seleccionCambiada and the comparison above read them from
            // these roles.
            item->setData(Qt::UserRole, QChar(f.nombre));
            item->setData(Qt::UserRole + 1, QChar(f.icono));
            lista_->addItem(item);
        }
    }
    for (int i = 0; i < lista_->count(); ++i) {
        QListWidgetItem* item = lista_->item(i);
        const char n = item->data(Qt::UserRole).toChar().toLatin1();
        const auto& sel = nucleo_.seleccionados();
        // Rows missing from the core's selection are deselected explicitly. With rows a, b, c and
        // only b held by the core, a and c receive false.
        item->setSelected(std::find(sel.begin(), sel.end(), n) != sel.end());
    }
    refrescando_ = false;
}

}  // namespace orv
