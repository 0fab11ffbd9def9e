#!/usr/bin/env bash
# Fails when program code handles an item kind by its number or by a range
# of named kinds instead of the kind's name or its family predicate, so that
# a search for a kind's name finds every place that handles it.
# Usage: kinds.sh <source folder>
root="${1:-.}"
header="storage/helpers/unDruhyPolozek.h"
folders=(storage decree engine persistence items app convert tools online ui)
cd "$root" || exit 2
common=(-rnI --include=*.cpp --include=*.h)
number='(1[01][0-9]{2}|120[01])'
subject='(\w*[Kk]ind|\w*Druh\w*|[Tt]ag|Word\(4\))'
# The named kinds, without the bounds of the whole numbering.
names=$(grep -oE "constexpr int k\w+Kind\b" "$header" | awk '{print $3}' | grep -vE '^k(First|Last)ItemKind$' |
  paste -sd'|')
[ -n "$names" ] || { echo "no kind names in $header"; exit 2; }
found=$(
  {
    grep "${common[@]}" -E "\bcase +$number:|\b$subject *(==|!=|<=|>=|<|>) *$number\b|\b$number *(==|!=|<=|>=|<|>) *$subject\b" "${folders[@]}"
    grep "${common[@]}" -E "(<|>|<=|>=) *($names)\b|\b($names) *(<|>|<=|>=)" "${folders[@]}"
  } | grep -v "^$header:" | grep -vE "^[^:]+:[0-9]+: *//"
)
if [ -n "$found" ]; then
  echo "Name these kinds, or ask their family predicate ($header):"
  echo "$found"
  exit 1
fi
