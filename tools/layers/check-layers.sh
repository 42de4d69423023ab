#!/usr/bin/env bash
# The layer check: a file of TemplateEditor/ includes headers of its own layer and of the layers
# below it, never one of a layer above or beside it. CMake holds the order (TE_LAYERS in
# TemplateEditor/CMakeLists.txt) and runs this as the test LayerOrder.Includes.
#
#   check-layers.sh <TemplateEditor folder> <layer of the files directly in Common/> <level>...
#
# The levels come lowest first; each is one layer, or several separated by spaces ("view dialogs")
# that stand side by side and include nothing of each other. A layer is a folder: Common/<layer>/,
# or <layer>/ beside Common/ (the edition). An include "<layer>/File.h" belongs to that layer,
# "File.h" to the folder of the including file when it is there, else to Common/ itself. Each
# include that breaks the order is reported as "<file>:<line>: ..." with the rule it breaks; the
# exit status is 1 when there is any.
set -euo pipefail

if [ $# -lt 3 ]; then
  echo "usage: check-layers.sh <TemplateEditor folder> <layer of Common/> <level>..." >&2
  exit 2
fi
root="${1%/}"
shown="$(basename "$root")" # files are named from the folder given, TemplateEditor/...
common_layer="$2"
shift 2
levels=("$@")

declare -A rank=()
layers=()
for i in "${!levels[@]}"; do
  for name in ${levels[$i]}; do
    rank[$name]=$i
    layers+=("$name")
  done
done
if [ -z "${rank[$common_layer]+set}" ]; then
  echo "check-layers.sh: the layer of Common/, $common_layer, is not among the layers" >&2
  exit 2
fi

# "model, midi, transfers and app": what a file of the layer may include, itself and the layers of
# the levels below its own.
allowed_for() {
  local -a names=()
  local name
  for name in "${layers[@]}"; do
    if [ "${rank[$name]}" -lt "${rank[$1]}" ] || [ "$name" = "$1" ]; then
      names+=("$name")
    fi
  done
  local count=${#names[@]}
  if [ "$count" -eq 1 ]; then
    echo "${names[0]}"
  else
    local IFS=,
    local head="${names[*]:0:count-1}"
    echo "${head//,/, } and ${names[count-1]}"
  fi
}

# The layer of a file, from its path below the root, into $layer; false for a file outside
# every folder of a layer (the root's own files).
layer_of() {
  case "$1" in
    Common/*/*) layer="${1#Common/}"; layer="${layer%%/*}" ;;
    Common/*) layer="$common_layer" ;;
    */*) layer="${1%%/*}" ;;
    *) return 1 ;;
  esac
}

failures=0
declare -A placed=()
while IFS= read -r -d '' path; do
  file="${path#"$root"/}"
  layer_of "$file" || continue
  placed[$file]=1
  if [ -z "${rank[$layer]+set}" ]; then
    echo "$shown/$file: the folder $layer is in no layer; give it its place in TE_LAYERS (TemplateEditor/CMakeLists.txt)"
    failures=$((failures + 1))
    unset "placed[$file]"
  fi
done < <(find "$root" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) -print0 | sort -z)

while IFS= read -r entry; do
  path="${entry%%:*}"
  entry="${entry#*:}"
  line="${entry%%:*}"
  header="${entry#*:}"
  header="${header#*\"}"
  header="${header%%\"*}"
  file="${path#"$root"/}"
  [ -n "${placed[$file]+set}" ] || continue
  layer_of "$file"
  case "$header" in
    */*) target="${header%%/*}" ;;
    *)
      if [ -e "${path%/*}/$header" ]; then
        target="$layer"
      elif [ -e "$root/Common/$header" ]; then
        target="$common_layer"
      else
        continue
      fi
      ;;
  esac
  # Folders that are no layer (a library's own subfolders, say) are not ours to order.
  [ -n "${rank[$target]+set}" ] || continue
  if [ "${rank[$target]}" -gt "${rank[$layer]}" ]; then
    where="a layer above $layer"
  elif [ "${rank[$target]}" -eq "${rank[$layer]}" ] && [ "$target" != "$layer" ]; then
    where="a layer beside $layer"
  else
    continue
  fi
  echo "$shown/$file:$line: includes \"$header\" of $target, $where ($layer may include $(allowed_for "$layer"))"
  failures=$((failures + 1))
done < <(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' \
  '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$root" | sort -t: -k1,1 -k2,2n)

if [ "$failures" -gt 0 ]; then
  order=""
  for level in "${levels[@]}"; do
    order+="${order:+ < }${level// / | }"
  done
  echo "$failures include(s) break the layer order $order"
  exit 1
fi
