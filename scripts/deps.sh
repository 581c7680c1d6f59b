#!/usr/bin/env bash
# Installs the Debian 12 packages Velmora builds with, when any is missing. Quiet and idempotent.
set -euo pipefail
pkgs=(g++ cmake ninja-build qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
  libkissfft-dev)
# The tests read printed PDFs back (poppler) and check the desktop's file association (xdg).
pkgs+=(poppler-utils xdg-utils desktop-file-utils shared-mime-info)
# CI checks the source layout against .clang-format and the sources with clang-tidy.
pkgs+=(clang-format clang-tidy)
[ "${VELMORA_DESKTOP:-0}" = 1 ] && pkgs+=(qt6-qpa-plugins)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
