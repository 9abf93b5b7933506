#!/usr/bin/env bash
# Checks the include order of layers.txt: every include of a file in a layer's
# folder, in either form ("..." or <...>) and however its path is written
# (core/x.h, ../menu/menu.h, ./../editor/editor.h), is resolved as the
# compiler resolves it: a quoted path first beside the including file, then
# from the top of the tree, an angled one from the top only. Prints every
# include that runs to a later layer as file:line and fails when there is one.
# Also checks that .clang-format sorts the layers' includes in the same order
# (`scripts/check_layers.sh --write-clang-format` writes that part of it).
set -euo pipefail
cd "$(dirname "$0")/.."

layers=()
alone=()
while read -r name mark; do
  [[ -z $name || $name == \#* ]] && continue
  layers+=("$name")
  [[ ${mark:-} == alone ]] && alone+=("$name")
done <layers.txt
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done
declare -A is_alone
for name in "${alone[@]}"; do is_alone[$name]=1; done

# .clang-format's include categories: <...> first, then the layers in their
# order, then the tests' support files.
categories() {
  echo "IncludeCategories:"
  local priority=2
  for name in "${layers[@]}"; do
    printf "  - Regex: '^\"%s/'\n    Priority: %d\n" "$name" "$priority"
    priority=$((priority + 1))
  done
  printf "  - Regex: '^\"tests/'\n    Priority: %d\n" "$priority"
  printf "  - Regex: '^<'\n    Priority: 1\n"
}
current_categories() {
  sed -n '/^IncludeCategories:/,/^[^ ]/{/^IncludeCategories:/p;/^ /p}' .clang-format
}
if [[ ${1:-} == --write-clang-format ]]; then
  {
    sed '/^IncludeCategories:/,$d' .clang-format
    categories
    sed -n '/^IncludeCategories:/,$p' .clang-format | sed '1d;/^ /d'
  } >.clang-format.new
  mv .clang-format.new .clang-format
  echo ".clang-format sorts includes in the order of layers.txt."
  exit 0
fi

broken=0
if [[ $(current_categories) != "$(categories)" ]]; then
  echo ".clang-format: IncludeCategories do not follow layers.txt; run scripts/check_layers.sh --write-clang-format"
  broken=1
fi

# Sets `normal` to the path with "." and ".." taken out; fails when it
# leaves the tree. (No subshells: the check reads every include.)
normal_path() {
  local part out=()
  local IFS=/
  for part in $1; do
    case $part in
      "" | .) ;;
      ..)
        ((${#out[@]} > 0)) || return 1
        unset 'out[${#out[@]}-1]'
        ;;
      *) out+=("$part") ;;
    esac
  done
  normal="${out[*]}"
}

directive_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^">]+)[">]'
for folder in "${layers[@]}"; do
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    directive=${rest#*:}
    [[ $directive =~ $directive_re ]] || continue
    form=${BASH_REMATCH[1]} path=${BASH_REMATCH[2]}
    if [[ $form == '"' ]] && normal_path "${file%/*}/$path" && [[ -e $normal ]]; then
      resolved=$normal
    else
      normal_path "$path" || continue
      resolved=$normal
    fi
    target=${resolved%%/*}
    [[ $resolved == */* && -n ${rank[$target]+set} ]] || continue
    if ((rank[$target] > rank[$folder])) || [[ -n ${is_alone[$folder]+set} && $target != "$folder" ]]; then
      echo "$file:$line: $folder/ includes $target/: ${directive#"${directive%%[![:space:]]*}"}"
      broken=1
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include' --include='*.h' --include='*.cpp' "$folder" | sort -t: -k1,1 -k2,2n)
done
if ((broken)); then
  echo "Layers, lowest first (layers.txt): ${layers[*]}; an include may only run to its own folder or a lower one, and ${alone[*]} includes only itself."
  exit 1
fi
echo "Every include runs down the layers (${layers[*]})."
