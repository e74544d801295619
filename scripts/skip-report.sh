#!/usr/bin/env bash
# Names each test that did not run with the reason it gave, then repeats ctest's closing
# summary so that it stays among the last lines. Reads what ctest printed (OUTPUT) and its log
# of every test's output (build/Testing/Temporary/LastTest.log). Prints nothing when every test
# ran.
#
# The reason is a Google Test skip's message (the lines between "file:line: Skipped" and
# "[  SKIPPED ]"), or else the last line the test printed (a script that exits with the skip
# code says why on its way out).
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 CTEST_OUTPUT LASTTEST_LOG" >&2
  exit 2
fi
output="$1"
log="$2"
[ -f "$output" ] || exit 0
[ -f "$log" ] || log=/dev/null

awk '
  # First file, ctest output: the tests listed after "The following tests did not run:".
  FNR == NR {
    if ($0 ~ /^The following tests did not run:/) { listing = 1; next }
    if (listing && match($0, /^[ \t]*[0-9]+ - .* \((Skipped|Not Run|Disabled)\)$/)) {
      line = $0
      sub(/^[ \t]*[0-9]+ - /, "", line)
      kind = line
      sub(/.* \(/, "", kind)
      sub(/\)$/, "", kind)
      sub(/ \((Skipped|Not Run|Disabled)\)$/, "", line)
      order[++count] = line
      how[line] = kind
      next
    }
    listing = 0
    if ($0 ~ /^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+/) summary = $0
    next
  }
  # Second file, the log: each test'"'"'s output, between "Output:" and "<end of output>".
  /^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name); next }
  /^Output:$/ { reading = 1; skip = ""; inSkip = 0; last = ""; getline; next }
  reading && /^<end of output>$/ {
    reading = 0
    why[name] = skip != "" ? skip : last
    next
  }
  reading && /: Skipped$/ { inSkip = 1; next }
  reading && /^\[  SKIPPED \]/ { inSkip = 0; next }
  reading && inSkip && NF { skip = skip (skip == "" ? "" : " ") $0; next }
  reading && NF { last = $0 }
  END {
    if (count == 0) exit
    print ""
    print "Tests that did not run, and why:"
    for (i = 1; i <= count; ++i) {
      t = order[i]
      reason = (t in why && why[t] != "") ? why[t] : "(" how[t] "; no reason printed)"
      print "  " t ": " reason
    }
    if (summary != "") { print ""; print summary }
  }
' "$output" "$log"
