#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with an unlocked keyring, in a throw-away HOME, so that the
# credential store's tests meet a real secret service and leave no trace. Exits 77 (skipped) without the tools.
# Usage: run_with_keyring.sh COMMAND [ARGS...]
set -euo pipefail
for tool in dbus-run-session gnome-keyring-daemon; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "run_with_keyring: $tool is missing (tools/deps installs it); skipping the keyring tests" >&2
    exit 77
  fi
done
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config"
export XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/runtime"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY
export VH_KEYRING_TEST=1
# The keyring's password only guards this throw-away HOME.
dbus-run-session -- bash -c '
  printf "throw-away" | gnome-keyring-daemon --unlock --components=secrets --daemonize >/dev/null
  "$@"
' run_with_keyring "$@"
