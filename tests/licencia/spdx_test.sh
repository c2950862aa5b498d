#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file, build file and script says its licence in its first lines.
set -uo pipefail
raiz=$1
cd "$raiz" || exit 1
faltan=$(find src tests bench fuzz scripts .ci -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.in' -o -name 'CMakeLists.txt' -o -name '*.cmake' \
       -o -name '*.sh' -o -perm -u+x \) -not -path 'tests/data/*' -not -path 'fuzz/semillas/*' \
    -not -path 'fuzz/corpus*' -print0 |
    xargs -0 grep -L -m1 'SPDX-License-Identifier: GPL-3.0-or-later' 2>/dev/null)
for f in CMakeLists.txt data/CMakeLists.txt; do
    grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' "$f" || faltan+=$'\n'"$f"
done
faltan=$(echo "$faltan" | sed '/^$/d')
if [ -n "$faltan" ]; then
    echo "without the line 'SPDX-License-Identifier: GPL-3.0-or-later':"
    echo "$faltan"
    exit 1
fi
echo "every source file names its licence"
