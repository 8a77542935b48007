#!/usr/bin/env bash
# Plays the browser build in headless Chromium (puppeteer-core, installed
# from the lock file): bash tests/web/run.sh [SITE_DIR] [SHOTS_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
site=$(realpath "${1:-$here/../../build-web}")
shots=${2:-}
command -v npm >/dev/null || { echo "tests/web: npm is needed (Node 20 with npm)" >&2; exit 1; }
(cd "$here" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
[ -z "$shots" ] || mkdir -p "$shots"
exec node "$here/e2e.mjs" "$site" ${shots:+"$(realpath "$shots")"}
