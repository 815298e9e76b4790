#!/usr/bin/env bash
# Prints the wall and CPU time of a clean build (configure and build of every
# target) in a throw-away folder, so the figure in the README can be tracked.
#
#   scripts/build-time.sh            ccache off: what the compilers really cost
#   scripts/build-time.sh --cached   ccache on (run it twice: the second is a warm cache)
#
# QS_BUILD_TYPE (Debug) and QS_JOBS (all cores) as for scripts/build.sh; extra
# arguments after the option go to cmake's configure step (e.g. -DCMAKE_UNITY_BUILD=OFF).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_TYPE="${QS_BUILD_TYPE:-Debug}"
JOBS="${QS_JOBS:-$(nproc)}"

cache="off"
if [[ "${1:-}" == "--cached" ]]; then
  cache="on"
  shift
else
  export CCACHE_DISABLE=1
fi

# Inside the tree so that ccache's base_dir covers it (.gitignore hides it),
# and always the same name: cache entries depend on the folder's relative path,
# so a second --cached run gives the warm figure.
DIR="$ROOT/build-time"
rm -rf "$DIR"
mkdir -p "$DIR"
trap 'rm -rf "$DIR"' EXIT

clean_build() {
  cmake -S "$ROOT" -B "$DIR" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" "$@"
  cmake --build "$DIR" --parallel "$JOBS"
}

TIMEFORMAT="%R %U %S"
if ! { time clean_build "$@" >"$DIR/build.log" 2>&1 ; } 2>"$DIR/times"; then
  tail -n 40 "$DIR/build.log" >&2
  exit 1
fi
read -r wall user sys <"$DIR/times"

mmss() { awk -v s="$1" 'BEGIN { printf "%dm%02ds", s / 60, s % 60 }'; }
cpu="$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')"
echo "clean build ($BUILD_TYPE, $JOBS jobs, ccache $cache, $(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg)):" \
     "wall $(mmss "$wall"), CPU $(mmss "$cpu") (user $(mmss "$user") + system $(mmss "$sys"))"
