#!/usr/bin/env bash
# Installs what building, running and testing the program needs on Debian.
# Packages already present are left alone; nothing else is touched.
set -euo pipefail

packages=(build-essential cmake qt6-base-dev qt6-translations-l10n fonts-ipafont-gothic fonts-ipafont-mincho
          libgtest-dev libbenchmark-dev xvfb xauth poppler-utils cups printer-driver-cups-pdf)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
