#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# only those that are missing (through sudo when not root).
set -euo pipefail

packages=(
  g++ cmake ninja-build pkgconf python3
  clang libclang-rt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-translations-l10n locales fonts-wine fonts-dejavu-core
  xvfb xauth xdotool x11-utils imagemagick hyperfine libxcb1-dev libxcb-xinput-dev libxcb-sync-dev
  openbox mutter metacity xfwm4 icewm dbus-daemon fluxbox wmctrl xwayland python3-dbus
  kwin-wayland kwin-style-breeze plasma-wayland-protocols libwayland-dev
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
