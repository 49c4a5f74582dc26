# Reads an strace log (strace -y, one complete call per line) of a program
# run in a program folder and prints every file access the program must not
# make; exits 1 when there is any.
#
#   writes   any open for writing (O_WRONLY, O_RDWR, O_CREAT, O_TRUNC,
#            O_TMPFILE), creat, truncate, rename, unlink, mkdir, rmdir, link
#            or symlink (its new name), mknod or time change, tried or done,
#            on any path but
#            the toolkit's: /dev/null, the runtime folder (XDG_RUNTIME_DIR)
#            and the cache folder (XDG_CACHE_HOME, where fontconfig may keep
#            its cache), both temporary folders of this run.
#   opens    a file opened inside the program folder, the current folder or
#            HOME other than <program folder>/Configs.ini. A failed open
#            opened nothing, and a folder opened with O_DIRECTORY is listed,
#            not read (Qt looks for plugin folders beside the executable).
#            Everything outside those folders (libraries, Qt plugins, fonts,
#            /etc, /proc, /sys, /usr) is the toolkit's.
#   chdir    the run changed its working folder; relative paths would no
#            longer resolve, so the check refuses the log.
#   unread   a call the log does not show whole (no result), refused too.
# The run must also have opened Configs.ini at least once: a log without it
# is not a log of the program's session.
#
# Variables: program (the program folder), cwd, home, runtime, cache,
# allowed: an extended regular expression of further paths that may be
# written (a file the run is asked to write, and its backup), or "", and
# readable: one of further paths that may be opened to read (the user's
# settings file), or "".

function normalized(path,    parts, count, i, out, kept, n) {
  gsub(/\/+/, "/", path)
  count = split(path, parts, "/")
  n = 0
  for (i = 1; i <= count; i++) {
    if (parts[i] == "" || parts[i] == ".") continue
    if (parts[i] == "..") {
      if (n > 0) n--
      continue
    }
    kept[++n] = parts[i]
  }
  out = ""
  for (i = 1; i <= n; i++) out = out "/" kept[i]
  return out == "" ? "/" : out
}

function inside(path, folder) {
  return path == folder || index(path, folder "/") == 1
}

function writable(path) {
  if (allowed != "" && path ~ allowed) return 1
  return path == "/dev/null" || inside(path, runtime) || inside(path, cache)
}

function watched(path) {
  if (inside(path, runtime) || inside(path, cache)) return 0
  return inside(path, program) || inside(path, cwd) || inside(path, home)
}

function problem(kind, call, path) {
  print kind ": " call " " path
  problems++
}

# Fills `paths` with the paths the call's arguments name, resolved against
# the folder of the fd before them (strace -y prints fds as 3</path>) or the
# working folder; returns how many.
function argument_paths(args, paths,    count, dir, rest, token, text) {
  count = 0
  dir = cwd
  rest = args
  while (match(rest, /<[^>]*>|"([^"\\]|\\.)*"/)) {
    token = substr(rest, RSTART, RLENGTH)
    rest = substr(rest, RSTART + RLENGTH)
    text = substr(token, 2, length(token) - 2)
    if (substr(token, 1, 1) == "<") {
      dir = text
      continue
    }
    paths[++count] = normalized(substr(text, 1, 1) == "/" ? text : dir "/" text)
  }
  # A call on an fd alone (utimensat(3</path>, NULL, ...)) names that fd.
  if (count == 0 && dir != cwd) paths[++count] = normalized(dir)
  return count
}

BEGIN {
  program = normalized(program)
  cwd = normalized(cwd)
  home = normalized(home)
  runtime = normalized(runtime)
  cache = normalized(cache)
  problems = 0
  configOpens = 0
}

/^[a-z0-9_]+\(/ {
  call = substr($0, 1, index($0, "(") - 1)
  # The result follows the last ")" and " = " (strace pads short calls
  # with blanks to line their results up).
  rest = $0
  argsEnd = 0
  while (match(rest, /\) += /)) {
    argsEnd += RSTART
    result = substr(rest, RSTART + RLENGTH)
    rest = substr(rest, RSTART + 1)
  }
  # A call the log does not show whole cannot be judged: refuse it.
  if (argsEnd == 0) {
    problem("unread", call, $0)
    next
  }
  args = substr($0, length(call) + 2, argsEnd - length(call) - 2)
  succeeded = result !~ /^-1 /
  delete paths
  count = argument_paths(args, paths)

  if (call == "chdir" || call == "fchdir") {
    problem("chdir", call, count > 0 ? paths[1] : "")
    next
  }
  if (call == "open" || call == "openat" || call == "openat2") {
    if (count == 0) next
    path = paths[count]
    if (args ~ /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_TMPFILE/) {
      if (!writable(path)) problem("writes", call, path)
      next
    }
    if (!succeeded || args ~ /O_DIRECTORY/) next
    # The kernel's own name of the opened file, after links: = 4</path>.
    if (match(result, /<[^>]*>/)) path = normalized(substr(result, RSTART + 1, RLENGTH - 2))
    if (path == program "/Configs.ini") {
      configOpens++
    } else if (watched(path) && !(readable != "" && path ~ readable)) {
      problem("opens", call, path)
    }
    next
  }
  # A link makes only its new name (the last path): the file it links to,
  # such as a temporary file's /proc/self/fd/N, stays as it was.
  if (call ~ /^(link|linkat|symlink|symlinkat)$/) {
    if (count > 0 && !writable(paths[count])) problem("writes", call, paths[count])
    next
  }
  if (call ~ /^(creat|truncate|rename|renameat|renameat2|unlink|unlinkat|mkdir|mkdirat|rmdir|mknod|mknodat|utime|utimes|utimensat|futimesat)$/) {
    for (i = 1; i <= count; i++) {
      if (!writable(paths[i])) problem("writes", call, paths[i])
    }
  }
}

END {
  if (configOpens == 0) problem("never", "opened", program "/Configs.ini")
  exit problems > 0 ? 1 : 0
}
