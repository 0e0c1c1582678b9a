#!/usr/bin/env bash
# Runs a command beside a private PulseAudio server with a null output, so that one test plays through
# the real sound sink. The server has its own runtime folder, so several runs may go at once. Exports
# SOUND_SERVER_FOR_TESTS=1 when the server is up; without PulseAudio the command runs without it.
set -euo pipefail

if ! command -v pulseaudio >/dev/null; then
    exec "$@"
fi

sound_dir="$(mktemp -d)"
chmod 700 "$sound_dir"
export PULSE_RUNTIME_PATH="$sound_dir/run" PULSE_STATE_PATH="$sound_dir/state"
export PULSE_SERVER="unix:$sound_dir/native"
mkdir -p "$PULSE_RUNTIME_PATH" "$PULSE_STATE_PATH"

pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no -n \
    --load="module-null-sink sink_name=tests" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$sound_dir/native" \
    >"$sound_dir/log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$sound_dir"' EXIT

for _ in $(seq 50); do
    [[ -S "$sound_dir/native" ]] && pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
if pactl info >/dev/null 2>&1; then
    export SOUND_SERVER_FOR_TESTS=1
else
    echo "with-sound-server: the sound server did not start; the device test is skipped" >&2
    unset PULSE_SERVER
fi

"$@"
