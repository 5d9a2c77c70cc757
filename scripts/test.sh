#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs the whole test suite (widget tests run offscreen).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# The manual page is checked with man's own warnings; util-linux brings unshare and setpriv for
# the tests of full and read-only disks and of missing rights.
scripts/install-packages.sh man-db groff-base util-linux
export QT_QPA_PLATFORM=offscreen
ctest --preset release --parallel "$(nproc)"
