#!/usr/bin/env bash
# Sets up everything and runs all tests.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/setup.sh"
ctest --test-dir "${BUILD_DIR:-$here/build}" --output-on-failure -j"$(nproc)" -LE bench
