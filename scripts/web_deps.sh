#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the web page's build and its browser tests need, beyond
# scripts/deps.sh: Debian's emscripten, librsvg2-bin (rsvg-convert, for the
# installed page's icons) and Chromium (with sudo when not root), and the
# tests' node modules as tests/web/package-lock.json pins them (npm ci;
# playwright-core, which downloads no browser of its own).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(emscripten librsvg2-bin chromium)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "${missing[@]}"
fi

# Again only when the lock file is newer than what was installed from it.
stamp=tests/web/node_modules/.package-lock.json
if [ ! -f "$stamp" ] || [ tests/web/package-lock.json -nt "$stamp" ]; then
  (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund)
fi
