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
         share/orv/ayuda/es/contenido.md share/orv/ayuda/en/contenido.md \
         share/orv/ayuda/es/funciones.md share/orv/ayuda/en/funciones.md \
         share/orv/iconos/orv.svg share/orv/iconos/application-x-orv.svg \
         share/doc/orv/examples/todos_los_tipos.orv share/doc/orv/README.md; do
    [ -s "$usr/$f" ] || falta "$f"
done

# What a Debian user expects beside the program: manuals in both languages, the licence and
# changelog, AppStream metadata and the shell completion.
for f in share/man/man1/orv.1.gz share/man/man1/orv-cli.1.gz share/man/es/man1/orv.1.gz \
         share/man/es/man1/orv-cli.1.gz share/doc/orv/copyright share/doc/orv/changelog.gz \
         share/metainfo/org.example.orv.metainfo.xml share/bash-completion/completions/orv-cli; do
    [ -s "$usr/$f" ] || falta "$f"
done
for pagina in "$usr"/share/man/man1/*.1.gz "$usr"/share/man/es/man1/*.1.gz; do
    avisos=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$pagina" 2>&1 >/dev/null)
    [ -z "$avisos" ] || { echo "$pagina: $avisos"; fallos=$((fallos + 1)); }
    zcat "$pagina" | grep -q '@VERSION@' && { echo "$pagina: version not filled in"; fallos=$((fallos + 1)); }
done
appstreamcli validate --no-net --pedantic "$usr/share/metainfo/org.example.orv.metainfo.xml" >/dev/null ||
    { echo "metainfo"; fallos=$((fallos + 1)); }
grep -q '^Keywords\[es\]=' "$usr/share/applications/orv.desktop" || { echo "Keywords"; fallos=$((fallos + 1)); }
grep -q '^Categories=.*Science;' "$usr/share/applications/orv.desktop" || { echo "Categories"; fallos=$((fallos + 1)); }
# Every help topic of the sources is installed.
datos="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../data" && pwd)"
for tema in "$datos"/ayuda/*/*.md; do
    relativa=${tema#"$datos"/}
    [ -s "$usr/share/orv/$relativa" ] || falta "share/orv/$relativa"
done

desktop-file-validate "$usr/share/applications/orv.desktop" || fallos=$((fallos + 1))
grep -qx 'Exec=orv %f' "$usr/share/applications/orv.desktop" || { echo "Exec"; fallos=$((fallos + 1)); }
update-mime-database "$usr/share/mime" >/dev/null
grep -q '^application/x-orv:\*\.orv$' "$usr/share/mime/globs" || { echo "glob"; fallos=$((fallos + 1)); }
grep -q 'Gráfico de funciones' "$usr/share/mime/application/x-orv.xml" || { echo "comment"; fallos=$((fallos + 1)); }

[ "$fallos" -eq 0 ] && echo "installed tree complete"
exit "$fallos"
