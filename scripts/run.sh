#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and launches the window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/app/fraktale "$@"
