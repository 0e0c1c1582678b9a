#!/usr/bin/env bash
# Start to the first frame on screen that shows the complete login form, against a bare Qt window's
# first paint, release build, on a virtual display: 10 rounds of each in alternating order, the medians
# and the median of the rounds' ratios (the target is at most 1.5; exits 1 when missed).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
rounds="${1:-10}"

cmake --preset release >/dev/null
cmake --build --preset release -j4 --target camera_app startup_peer_bench
build="$root/build/release"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/storage"
# No server is needed until the user signs in: the login form is the first screen.
cat > "$work/settings.json" <<JSON
{
  "contentHost": "http://127.0.0.1:9",
  "uploadServer": "http://127.0.0.1:9",
  "storageFolder": "$work/storage",
  "resourceFolder": "$root/resources/camera",
  "localeFolder": "$root/resources/locale"
}
JSON
xvfb-run -a -s "-screen 0 1280x720x24" "$build/bench/startup_peer_bench" \
    "$build/src/app/camera_app" "$work/settings.json" "$rounds"
