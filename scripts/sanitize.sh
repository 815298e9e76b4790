#!/usr/bin/env bash
# Builds the whole suite with sanitizers in its own folder and runs every test
# there. scripts/test.sh (and so CI) runs the default; ThreadSanitizer is for
# hand runs only (slow, and the embedded engine's own threads are not built
# with it).
#
#   scripts/sanitize.sh [ctest args]            AddressSanitizer + UndefinedBehaviorSanitizer
#                                               (LeakSanitizer included) in build-asan/
#   scripts/sanitize.sh --thread [ctest args]   ThreadSanitizer in build-tsan/
#
# The sanitizer build groups its unity batches by 7 instead of 16, so a source
# that only compiles beside a neighbour's includes fails here. Suppressions
# (only for reports wholly inside the Firebird or Qt libraries, each with its
# reason) live in tests/sanitizers/.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SUPP="$ROOT/tests/sanitizers"

MODO=endereco
if [[ "${1:-}" == "--thread" ]]; then
  shift
  MODO=thread
  BUILD_DIR="${QS_TSAN_DIR:-$ROOT/build-tsan}"
  SANITIZE="-fsanitize=thread"
  export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1${TSAN_OPTIONS:+:$TSAN_OPTIONS}"
else
  BUILD_DIR="${QS_ASAN_DIR:-$ROOT/build-asan}"
  SANITIZE="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
  export ASAN_OPTIONS="detect_leaks=1:strict_init_order=1:detect_stack_use_after_return=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
  export LSAN_OPTIONS="suppressions=$SUPP/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
fi

if [[ ! -f "$BUILD_DIR/build.ninja" ]]; then
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_UNITY_BUILD_BATCH_SIZE=7 \
    -DCMAKE_CXX_FLAGS="$SANITIZE -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="$SANITIZE"
fi
cmake --build "$BUILD_DIR" --parallel "${QS_JOBS:-$(nproc)}"
cd "$BUILD_DIR"
status=0
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 "$@" || status=$?
[[ $status -eq 0 || $MODO == thread || ! -f Testing/Temporary/LastTestsFailed.log ]] && exit $status

# Each failed test is run once more, alone, since a parallel run of the
# slowed-down suite can time out a loopback exchange. LeakSanitizer's own
# tracer (the GCC 12 runtime) also crashes at process exit now and then while
# it walks the dynamic TLS of the Firebird client's loaded modules ("Tracer
# caught signal 11 ... LeakSanitizer has encountered a fatal error") after every
# test of the process has passed: such a test is run with the leak check off,
# AddressSanitizer and UBSan still on. Any other failure, a real leak report
# among them, fails the run.
mapfile -t falhas < <(sed 's/^[0-9]*://' Testing/Temporary/LastTestsFailed.log)
status=0
for teste in "${falhas[@]}"; do
  padrao="^$(printf '%s' "$teste" | sed 's/[][\.^$*+?(){}|/]/\\&/g')\$"
  saida=$(ctest -R "$padrao" --output-on-failure --timeout 600 2>&1) && continue
  if grep -q 'LeakSanitizer has encountered a fatal error' <<<"$saida" &&
     ! grep -qE 'detected memory leaks|ERROR: AddressSanitizer|runtime error|\[  FAILED  \]' <<<"$saida"; then
    echo "$teste: LeakSanitizer's tracer failed at exit; run again without the leak check"
    ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" ctest -R "$padrao" --output-on-failure --timeout 600 && continue
  else
    printf '%s\n' "$saida"
  fi
  status=1
done
exit $status
