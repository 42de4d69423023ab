#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build and the tests need that is not there yet.
# Idempotent: when everything is installed it does nothing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  libwxgtk3.2-dev
  librtmidi-dev libjack-jackd2-dev libasound2-dev jackd2
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libpng-dev
  clang-14 libclang-rt-14-dev
  libcurl4-openssl-dev
  xvfb xauth xdotool imagemagick
  dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
# jackd2 asks whether to enable real-time scheduling; answer no, unattended.
echo "jackd2 jackd/tweak_rt_limits boolean false" | $SUDO debconf-set-selections
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
