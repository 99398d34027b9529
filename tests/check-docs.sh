#!/usr/bin/env bash
# The README and docs/ stay true: every relative link names a file (and a heading, where it has an
# anchor) that exists, and every option that orxcam's help lists is described in docs/orxcam.md.
# Usage: check-docs.sh SOURCE_DIR ORXCAM
set -euo pipefail
source_dir=$1
orxcam=$2
status=0

# GitHub's anchor of a heading: lower case, punctuation but '-' and '_' dropped, spaces to '-'.
anchors_of() {
  grep -E '^#{1,6} ' "$1" | sed -E 's/^#+ +//' | tr '[:upper:]' '[:lower:]' |
    sed -E 's/[^a-z0-9 _-]//g; s/ /-/g'
}

while IFS= read -r doc; do
  dir=$(dirname "$doc")
  # Links outside code: [text](target), the target up to the closing parenthesis.
  while IFS= read -r target; do
    case "$target" in http://* | https://* | mailto:*) continue ;; esac
    file=${target%%#*}
    anchor=${target#"$file"}
    anchor=${anchor#\#}
    path=$dir/$file
    [ -z "$file" ] && path=$doc
    if [ ! -e "$path" ]; then
      echo "${doc#"$source_dir"/}: link to $target: no such file" >&2
      status=1
    elif [ -n "$anchor" ] && ! anchors_of "$path" | grep -qxF -- "$anchor"; then
      echo "${doc#"$source_dir"/}: link to $target: no such heading in ${path#"$source_dir"/}" >&2
      status=1
    fi
  done < <(sed '/^```/,/^```/d' "$doc" | grep -oE '\]\([^) ]+\)' | sed -E 's/^\]\((.*)\)$/\1/')
done < <(find "$source_dir/README.md" "$source_dir/docs" -name '*.md' | sort)

while IFS= read -r option; do
  if ! grep -qF -- "\`$option" "$source_dir/docs/orxcam.md"; then
    echo "docs/orxcam.md: the option $option of orxcam --help is not described" >&2
    status=1
  fi
done < <("$orxcam" --help | grep -oE '^ +(-[a-z],)?--[a-z-]+' | grep -oE -- '--[a-z-]+' | sort -u)

[ "$status" -eq 0 ] && echo "README.md and docs/: every link resolves, every orxcam option is described"
exit "$status"
