#!/usr/bin/env bash
# Sets up, builds and launches the window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/app/fraktale "$@"
