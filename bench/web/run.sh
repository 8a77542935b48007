#!/usr/bin/env bash
# Prints the browser build's figures: bash bench/web/run.sh [SITE_DIR] [SECONDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
(cd "$here/../../tests/web" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
exec node "$here/bench.mjs" "$(realpath "${1:-$here/../../build-web}")" "${2:-20}"
