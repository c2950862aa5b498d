# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by scripts/run and scripts/test: install what is missing, then configure and build.
# Sourced, not run.

orv_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
orv_build="${ORV_BUILD_DIR:-$orv_root/build}"

orv_packages=(
    cmake ninja-build g++ pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core zlib1g-dev libisal-dev
    qt6-translations-l10n
    desktop-file-utils shared-mime-info
    man-db appstream bash-completion
)

orv_install_missing() {
    local missing=() p
    for p in "${orv_packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; return 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# ORV_JOBS caps the parallel jobs (several builds sharing one machine); the default is every core.
orv_jobs() {
    local n
    n=${ORV_JOBS:-$(nproc 2>/dev/null || echo 2)}
    echo "$n"
}

# orv_build [TARGET...]: configure once, then build the targets (everything when none given).
orv_build() {
    orv_build_in "$orv_build" -DCMAKE_BUILD_TYPE=Release -- "$@"
}

# orv_build_in DIR [CMAKE_OPTION...] -- [TARGET...]: the same in another build folder, configured
# with the given options the first time.
orv_build_in() {
    local dir=$1 options=() targets=()
    shift
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    [ $# -gt 0 ] && targets=(--target "$@")
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$orv_root" -B "$dir" -G Ninja "${options[@]}"
    fi
    cmake --build "$dir" -j "$(orv_jobs)" "${targets[@]}"
}
