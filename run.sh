#!/usr/bin/env bash
# Sets up everything and starts the program.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/setup.sh"
exec "${BUILD_DIR:-$here/build}/trovelna-braznika"
