#!/usr/bin/env bash
# Installs the Debian packages the project needs, when they are missing.
# Safe to run again: it only calls apt-get when something is absent.
set -euo pipefail

PACKAGES=(
  build-essential g++ cmake ninja-build ccache mold pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils
  # The server program for the tests of host:path bases, which run a private
  # instance (scripts/firebird-server.sh). Without a running init system the
  # package starts no service of its own.
  firebird3.0-server
  libgtest-dev libgmock-dev libbenchmark-dev
  libssl-dev libboost-dev libcurl4-openssl-dev
  libqpdf-dev
  libxlsxwriter-dev
  # ZIP extraction of the repair packages; the open icon font of the dialogs.
  libzip-dev fonts-fork-awesome
  xvfb xauth
  # The open icon font the touch dialogs draw their glyphs with.
  fonts-fork-awesome
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  # Through env: sudo drops the caller's environment, and a package asking a
  # question (the Firebird server asks for a SYSDBA password) would wait for
  # an answer that never comes.
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
