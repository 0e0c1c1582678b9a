#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with a throw-away gnome-keyring, unlocked for the run,
# so that the secure-store tests reach a real Secret Service. Exports KEYRING_FOR_TESTS=1 for them.
set -euo pipefail

if [[ "${WITH_KEYRING_SESSION:-}" != 1 ]]; then
    exec env WITH_KEYRING_SESSION=1 dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi

keyring_dir="$(mktemp -d)"
mkdir -p "$keyring_dir/data" "$keyring_dir/run"
chmod 700 "$keyring_dir/run"
trap 'rm -rf "$keyring_dir"' EXIT

# The keyring lives in the temporary directory; its password is made for this run and then forgotten.
password="$(head -c 18 /dev/urandom | base64)"
# Capturing its output waits until the daemon has made and unlocked the keyring.
started="$(printf '%s' "$password" | XDG_DATA_HOME="$keyring_dir/data" XDG_RUNTIME_DIR="$keyring_dir/run" \
    gnome-keyring-daemon --unlock --components=secrets)"
unset password started

has_secrets() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 50); do
    has_secrets && break
    sleep 0.1
done
if ! has_secrets; then
    echo "with-keyring: the keyring daemon did not start" >&2
    exit 1
fi

export KEYRING_FOR_TESTS=1
# The same session gets a private sound server with a null output.
bash "$(dirname "${BASH_SOURCE[0]}")/with-sound-server.sh" "$@"
