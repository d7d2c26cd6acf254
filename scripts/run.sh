#!/usr/bin/env bash
# Starts korvant for `make run`. Usage: scripts/run.sh BUILD_DIR
set -eu
build=${1:-build}
# Until the season start-up is there, korvant runs its key test.
exec "$build/korvant" --keys
