#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs the whole test suite (widget tests run offscreen).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# A virtual X server with a window manager for the test of window activation and stacking; the
# manual page is checked with man's own warnings; util-linux brings unshare and setpriv for the
# tests of full and read-only disks and of missing rights.
scripts/install-packages.sh xvfb openbox x11-utils man-db groff-base util-linux
export QT_QPA_PLATFORM=offscreen
ctest --preset release --parallel "$(nproc)"
