#!/usr/bin/env bash
# Builds the browser version (scripts/build-web.sh) and serves it on this
# machine only; open the address it prints. Ctrl+C stops the server.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build-web.sh
port=${PORT:-8023}
echo "Open http://127.0.0.1:$port/ (the settings: http://127.0.0.1:$port/nastaveni.html)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web
