#!/usr/bin/env bash
# Checks that every program the tests started comes from the package list read on standard
# input (what "vantrel.sh packages" prints), or from a package every Debian system has, and
# names each one that does not with a test that started it. TRACE is what strace wrote of the
# test run (see run_tests in vantrel.sh); LISTING is what "ctest -N -V" printed in the build
# folder, taken before the run: a listing made after it would replace the log of the run's
# output (Testing/Temporary/LastTest.log) that the skip report reads.
#   bash scripts/vantrel.sh packages |
#     bash scripts/program-check.sh [--checkout DIR] LISTING TRACE [CTEST_OUTPUT [LASTTEST_LOG]]
# The project's own programs, which are not looked up, are those in the checkout (DIR, by
# default the one this script is in), in the build folder the listing names, and in the
# temporary folders of the run: TMPDIR, /tmp and /var/tmp, wherever they lie.
# Prints only what fails, then one line that sums up. Given what ctest printed, it goes on with
# the tests that did not run (skip-report.sh) or else ctest's summary line, so that the test
# run's last lines come after the check's; and where the check failed, a last line says that
# this is why the test command fails. Exits 1 when the check failed.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
checkout="$here"
if [ "${1:-}" = --checkout ] && [ $# -ge 2 ]; then
  checkout="$2"
  shift 2
fi
if [ $# -lt 2 ] || [ $# -gt 4 ]; then
  echo "usage: $0 [--checkout DIR] LISTING TRACE [CTEST_OUTPUT [LASTTEST_LOG]] < PACKAGE-LIST" >&2
  exit 2
fi
listing="$1"
trace="$2"
output="${3:-}"
log="${4:-/dev/null}"

build="$(sed -n 's/^Test project //p' "$listing" | head -n 1)"
started="$(LC_ALL=C awk -f "$here/scripts/started-programs.awk" "$listing" "$trace")"
tests="$(cut -f1 <<<"$started" | sort -u | grep -c . || true)"
status=0
report="$(bash "$here/tests/support/check_packages.sh" --started <(printf '%s\n' "$started") \
            "$checkout" "$build" "${TMPDIR:-}" /tmp /var/tmp 2>&1)" || status=$?
grep -v '^ok \|^gone ' <<<"$report" || true
failed="$(grep -c '^FAIL ' <<<"$report" || true)"
if ((status == 77)); then
  status=0
elif ((status)); then
  echo "Some programs the tests started come from no package of the list (above)."
else
  echo "The $(grep -c '^ok ' <<<"$report" || true) programs of the machine's that $tests tests started all come from the package list."
  gone="$(grep -c '^gone ' <<<"$report" || true)"
  if ((gone)); then
    echo "($gone programs the tests wrote were removed before the check: had any been a script, its interpreter went unchecked.)"
  fi
fi

if [ -n "$output" ]; then
  report="$(bash "$here/scripts/skip-report.sh" "$output" "$log" || true)"
  if [ -n "$report" ]; then
    printf '%s\n' "$report"
  else
    printf '\n%s\n' "$(grep -E '^[0-9]+% tests passed' "$output" | tail -n 1)"
  fi
fi
if ((status)); then
  echo "The test command failed: $failed program(s) the tests started come from no package of the list (named above)."
  exit 1
fi
