#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the build needs (Debian 12, as root) and builds everything into build/.
# librsvg2-bin renders the desktop icons; bash-completion is what the completion test runs in.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh cmake ninja-build g++ qt6-base-dev zlib1g-dev \
    qt6-image-formats-plugins libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core \
    fonts-liberation2 librsvg2-bin bash-completion qt6-translations-l10n
cmake --preset release
cmake --build --preset release --parallel "$(nproc)"
