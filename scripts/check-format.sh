#!/usr/bin/env bash
# Fails when a C++ file differs from the project's .clang-format (the design tables are fenced
# off with "clang-format off"). Installs clang-format on Debian 12 when it is missing.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
if ! command -v clang-format >/dev/null 2>&1; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends clang-format
fi
cd "$here"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "formatting: all files as .clang-format has them"
