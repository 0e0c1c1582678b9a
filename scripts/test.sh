#!/usr/bin/env bash
# Installs what is missing, builds with the dev preset (ASan + UBSan) and runs every test.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh
cmake --preset dev
cmake --build --preset dev -j "$(nproc)"
# The secure-store tests need a keyring: run the tests inside a private session that has one.
bash scripts/with-keyring.sh ctest --preset dev -j "$(nproc)"
