#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build -j "$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found; start the program in a virtual one with: xvfb-run -a -s \"-screen 0 1280x1024x24\" build/src/app/tarvolo"
  exit 1
fi
exec build/src/app/tarvolo
