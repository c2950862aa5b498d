#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built program into a fresh folder and checks that every file the desktop and
# the program need is where they look for it, and that the desktop's tools accept them.
set -euo pipefail
build=$1
raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT

DESTDIR="$raiz" cmake --install "$build" --prefix /usr >/dev/null
usr="$raiz/usr"
fallos=0
falta() { echo "missing: $1"; fallos=$((fallos + 1)); }
for f in bin/orv bin/orv-cli; do [ -x "$usr/$f" ] || falta "$f"; done
for f in share/applications/orv.desktop share/mime/packages/orv.xml \
         share/icons/hicolor/scalable/apps/orv.svg \
         share/icons/hicolor/scalable/mimetypes/application-x-orv.svg \
         share/orv/ayuda/ayuda_es.hlp share/orv/ayuda/ayuda_en.hlp \
         share/orv/iconos/orv.svg share/orv/iconos/application-x-orv.svg \
         share/doc/orv/examples/todos_los_tipos.orv share/doc/orv/README.md; do
    [ -s "$usr/$f" ] || falta "$f"
done

desktop-file-validate "$usr/share/applications/orv.desktop" || fallos=$((fallos + 1))
grep -qx 'Exec=orv %f' "$usr/share/applications/orv.desktop" || { echo "Exec"; fallos=$((fallos + 1)); }
update-mime-database "$usr/share/mime" >/dev/null
grep -q '^application/x-orv:\*\.orv$' "$usr/share/mime/globs" || { echo "glob"; fallos=$((fallos + 1)); }
grep -q 'Gráfico de funciones' "$usr/share/mime/application/x-orv.xml" || { echo "comment"; fallos=$((fallos + 1)); }

[ "$fallos" -eq 0 ] && echo "installed tree complete"
exit "$fallos"
