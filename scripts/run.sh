#!/usr/bin/env bash
# Starts korvant for `make run`. Usage: scripts/run.sh BUILD_DIR
set -eu
build=${1:-build}
exec "$build/korvant"
