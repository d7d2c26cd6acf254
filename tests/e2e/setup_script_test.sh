#!/usr/bin/env bash
# scripts/setup.sh against stand-ins for dpkg-query, apt-get, id and sudo: silent when
# all is there, one package query, installs what is missing as root or through sudo,
# and otherwise prints the command and fails without installing.
# Usage: setup_script_test.sh KORVANT_BINARY (not used)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The stand-ins log their calls; nothing else is on PATH, so no real sudo or apt-get
# of the machine can be reached.
bin="$work/bin"
mkdir -p "$bin"
ln -s "$(command -v bash)" "$bin/bash"
ln -s "$(command -v env)" "$bin/env"
# dpkg-query: every package is installed, except those in MISSING (unknown: stderr only)
# and in REMOVED (known, but only its configuration is left).
cat >"$bin/dpkg-query" <<EOF
#!/bin/sh
printf "%s\\n" "dpkg-query \$*" >>"$work/calls"
for p in "\$@"; do
  case "\$p" in -*) continue ;; esac
  case " \$MISSING " in *" \$p "*) echo "no packages found matching \$p" >&2; continue ;; esac
  case " \$REMOVED " in *" \$p "*) echo "\$p deinstall ok config-files"; continue ;; esac
  echo "\$p install ok installed"
done
exit 0
EOF
printf '#!/bin/sh\nprintf "%%s\\n" "apt-get $DEBIAN_FRONTEND $*" >>"%s/calls"\n' "$work" \
  >"$bin/apt-get"
printf '#!/bin/sh\necho "$USER_ID"\n' >"$bin/id"
chmod +x "$bin"/*
# sudo: without a password only when SUDO_OK is set; it logs and runs the command. A
# call without -n would wait for a password: it fails here.
add_sudo() {
  cat >"$bin/sudo" <<EOF
#!/bin/sh
[ "\$1" = -n ] || exit 1
shift
[ -n "\$SUDO_OK" ] || exit 1
[ "\$1" = true ] && exit 0
printf "%s\\n" "sudo \$*" >>"$work/calls"
exec "\$@"
EOF
  chmod +x "$bin/sudo"
}

# setup USER_ID MISSING REMOVED SUDO_OK [ARGUMENT]: runs the script; sets status, out, err.
setup() {
  : >"$work/calls"
  status=0
  env -i PATH="$bin" USER_ID="$1" MISSING="$2" REMOVED="$3" SUDO_OK="$4" \
    "$root/scripts/setup.sh" ${5:+"$5"} >"$work/out" 2>"$work/err" || status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
  calls=$(cat "$work/calls")
}

all="g++ cmake make pkg-config libncurses-dev libgtest-dev tmux libfaketime procps clang libclang-rt-dev"
program="g++ cmake make pkg-config libncurses-dev libgtest-dev"

# All there: nothing said, one query for every package, nothing installed.
setup 0 "" "" ""
[ "$status" = 0 ] && [ -z "$out$err" ] || fail "all there: $status '$out' '$err'"
[ "$calls" = "dpkg-query -W -f=\${Package} \${Status}\\n $all" ] || fail "query: $calls"

# As root: the missing and the removed packages are installed, after an update.
setup 0 "tmux" "clang" ""
[ "$status" = 0 ] || fail "root install: $status $err"
[ "$out" = "installing: tmux clang" ] || fail "root install said: $out"
expected="dpkg-query -W -f=\${Package} \${Status}\\n $all
apt-get noninteractive update -qq
apt-get noninteractive install -y -qq --no-install-recommends tmux clang"
[ "$calls" = "$expected" ] || fail "root install calls: $calls"

# --program asks only for what the build needs: a missing test tool is left alone.
setup 0 "tmux libfaketime" "" "" --program
[ "$status" = 0 ] && [ -z "$out$err" ] || fail "program: $status '$out' '$err'"
[ "$calls" = "dpkg-query -W -f=\${Package} \${Status}\\n $program" ] || fail "program: $calls"
setup 0 "cmake tmux" "" "" --program
[ "$(tail -n 1 <<<"$calls")" = \
  "apt-get noninteractive install -y -qq --no-install-recommends cmake" ] ||
  fail "program install: $calls"

# Not root, no sudo: the command to run as root, and no install.
setup 1000 "libgtest-dev" "" ""
[ "$status" = 1 ] || fail "no sudo: status $status"
grep -qxF "  apt-get update && apt-get install --no-install-recommends libgtest-dev" \
  <<<"$err" || fail "no sudo said: $err"
grep -q apt-get <<<"$calls" && fail "no sudo installed: $calls"

# Not root, sudo that wants a password: the same, with sudo in the command.
add_sudo
setup 1000 "libgtest-dev tmux" "" ""
[ "$status" = 1 ] || fail "sudo with password: status $status"
grep -qxF "  sudo apt-get update && sudo apt-get install --no-install-recommends libgtest-dev tmux" \
  <<<"$err" || fail "sudo with password said: $err"
grep -q apt-get <<<"$calls" && fail "sudo with password installed: $calls"

# Not root, sudo without a password: installed through sudo.
setup 1000 "tmux" "" "yes"
[ "$status" = 0 ] || fail "sudo: status $status $err"
expected="dpkg-query -W -f=\${Package} \${Status}\\n $all
sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
apt-get noninteractive update -qq
sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends tmux
apt-get noninteractive install -y -qq --no-install-recommends tmux"
[ "$calls" = "$expected" ] || fail "sudo calls: $calls"

# An unknown option is refused before anything is looked at.
setup 0 "" "" "" --all
[ "$status" = 2 ] && [ -z "$calls" ] || fail "unknown option: $status $calls"
echo "ok"
