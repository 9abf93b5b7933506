#!/usr/bin/env bash
# The game's folders stand in layers, lowest first; a file may include from
# its own folder and the ones below it, never from one above. geometry/ holds
# pure routines and includes nothing of the game but itself. A folder's
# subfolders (simulation/soldiers/) belong to it. Prints every include that
# breaks the order as file:line and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
layers=(platform geometry core mapfiles simulation rendering menu editor game)
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

include='^[[:space:]]*#[[:space:]]*include[[:space:]]*"'
broken=0
for folder in "${layers[@]}"; do
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    directive=${rest#*:}
    target=$(sed -E "s|${include}([^\"/]*)/.*|\1|" <<<"$directive")
    [[ -n ${rank[$target]+set} ]] || continue
    if ((rank[$target] > rank[$folder])) || [[ $folder == geometry && $target != geometry ]]; then
      echo "$file:$line: $folder/ includes $target/: ${directive#"${directive%%[![:space:]]*}"}"
      broken=1
    fi
  done < <(grep -rnE "${include}[^\"/]+/" --include='*.h' --include='*.cpp' "$folder" | sort -t: -k1,1 -k2,2n)
done
if ((broken)); then
  echo "Layers, lowest first: ${layers[*]}; an include may only run to its own folder or a lower one, and geometry/ includes only geometry/."
  exit 1
fi
echo "Every include runs down the layers (${layers[*]})."
