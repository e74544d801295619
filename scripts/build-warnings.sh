#!/usr/bin/env bash
# Keeps the test command failing on a warning until the step that printed it has run again
# without one. A step's warning shows only in the build that runs it, and the next build runs
# only what changed since: a warning of a generator or a link step, or of an object whose
# compile was not repeated, would otherwise be seen once and then forgotten.
#
# Reads what the build printed (OUTPUT; ninja prints each step's line, "[n/m] what it does",
# followed by what the step printed) and the warnings not yet answered, BUILD/warnings.txt:
# one a line, the step's line and the warning between them a tab. A step that ran in this
# build answers its earlier warnings with its new ones, if any. Each warning left is kept in
# the list, and the outputs of its step (an object, a linked file, a generated file, found in
# BUILD/build.ninja) are removed, so the next build runs that step again. Prints the warnings
# left and exits 1 while there are any; else removes the list.
set -euo pipefail
# A CDPATH from the caller's shell would send a relative cd elsewhere, and make cd print.
unset CDPATH

if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD OUTPUT" >&2
  exit 2
fi
build="$1"
output="$2"
list="$build/warnings.txt"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The steps that ran, and this build's warnings by step.
awk -v ran="$work/ran" -v found="$work/new" '
  /^\[[0-9]+\/[0-9]+\] / { step = $0; sub(/^\[[0-9]+\/[0-9]+\] /, "", step); print step > ran; next }
  /warning:/ && step != "" { print step "\t" $0 > found }
' "$output"
touch "$work/ran" "$work/new"
# Earlier warnings of steps that did not run again stand.
if [ -f "$list" ]; then
  awk -F '\t' -v ran="$work/ran" 'BEGIN {while ((getline step < ran) > 0) done[step] = 1} !($1 in done)' \
    "$list" >"$work/earlier"
else
  : >"$work/earlier"
fi
cat "$work/earlier" "$work/new" | awk '!seen[$0]++' >"$work/left"
if [ ! -s "$work/left" ]; then
  rm -f "$list"
  exit 0
fi
cp "$work/left" "$list"

# The outputs of each step left, relative to the build folder: the object or file named at
# the end of a compile's or link's line; for any other step, the explicit outputs of the
# build statement whose description is that line.
cut -f1 "$work/left" | awk '!seen[$0]++' >"$work/steps"
awk -v steps="$work/steps" '
  BEGIN { while ((getline step < steps) > 0) wanted[step] = 1 }
  /^build / {
    line = substr($0, 7)
    gsub(/\$\$/, "\001", line); gsub(/\$ /, "\002", line); gsub(/\$:/, "\003", line)
    sub(/:.*/, "", line); sub(/ \|.*/, "", line)
    outputs = line
    next
  }
  /^  DESC = / {
    what = substr($0, 10); gsub(/\$\$/, "$", what)
    if (what in wanted) {
      n = split(outputs, each, " ")
      for (i = 1; i <= n; ++i) {
        o = each[i]; gsub(/\001/, "$", o); gsub(/\002/, " ", o); gsub(/\003/, ":", o)
        print o
      }
    }
  }
' "$build/build.ninja" 2>/dev/null >"$work/outputs" || true
awk 'sub(/^(Building [A-Za-z]+ object|Linking [A-Za-z]+ (executable|static library|shared library|shared module)) /, "")' \
  "$work/steps" >>"$work/outputs"
(cd -- "$build" && tr '\n' '\0' <"$work/outputs" | xargs -0 -r rm -f --)

new="$(wc -l <"$work/new")"
earlier="$(wc -l <"$work/earlier")"
if ((new)); then
  echo "The build printed $new warning(s); every source must build without one." >&2
fi
if ((earlier)); then
  echo "$earlier warning(s) of an earlier build stand, since the steps that printed them have not run again:" >&2
  cut -f2- "$work/earlier" | sed 's/^/  /' >&2
fi
echo "They are listed in $list until their steps run again without them." >&2
exit 1
