#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layer check on small trees of its own: each case is a tree of one include (file and the
# line it holds), whether the check must accept it, and the words its complaint must hold.
set -euo pipefail
check=$1
raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
fallos=0

caso() { # name file line accepted(0/1) expected-words
    local nombre=$1 archivo=$2 linea=$3 aceptado=$4 palabras=$5 arbol="$raiz/$1" salida rc
    mkdir -p "$arbol/base" "$(dirname "$arbol/$archivo")"
    echo '#include <string>' >"$arbol/base/texto.h"
    echo '#include "base/texto.h"' >"$arbol/base/texto.cpp"
    printf '%s\n' "$linea" >"$arbol/$archivo"
    rc=0
    salida=$("$check" "$arbol" 2>&1) || rc=$?
    if [ "$aceptado" = 1 ] && [ "$rc" != 0 ]; then
        echo "$nombre: refused a sound tree: $salida"
        fallos=$((fallos + 1))
    elif [ "$aceptado" = 0 ] && [ "$rc" = 0 ]; then
        echo "$nombre: accepted a faulty tree"
        fallos=$((fallos + 1))
    elif [ -n "$palabras" ] && ! grep -qF "$palabras" <<<"$salida"; then
        echo "$nombre: the complaint does not say \"$palabras\": $salida"
        fallos=$((fallos + 1))
    fi
}

caso qt_en_qt           platform/qt/png.cpp        '#include <QImage>'                1 ''
caso qt_en_ventana      ui/plot/qt/frm_grafico.cpp '#include <QWidget>'               1 ''
caso qt_en_app          app/main.cpp               '#include <QApplication>'          1 ''
caso qt_en_motor        engine/lote.cpp            '#include <QString>'               0 'engine/lote.cpp includes <QString>'
caso qt_modulo_nucleo   ui/plot/nucleo.h           '#include <QtCore/QFile>'          0 'Qt header outside a qt/ folder'
caso qt_en_cli          cli/orden.cpp              '#  include <QImage>'              0 'cli/orden.cpp includes <QImage>'
caso nucleo_a_qt        ui/plot/nucleo.cpp         '#include "platform/qt/png.h"'     0 'Qt side in a core: ui/plot/nucleo.cpp includes platform/qt/png.h'
caso plataforma_a_qt    platform/superficie.h      '#include "platform/qt/png.h"'     0 'upward'
caso archivos_a_qt      files/texto.cpp            '#include "platform/qt/png.h"'     0 'Qt side in a core'
caso cli_a_qt           cli/orden.cpp              '#include "platform/qt/png.h"'     1 ''
caso ventana_a_qt       ui/plot/qt/frm.cpp         '#include "platform/qt/png.h"'     1 ''
caso qt_a_nucleo        platform/qt/png.cpp        '#include "ui/plot/nucleo.h"'      0 'upward'
caso qt_a_motor         platform/qt/png.cpp        '#include "engine/lote.h"'         0 'upward'
caso qt_a_i18n          platform/qt/cajas.cpp      '#include "i18n/cajas.h"'          1 ''
caso nucleo_a_interfaz  ui/plot/nucleo.cpp         '#include "platform/superficie.h"' 1 ''

[ "$fallos" = 0 ] || { echo "$fallos case(s) failed"; exit 1; }
