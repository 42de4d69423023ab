#!/usr/bin/env bash
# Runs check-layers.sh on small trees, one case each: what it must accept, and for each way of
# breaking the order the line it must print.
set -euo pipefail
check="$(cd "$(dirname "$0")" && pwd)/check-layers.sh"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

failures=0
# expect <case> <exit status> <expected output, empty for none> <file>=<include>...: the tree holds
# Common/Resources.h, model/Model.h and one file per argument that includes the header given.
expect() {
  local name="$1" status="$2" output="$3"
  shift 3
  local root="$scratch/$name/TemplateEditor"
  mkdir -p "$root/Common/model"
  touch "$root/Common/Resources.h" "$root/Common/model/Model.h"
  local spec file header
  for spec in "$@"; do
    file="${spec%%=*}"
    header="${spec#*=}"
    mkdir -p "$(dirname "$root/$file")"
    printf '// a file\n#include <vector>\n#include "%s"\n' "$header" >>"$root/$file"
  done
  local got rc=0
  got="$(bash "$check" "$root" app model midi app "view dialogs" edition 2>&1)" || rc=$?
  if [ "$rc" -ne "$status" ] || { [ -n "$output" ] && [[ "$got" != *"$output"* ]]; } ||
    { [ -z "$output" ] && [ -n "$got" ]; }; then
    echo "FAILED $name: exit $rc (wanted $status), output:"
    echo "$got"
    echo "wanted it to hold: ${output:-nothing}"
    failures=$((failures + 1))
  fi
}

expect downward 0 "" \
  Common/midi/Port.cpp=model/Model.h Common/app/App.cpp=Resources.h Common/view/Panel.cpp=app/App.h \
  Common/dialogs/Dialog.cpp=midi/Port.h edition/Main.cpp=view/Panel.h Common/model/Own.cpp=Model.h \
  Common/Resources.cpp=midi/Port.h Common/midi/Lib.cpp=rtmidi/RtMidi.h
expect model-includes-app 1 \
  'TemplateEditor/Common/model/Template.cpp:3: includes "app/EditorApp.h" of app, a layer above model (model may include model)' \
  Common/model/Template.cpp=app/EditorApp.h
expect common-folder-is-app 1 \
  'TemplateEditor/Common/midi/Dialog.cpp:3: includes "Resources.h" of app, a layer above midi (midi may include model and midi)' \
  Common/midi/Dialog.cpp=Resources.h
expect side-by-side 1 \
  'TemplateEditor/Common/view/Panel.cpp:3: includes "dialogs/Window.h" of dialogs, a layer beside view (view may include model, midi, app and view)' \
  Common/view/Panel.cpp=dialogs/Window.h
expect edition-is-top 1 \
  'TemplateEditor/Common/Resources.cpp:3: includes "edition/App.h" of edition, a layer above app' \
  Common/Resources.cpp=edition/App.h
expect unplaced-folder 1 \
  'TemplateEditor/Common/extras/Extra.cpp: the folder extras is in no layer' \
  Common/extras/Extra.cpp=model/Model.h
expect counts-every-include 1 '2 include(s) break the layer order model < midi < app < view | dialogs < edition' \
  Common/model/A.cpp=midi/B.h Common/midi/B.cpp=view/C.h

if [ "$failures" -gt 0 ]; then
  exit 1
fi
echo "check-layers.sh: every case holds"
