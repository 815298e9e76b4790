#!/usr/bin/env bash
# A private Firebird server on loopback for the tests of the server road
# (bases named "host:path" or "host/port:path"). Everything it owns lives in
# one state folder: its root (links to the installed engine, its own
# firebird.conf and databases.conf), its security database with a SYSDBA
# password made up for this server alone, and its lock and temp folders, so
# it neither touches the machine's Firebird set-up nor shares a lock folder
# with the embedded engine of the tests running beside it.
#
#   firebird-server.sh start   starts it unless it already runs, waits until
#                              it answers, and prints the environment the
#                              tests read, as shell lines for eval
#   firebird-server.sh stop    stops it (by its pid) and removes the folder
#
# It runs as the calling user, so it can open the test databases in their
# private temporary folders. QS_FB_SERVER_PORT chooses the port (default 3050,
# the client's default, so that a path without a port is tested too);
# QS_FB_SERVER_DIR the state folder (default: fbserver in the build folder).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
HOST=127.0.0.1
PORT="${QS_FB_SERVER_PORT:-3050}"
STATE="${QS_FB_SERVER_DIR:-${QS_BUILD_DIR:-$ROOT/build}/fbserver}"
SERVER_BIN=/usr/sbin/firebird

say() { echo "firebird-server: $*" >&2; }

answers() { (: <"/dev/tcp/$HOST/$PORT") 2>/dev/null; }

# The pid of this folder's server when it is alive (and still that program).
running_pid() {
  local pid
  pid=$(cat "$STATE/pid" 2>/dev/null) || return 1
  [[ "$pid" =~ ^[0-9]+$ ]] && [[ "$(readlink "/proc/$pid/exe" 2>/dev/null)" == "$SERVER_BIN" ]] || return 1
  echo "$pid"
}

stop() {
  local pid
  if pid=$(running_pid); then
    # An orderly shut-down takes about two seconds; its files go anyway.
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
      say "the server (pid $pid) did not stop in 5 s; killing it"
      kill -KILL "$pid" 2>/dev/null || true
    fi
  fi
  remove_state
}

# Only a folder this script made is removed, whatever QS_FB_SERVER_DIR says.
remove_state() {
  [[ -e "$STATE" ]] || return 0
  if [[ ! -f "$STATE/.firebird-server" ]]; then
    say "$STATE was not made by this script; left alone"
    return 1
  fi
  rm -rf "$STATE"
}

# The engine's installed root: its plugins, messages and character sets.
engine_root() {
  local dir
  for dir in /usr/lib/*/firebird/3.0; do
    [[ -d "$dir/plugins" ]] && { echo "$dir"; return; }
  done
  say "no Firebird 3 engine found under /usr/lib (run scripts/setup.sh)"
  return 1
}

prepare() {
  local engine entry password
  engine=$(engine_root)
  [[ -x "$SERVER_BIN" ]] || { say "$SERVER_BIN is missing (package firebird3.0-server; run scripts/setup.sh)"; return 1; }
  mkdir -p "$STATE/root" "$STATE/lock" "$STATE/tmp"
  chmod 700 "$STATE"
  touch "$STATE/.firebird-server"
  for entry in "$engine"/*; do
    case "${entry##*/}" in firebird.conf | databases.conf | intl) continue ;; esac
    ln -s "$entry" "$STATE/root/"
  done
  # The character sets module is named through the root and must really be
  # there: the engine drops a module whose resolved path differs.
  cp -r "$engine/intl" "$STATE/root/intl"
  cat >"$STATE/root/firebird.conf" <<EOF
RemoteBindAddress = $HOST
RemoteServicePort = $PORT
SecurityDatabase = $STATE/security3.fdb
TempDirectories = $STATE/tmp
EOF
  cat >"$STATE/root/databases.conf" <<EOF
security.db = $STATE/security3.fdb
{
	RemoteAccess = false
}
EOF
  # Hex digits only: nothing to quote in SQL or in the shell.
  password=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
  # The Srp plugin keeps its users in a table it creates on first use, so an
  # empty database is a complete security database. Embedded: no server yet.
  printf "create database '%s';\ncreate user SYSDBA password '%s' using plugin Srp;\ncommit;\n" \
    "$STATE/security3.fdb" "$password" | with_server_env isql-fb -q -b -user SYSDBA >"$STATE/setup.log" 2>&1 \
    || { cat "$STATE/setup.log" >&2; return 1; }
  (umask 077 && cat >"$STATE/env" <<EOF
export QS_FB_SERVER_HOST=$HOST
export QS_FB_SERVER_PORT=$PORT
export QS_FB_SERVER_USER=SYSDBA
export QS_FB_SERVER_PASSWORD=$password
EOF
  )
}

with_server_env() {
  FIREBIRD="$STATE/root" FIREBIRD_LOCK="$STATE/lock" FIREBIRD_TMP="$STATE/tmp" "$@"
}

start() {
  if running_pid >/dev/null && answers && [[ -f "$STATE/env" ]]; then
    say "already running on $HOST:$PORT"
    cat "$STATE/env"
    return
  fi
  stop # what is left of a server that died
  if answers; then
    say "$HOST:$PORT already answers, and not as the test server of $STATE."
    say "Stop that server, or choose another port: QS_FB_SERVER_PORT=3051 scripts/test.sh"
    say "(with another port the case of a path without a port skips)."
    return 1
  fi
  prepare
  # Every descriptor redirected: the caller reads our output to its end.
  FIREBIRD="$STATE/root" FIREBIRD_LOCK="$STATE/lock" FIREBIRD_TMP="$STATE/tmp" \
    "$SERVER_BIN" </dev/null >"$STATE/server.log" 2>&1 &
  echo $! >"$STATE/pid"
  for _ in $(seq 200); do
    if answers; then
      say "listening on $HOST:$PORT (state in $STATE)"
      cat "$STATE/env"
      return
    fi
    running_pid >/dev/null || break
    sleep 0.05
  done
  say "the server did not start listening on $HOST:$PORT:"
  cat "$STATE/server.log" >&2
  stop
  return 1
}

case "${1:-}" in
  start) start ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop" >&2; exit 2 ;;
esac
