#!/usr/bin/env bash
# Set-up, build and every test, in parallel. This is what CI runs.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${QS_BUILD_DIR:-$ROOT/build}"

"$ROOT/scripts/setup.sh"
"$ROOT/scripts/build.sh"

# The tests of host:path bases talk to a private Firebird server on loopback,
# up for this script only: stopped on every exit, failures included.
trap '"$ROOT/scripts/firebird-server.sh" stop' EXIT
fb_server_env="$("$ROOT/scripts/firebird-server.sh" start)"
eval "$fb_server_env"

cd "$BUILD_DIR"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 "$@"
# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/); QS_SANITIZE=0 skips it.
[[ "${QS_SANITIZE:-1}" == 0 ]] || "$ROOT/scripts/sanitize.sh" "$@"
