#!/usr/bin/env bash
# The module exports its lookup keys and nothing of its internals: every defined dynamic symbol
# that names a module class must be a creation, condition or command function, the module
# record, a tie class's MetaObject, or a member of one of the exported classes (a thunk to one
# included: a class with several bases has them).
set -euo pipefail
lib=$1
exported_classes='ORXCamLensPropertyEditorFactory|ORXCamPositionPropertyEditorFactory|ORXCamToggleActiveModeCmd|ORXCamToggleLockedCmd'
symbols=$(nm -D --defined-only "$lib" | awk '{ $1=""; $2=""; sub(/^  /, ""); print }' | c++filt)
bad=$(printf '%s\n' "$symbols" | grep -E 'ORXCam|ORXRscCam|ORXCamera' |
  grep -v -E "^(CreateTIE|CreateBOA|Can|fctCreate)[A-Za-z0-9_]+$" |
  grep -v -E '^TIE[A-Za-z0-9_]+::MetaObject\(\)$' |
  grep -v -E "^((typeinfo|typeinfo name|vtable) for |(non-)?virtual thunk to )?($exported_classes)(::|$)" || true)
if [ -n "$bad" ]; then
  echo "module internals exported:" >&2
  printf '  %s\n' "$bad" >&2
  exit 1
fi
printf '%s\n' "$symbols" | grep -q '^ORXGetModuleRecord$' || { echo "ORXGetModuleRecord not exported" >&2; exit 1; }
echo "exports: $(printf '%s\n' "$symbols" | grep -c -E '^(CreateTIE|CreateBOA|Can|fctCreate)') lookup keys"
