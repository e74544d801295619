# Lists the programs each test started, from a trace of the test run, one line each:
# TEST <tab> PROGRAM <tab> HOW
#   awk -f started-programs.awk CTEST_LISTING TRACE
# CTEST_LISTING is what "ctest -N -V" prints (each test's name and command line); TRACE is what
# "strace -f -e trace=execve,clone,clone3,fork,vfork -e signal=none -qq -s 4096" wrote of
# ctest. The trace's first process is ctest: each child it starts is one test, known by its
# command line, and everything below that child belongs to the test.
#
# A CMake configure starts no build tool, but the tree it writes starts one when built, so
# a configure counts as starting its generator's tool: make for CMake's default generator,
# Unix Makefiles, wherever no -G names another. HOW says so; for programs really started it
# is "started". PROGRAM is the path the trace shows, or the bare name of a build tool that is
# not on this machine at all.

BEGIN { FS = "\n" }

# Without the quoting that ctest and strace write differently, and without white space: the
# same command from either source comes out the same.
function squeezed(command) {
  gsub(/[][",\\[:space:]]/, "", command)
  return command
}

function rootOf(pid,    steps) {
  for (steps = 0; steps < 10000 && (pid in parent); ++steps) {
    if (parent[pid] == ctest) return pid
    pid = parent[pid]
  }
  return ""
}

function toolOf(generator) {
  if (generator ~ /^Ninja/) return "ninja"
  if (generator ~ /Makefiles$/) return "make"
  return ""
}

# Where the shell would find a program of that name, or the bare name where it would not.
function located(name,    command, path) {
  if (name in foundAt) return foundAt[name]
  command = "command -v " name " 2>/dev/null"
  path = ""
  command | getline path
  close(command)
  foundAt[name] = path != "" ? path : name
  return foundAt[name]
}

function emit(pid, program, how,    root, test) {
  root = rootOf(pid)
  if (root == "") return
  test = testOf[root]
  if (test == "") test = "(a test run as " startedAs[root] ")"
  line = test "\t" program "\t" how
  if (!(line in seen)) {
    seen[line] = 1
    print line
  }
}

# The program an execve line starts, and its argument list as strace wrote it.
function programOf(line) {
  sub(/^[0-9]+ +execve\("/, "", line)
  sub(/".*$/, "", line)
  return line
}

function commandOf(line) {
  sub(/^[^[]*/, "", line)
  sub(/\], .*$/, "]", line)
  return line
}

# The argument list of an execve line, each argument without its quotes.
function arguments(line, list,    inner, count, rest, arg) {
  inner = line
  sub(/^[^[]*\[/, "", inner)
  sub(/\], .*$/, "", inner)
  count = 0
  rest = inner
  while (match(rest, /"([^"\\]|\\.)*"/)) {
    arg = substr(rest, RSTART + 1, RLENGTH - 2)
    gsub(/\\"/, "\"", arg)
    list[++count] = arg
    rest = substr(rest, RSTART + RLENGTH)
  }
  return count
}

# A configure of a project of its own by CMake: cmake with a source or build folder, not one
# of its script, tool, build or install modes.
function configureGenerator(line,    list, count, i, a, configures, generator) {
  count = arguments(line, list)
  configures = 0
  generator = "Unix Makefiles"
  for (i = 2; i <= count; ++i) {
    a = list[i]
    if (a == "-P" || a == "-E" || a == "--build" || a == "--install" || a == "--open" || a ~ /^--(help|version)/) return ""
    if (a == "-S" || a == "-B" || a ~ /^-[SB]./) configures = 1
    if (a == "-G" && i < count) generator = list[++i]
    else if (a ~ /^-G./) generator = substr(a, 3)
  }
  return configures ? generator : ""
}

# Every process traced descends from ctest, yet a child's first lines may come before the
# line on which its parent's clone returned: such a start waits until its line to ctest is
# known.
function executed(pid, line) {
  if (ctest == "") {
    ctest = pid
    return
  }
  if (rootOf(pid) == "") {
    waiting[++waitingCount] = pid SUBSEP line
    return
  }
  counted(pid, line)
}

function retryWaiting(    i, kept, entry, at) {
  kept = 0
  for (i = 1; i <= waitingCount; ++i) {
    entry = waiting[i]
    at = index(entry, SUBSEP)
    if (rootOf(substr(entry, 1, at - 1)) == "") waiting[++kept] = entry
    else counted(substr(entry, 1, at - 1), substr(entry, at + 1))
  }
  for (i = kept + 1; i <= waitingCount; ++i) delete waiting[i]
  waitingCount = kept
}

function counted(pid, line,    path, generator, tool) {
  path = programOf(line)
  # The first program a child of ctest runs is the test itself.
  if (parent[pid] == ctest && !(pid in startedAs)) {
    startedAs[pid] = commandOf(line)
    testOf[pid] = nameOf[squeezed(startedAs[pid])]
  }
  emit(pid, path, "started")
  if (path ~ /\/cmake$/) {
    generator = configureGenerator(line)
    tool = toolOf(generator)
    if (tool != "") emit(pid, located(tool), "the tool of the CMake generator " generator " it configures with")
  }
}

# The listing: "N: Test command: PROGRAM "ARG" ..." comes before "  Test  #N: NAME".
FNR == NR {
  if (match($0, /^[0-9]+: Test command: /)) {
    number = substr($0, 1, index($0, ":") - 1)
    commandAt[number] = squeezed(substr($0, RLENGTH + 1))
  } else if (match($0, /^ *Test +#[0-9]+: /)) {
    number = $0
    sub(/^ *Test +#/, "", number)
    sub(/:.*/, "", number)
    if (number in commandAt) nameOf[commandAt[number]] = substr($0, RLENGTH + 1)
  }
  next
}

{
  pid = $0
  sub(/ .*/, "", pid)
}

# A new process or thread: "PID clone(...) = CHILD", whole or as the resumed end of a call
# that another process's line interrupted.
/ (clone|clone3|fork|vfork)\(.* = [0-9]+$/ || /<\.\.\. (clone|clone3|fork|vfork) resumed>.* = [0-9]+$/ {
  child = $0
  sub(/.* = /, "", child)
  parent[child] = pid
  if (waitingCount) retryWaiting()
  next
}

/ execve\(/ {
  if ($0 ~ /<unfinished \.\.\.>$/) {
    pending[pid] = $0
  } else if ($0 ~ /\) = 0$/) {
    executed(pid, $0)
  }
  next
}

/<\.\.\. execve resumed>/ {
  if ((pid in pending) && $0 ~ /\) += 0$/) executed(pid, pending[pid])
  delete pending[pid]
}

# Starts whose line to ctest never showed (a trace cut short) are named by their command.
END {
  for (i = 1; i <= waitingCount; ++i) {
    line = substr(waiting[i], index(waiting[i], SUBSEP) + 1)
    print "(a process not traced back to its test, run as " commandOf(line) ")\t" programOf(line) "\tstarted"
  }
}
