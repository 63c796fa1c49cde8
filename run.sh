#!/usr/bin/env bash
# Builds 사로벨 and srvl and starts 사로벨 with the bundled Bible data.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh build run
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target sarovel srvl
exec build/bin/sarovel
