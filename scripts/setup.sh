#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages Quillon needs to build, test and run.
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config
  clang-format                  # scripts/check-style.sh keeps the one code style
  clang-tidy                    # scripts/check-tidy.sh: naming, function length, bug-prone code
  qt6-base-dev qt6-svg-dev        # Qt Svg: quillon-cli export -o OUT.svg
  libgtest-dev libgmock-dev libbenchmark-dev
  libturbojpeg0-dev
  fonts-dejavu-core
  fonts-symbola                 # emoji in outline, for names printed and exported to PDF
  poppler-utils                 # pdftotext, pdftoppm: the picture tests read PDF pages back
  desktop-file-utils appstream  # the install test validates the menu entry and AppStream data
  dpkg-dev file                 # scripts/package.sh: the package's library dependencies
  lintian                       # the package test checks the .deb against Debian policy
  devscripts                    # hardening-check: the package test checks the programs' flags
  qt6-l10n-tools                # lrelease: the translations built to .qm files
  qt6-translations-l10n         # Qt's own dialogs in the user's language
)
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${packages[@]}" >/dev/null
