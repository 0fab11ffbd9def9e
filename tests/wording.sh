#!/usr/bin/env bash
# Fails when a file of the tree names the outside document the program was
# written from, or its sections, instead of saying why.
# Usage: wording.sh <source folder>
root="${1:-.}"
self="$(basename "$0")"
common=(-rnI --exclude-dir=build --exclude-dir=.git --exclude="$self")
found=$(
  grep "${common[@]}" -E "[P]art's|\b([Tt]he|[Aa]|[Ii]ts|[Tt]his|[Ee]ach|[Ee]very|[Tt]hat|[Oo]ne) [P]arts?\b|\b[P]arts? [0-9]+(\.[0-9]+)?\b" "$root"
  grep "${common[@]}" -iE "[p]iece-?0[0-9]|[s]pecification|\b[s]pecs?\b" "$root"
)
if [ -n "$found" ]; then
  echo "Reword these lines:"
  echo "$found"
  exit 1
fi
