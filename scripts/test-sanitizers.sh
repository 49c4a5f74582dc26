#!/usr/bin/env bash
# Builds the whole test suite, the Qt Tests included, with AddressSanitizer and
# UndefinedBehaviorSanitizer (the asan preset, in build/asan) and runs it. The
# first error a sanitizer finds ends the test that met it, and that test fails;
# LeakSanitizer checks every test process at its end (suppressions of the
# toolkit's own leaks: tests/lsan.supp).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --test
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan -j "$(nproc)"
