#!/usr/bin/env bash
# Set-up, build and start the program. On first run the program creates its
# embedded demo base and its Kelvor.ini beside the executable.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${QS_BUILD_DIR:-$ROOT/build}"

"$ROOT/scripts/setup.sh"
"$ROOT/scripts/build.sh" --target quillon-server
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  exec xvfb-run -a "$BUILD_DIR/app/quillon-server" --base-demonstracao "$@"
fi
exec "$BUILD_DIR/app/quillon-server" --base-demonstracao "$@"
