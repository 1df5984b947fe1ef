#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need; does nothing if all are present.
set -euo pipefail
pkgs=(
  build-essential cmake ninja-build pkg-config git
  libbox2d-dev libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev
  nlohmann-json3-dev libstb-dev libfreetype-dev lame
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  fonts-dejavu-core fonts-spleen fonts-terminus-otb
  xvfb xdotool imagemagick
)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
