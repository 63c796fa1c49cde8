#!/usr/bin/env bash
# Builds 사로벨 and starts it with the bundled Bible data.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh build run
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target sarovel
exec build/bin/sarovel
