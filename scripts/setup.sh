#!/usr/bin/env bash
# Installs the Debian packages that korvant needs and the machine lacks; says nothing and
# changes nothing when all are there. The one list of them: `make run`, `make test` and
# .ci/run call this script.
# Usage: scripts/setup.sh [--program]
#   --program   only what building and running the program needs (`make run`)
#   (default)   also what the tests, the sanitizer run and the fuzz targets need
# Installs with apt-get as root, or through sudo where it works without a password;
# otherwise prints the command to run and fails.
set -euo pipefail

# The build: the compiler, CMake and ncursesw; GoogleTest too, since configuring the
# project looks for it even when only the program is built.
program=(g++ cmake make pkg-config libncurses-dev libgtest-dev)
# The tests: tmux drives the end-to-end tests, libfaketime fixes their date, ps (procps)
# finds the program's process; clang and its runtime (libFuzzer, sanitizers) build the
# fuzz targets.
tests=(tmux libfaketime procps clang libclang-rt-dev)

case "${1:-}" in
  --program) packages=("${program[@]}") ;;
  "") packages=("${program[@]}" "${tests[@]}") ;;
  *)
    echo "usage: scripts/setup.sh [--program]" >&2
    exit 2
    ;;
esac

if ! command -v dpkg-query >/dev/null; then
  echo "setup.sh: not a Debian system; korvant needs (Debian names): ${packages[*]}" >&2
  exit 0
fi

# One query for all packages; a name the machine has never heard of is reported on
# stderr only, and counts as missing.
declare -A installed=()
while read -r name status; do
  [ "$status" = "install ok installed" ] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)

missing=()
for package in "${packages[@]}"; do
  [ -n "${installed[$package]:-}" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
  as_root=(sudo -n)
else
  sudo=
  command -v sudo >/dev/null && sudo="sudo "
  echo "korvant needs these packages: ${missing[*]}" >&2
  echo "install them (as root) with:" >&2
  echo "  ${sudo}apt-get update && ${sudo}apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

echo "installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
