#!/usr/bin/env bash
# Installs what is missing, builds with the dev preset (ASan + UBSan) and runs every test.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh
cmake --preset dev
cmake --build --preset dev -j "$(nproc)"
# The secure-store tests need a keyring: run the tests inside a private session that has one.
bash scripts/with-keyring.sh ctest --preset dev -j "$(nproc)"
# The project documents and drawing documents read again under clang's sanitizers, which also check conversions
# of numbers to integers; the fuzz preset builds only what these two harnesses link.
cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)" --target fuzz_replay_smil_project fuzz_replay_drawing_document
QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" build/fuzz/tests/fuzz/fuzz_replay_smil_project \
    tests/fuzz/corpus/smil_project tests/fuzz/regressions/smil_project tests/applications/cinefold/serialization/golden
QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" build/fuzz/tests/fuzz/fuzz_replay_drawing_document \
    tests/fuzz/corpus/drawing_document tests/riaFramework/serialization/golden
