#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives orv-cli's bash completion as bash would for a few command lines: the commands and
# options come from the program's own help, documents and pictures from the folder.
set -uo pipefail
cli=$1
script=$2
source /usr/share/bash-completion/bash_completion
source "$script"

carpeta=$(mktemp -d)
trap 'rm -rf "$carpeta"' EXIT
cd "$carpeta" || exit 1
touch a.orv b.png c.svg d.txt

fallos=0
# completar EXPECTED WORD... : the words of the line, the last one being completed.
completar() {
    local esperado=$1
    shift
    COMP_WORDS=("$cli" "$@")
    COMP_CWORD=$(($# ))
    COMP_LINE="${COMP_WORDS[*]}"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _orv_cli
    local obtenido=""
    [ ${#COMPREPLY[@]} -eq 0 ] || obtenido=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')
    if [ "$obtenido" != "$esperado" ]; then
        echo "completing '$*': got '$obtenido', expected '$esperado'"
        fallos=$((fallos + 1))
    fi
}

completar "render " ren
completar "check code " c
completar "--help --version " --
completar "--size " render a.orv --si
completar "a.orv " render ""
completar "b.png c.svg " render a.orv ""
completar "b.png c.svg " render --size 10x10 a.orv ""
completar "EN ES " eval --lang ""
completar "a.orv " check ""
completar "render " help re
completar "" eval --x ""

[ "$fallos" -eq 0 ] && echo "completion complete"
exit "$fallos"
