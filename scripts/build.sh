#!/usr/bin/env bash
# Configures (first time) and builds everything into build/.
# QS_BUILD_DIR, QS_BUILD_TYPE and QS_JOBS override the folder, build type and parallel jobs.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${QS_BUILD_DIR:-$ROOT/build}"
BUILD_TYPE="${QS_BUILD_TYPE:-Debug}"

if [[ ! -f "$BUILD_DIR/build.ninja" ]]; then
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE"
fi
cmake --build "$BUILD_DIR" --parallel "${QS_JOBS:-$(nproc)}" "$@"
