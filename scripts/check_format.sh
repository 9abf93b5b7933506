#!/usr/bin/env bash
# Checks that every C++ file of the game, its tools, benches and tests is laid
# out as the repository's .clang-format says, with clang-format 14 (another
# version lays out some lines differently). Prints each line that differs and
# fails when one does; `clang-format-14 -i FILE` lays a file out.
set -euo pipefail
cd "$(dirname "$0")/.."
# The game's folders (layers.txt), then the code around them.
folders=()
while read -r name _; do
  [[ -z $name || $name == \#* ]] || folders+=("$name")
done <layers.txt
folders+=(tools bench tests)
find main.cpp "${folders[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
  xargs -0 clang-format-14 --dry-run -Werror
echo "Every C++ file is laid out as .clang-format says."
