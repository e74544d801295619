# Lists the programs each test started, from a trace of the test run, one line each:
# TEST <tab> PROGRAM <tab> HOW
#   awk -f started-programs.awk CTEST_LISTING TRACE
# CTEST_LISTING is what "ctest -N -V" prints (each test's name and command line); TRACE is what
# "strace -f -y -e trace=execve,clone,clone3,fork,vfork,chdir,fchdir -e signal=none -qq -s 4096"
# wrote of ctest, started in the build folder the listing names. The trace's first process is
# ctest: each child it starts is one test, known by its command line, and everything below that
# child belongs to the test. Run it with LC_ALL=C: strace writes a byte outside ASCII as an
# octal escape, and it is turned back into that byte, never into a character of a locale.
#
# A program started by a relative path is given by where it lies, from the working folder of
# the process that started it: each process has the folder of its parent when cloned (the same
# one, shared, when cloned with CLONE_FS), and changes it with chdir and fchdir.
#
# A CMake configure starts no build tool, but the tree it writes starts one when built, so
# a configure counts as starting its generator's tool: make for CMake's default generator,
# Unix Makefiles, wherever no -G names another. HOW says so; for programs really started it
# is "started". PROGRAM is the path the trace shows, or the bare name of a build tool that is
# not on this machine at all.

BEGIN { FS = "\n" }

# A string as strace quotes it, back to its bytes: \\ \" \n \t \r \v \f and octal escapes.
function unescaped(text,    out, c, digits, value, k) {
  out = ""
  while (match(text, /\\/)) {
    out = out substr(text, 1, RSTART - 1)
    text = substr(text, RSTART + 1)
    c = substr(text, 1, 1)
    if (c ~ /[0-7]/) {
      digits = c
      if (substr(text, 2, 1) ~ /[0-7]/) {
        digits = digits substr(text, 2, 1)
        if (substr(text, 3, 1) ~ /[0-7]/) digits = digits substr(text, 3, 1)
      }
      value = 0
      for (k = 1; k <= length(digits); ++k) value = value * 8 + substr(digits, k, 1)
      out = out sprintf("%c", value)
      text = substr(text, length(digits) + 1)
      continue
    }
    if (c == "n") out = out "\n"
    else if (c == "t") out = out "\t"
    else if (c == "r") out = out "\r"
    else if (c == "v") out = out "\v"
    else if (c == "f") out = out "\f"
    else out = out c
    text = substr(text, 2)
  }
  return out text
}

# A path without "." and ".." and doubled slashes; a relative one is kept as it stands.
function normalized(path,    parts, count, i, kept, result, stack) {
  if (path !~ /^\//) return path
  count = split(path, parts, "/")
  kept = 0
  for (i = 1; i <= count; ++i) {
    if (parts[i] == "" || parts[i] == ".") continue
    if (parts[i] == "..") {
      if (kept) --kept
      continue
    }
    stack[++kept] = parts[i]
  }
  result = ""
  for (i = 1; i <= kept; ++i) result = result "/" stack[i]
  return result == "" ? "/" : result
}

# PATH taken from the folder BASE. A base that is not yet known (a process whose clone line
# has not come yet) is "?" and the relative part it collected so far; it is settled once known.
function joined(base, path) {
  if (path ~ /^\//) return normalized(path)
  if (base ~ /^\?/) return base == "?" ? "?" path : base "/" path
  return normalized(base "/" path)
}

# The key under which the working folder of PID is kept, shared with the processes it was
# cloned with under CLONE_FS.
function fsOf(pid) {
  if (!(pid in fsKey)) {
    fsKey[pid] = pid
    folder[pid] = "?"
  }
  return fsKey[pid]
}

# A new process: CHILD of PARENT, cloned with FLAGS. Lines of the child that came before this
# one had an unknown folder, now known.
function cloned(parentPid, child, flags,    shared, own) {
  shared = fsOf(parentPid)
  parent[child] = parentPid
  baseAtClone[child] = folder[shared]
  if (!(child in fsKey)) {
    if (flags ~ /CLONE_FS/) {
      fsKey[child] = shared
    } else {
      fsKey[child] = child
      folder[child] = folder[shared]
    }
    return
  }
  own = fsKey[child]
  if (folder[own] ~ /^\?/) {
    folder[own] = folder[own] == "?" ? folder[shared] : joined(folder[shared], substr(folder[own], 2))
  }
}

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
  match(line, /^([^"\\]|\\.)*/)
  return unescaped(substr(line, 1, RLENGTH))
}

function commandOf(line) {
  sub(/^[^[]*/, "", line)
  sub(/\], .*$/, "]", line)
  return unescaped(line)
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
    rest = substr(rest, RSTART + RLENGTH)
    list[++count] = unescaped(arg)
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
function executed(pid, line,    path) {
  path = programOf(line)
  if (path !~ /^\//) path = joined(folder[fsOf(pid)], path)
  if (ctest == "") {
    ctest = pid
    return
  }
  if (rootOf(pid) == "") {
    waiting[++waitingCount] = pid SUBSEP path SUBSEP line
    return
  }
  counted(pid, path, line)
}

function retryWaiting(    i, kept, entry, part) {
  kept = 0
  for (i = 1; i <= waitingCount; ++i) {
    entry = waiting[i]
    split(entry, part, SUBSEP)
    if (rootOf(part[1]) == "") waiting[++kept] = entry
    else counted(part[1], part[2], part[3])
  }
  for (i = kept + 1; i <= waitingCount; ++i) delete waiting[i]
  waitingCount = kept
}

# A start whose path was taken from a folder not known then: from the folder the process had
# when cloned, known now. A path still not known is left as it was written.
function counted(pid, path, line,    generator, tool) {
  if (path ~ /^\?/) path = baseAtClone[pid] ~ /^\// ? joined(baseAtClone[pid], substr(path, 2)) : programOf(line)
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

# The listing: "Test project FOLDER" (where ctest runs), then for each test "N: Test command:
# PROGRAM "ARG" ..." before "  Test  #N: NAME".
FNR == NR {
  if (match($0, /^Test project /)) {
    start = substr($0, RLENGTH + 1)
  } else if (match($0, /^[0-9]+: Test command: /)) {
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
  # ctest's folder is the one the listing names.
  if (FNR == 1) {
    fsKey[pid] = pid
    folder[pid] = start != "" ? start : "?"
  }
}

# A new process or thread: "PID clone(...) = CHILD", whole or as the resumed end of a call
# that another process's line interrupted.
/ (clone|clone3|fork|vfork)\(.*<unfinished \.\.\.>$/ {
  cloning[pid] = $0
  next
}

/ (clone|clone3|fork|vfork)\(.* = [0-9]+$/ || /<\.\.\. (clone|clone3|fork|vfork) resumed>.* = [0-9]+$/ {
  child = $0
  sub(/.* = /, "", child)
  flags = $0
  if ($0 ~ /<\.\.\. /) {
    flags = cloning[pid] flags
    delete cloning[pid]
  }
  cloned(pid, child, flags)
  if (waitingCount) retryWaiting()
  next
}

# The working folder: "PID chdir("PATH") = 0", "PID fchdir(N</PATH>) = 0", whole or resumed.
/ f?chdir\(.*<unfinished \.\.\.>$/ {
  changing[pid] = $0
  next
}

/ f?chdir\(.*\) += 0$/ || /<\.\.\. f?chdir resumed>.*\) += 0$/ {
  line = $0
  if (line ~ /<\.\.\. /) {
    line = changing[pid]
    delete changing[pid]
  }
  if (line ~ / chdir\("/) {
    sub(/^[0-9]+ +chdir\("/, "", line)
    match(line, /^([^"\\]|\\.)*/)
    key = fsOf(pid)
    folder[key] = joined(folder[key], unescaped(substr(line, 1, RLENGTH)))
  } else if (match(line, /fchdir\([0-9]+<\//)) {
    line = substr(line, RSTART + RLENGTH - 1)
    match(line, /^([^>\\]|\\.)*/)
    folder[fsOf(pid)] = normalized(unescaped(substr(line, 1, RLENGTH)))
  }
  next
}

/ f?chdir\(/ || /<\.\.\. f?chdir resumed>/ {
  delete changing[pid]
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
    split(waiting[i], part, SUBSEP)
    print "(a process not traced back to its test, run as " commandOf(part[3]) ")\t" \
      (part[2] ~ /^\?/ ? programOf(part[3]) : part[2]) "\tstarted"
  }
}
