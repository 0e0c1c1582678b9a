#!/usr/bin/env bash
# Runs the application against a local stand-in of the service: installs what is missing, builds the
# release preset, starts the sandbox on free loopback ports with its demo data, writes a settings file
# for it and starts the application. The sandbox stops when the application's window closes.
#   scripts/run.sh            on the display of this session
#   scripts/run.sh --xvfb     on a virtual display (no window to see; for machines without a display)
#   scripts/run.sh --density 320   with the 320 dpi layout
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"

xvfb=0
density=""
while [[ $# -gt 0 ]]; do
    case "$1" in
        --xvfb) xvfb=1 ;;
        --density) density="$2"; shift ;;
        *) echo "run: unknown option $1 (use --xvfb, --density DPI)" >&2; exit 2 ;;
    esac
    shift
done

if [[ $xvfb -eq 0 && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "run: there is no display in this session." >&2
    echo "run: run it on a virtual display instead:  scripts/run.sh --xvfb" >&2
    exit 1
fi

bash "$here/setup.sh"
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target camera_app sandbox

build="$root/build/release"
work="${CAMERA_RUN_DIR:-$HOME/.local/share/camera-run}"
mkdir -p "$work/storage"
reset=()
[[ -f "$work/sandbox/sandbox.sqlite" ]] || reset=(--reset)

"$build/tools/sandbox/sandbox" --data "$work/sandbox" "${reset[@]}" > "$work/sandbox.out" 2> "$work/sandbox.log" &
sandbox=$!
trap 'kill "$sandbox" 2>/dev/null || true; wait "$sandbox" 2>/dev/null || true' EXIT

for _ in $(seq 1 600); do
    grep -q '^sandbox ' "$work/sandbox.out" 2>/dev/null && break
    kill -0 "$sandbox" 2>/dev/null || { echo "run: the sandbox did not start; see $work/sandbox.log" >&2; exit 1; }
    sleep 0.1
done
line="$(grep '^sandbox ' "$work/sandbox.out")"
content="$(sed -n 's/.*content=\([^ ]*\).*/\1/p' <<<"$line")"
upload="$(sed -n 's/.*upload=\([^ ]*\).*/\1/p' <<<"$line")"
cdn="$(sed -n 's/.*cdn=\([^ ]*\).*/\1/p' <<<"$line")"

library="$work/sandbox/device-library"
contacts="$work/sandbox/contacts.json"
densityLine=""
[[ -n "$density" ]] && densityLine="\"densityOverride\": $density,"
cat > "$work/settings.json" <<JSON
{
  "contentHost": "$content",
  "uploadServer": "$upload",
  "testUploadServer": "$upload",
  "themesBase": "$cdn",
  "clipartBase": "$cdn",
  "networks": {
    "CONTENT_BUCKET": "$cdn", "PROXY_CLOUDFRONT_CONTENT": "$cdn",
    "PROXY_BUCKET_VIDEO": "$cdn", "PROXY_CLOUDFRONT_VIDEO": "$cdn",
    "PROXY_BUCKET_IMAGES": "$cdn", "PROXY_CLOUDFRONT_IMAGES": "$cdn",
    "PROXY_BUCKET_AUDIO": "$cdn", "PROXY_CLOUDFRONT_AUDIO": "$cdn",
    "THUMBNAIL_BUCKET": "$cdn", "THUMBNAIL_CLOUDFRONT": "$cdn",
    "EXPORT_BUCKET": "$cdn", "EXPORT_CLOUDFRONT": "$cdn"
  },
  "analyticsAccountId": "UA-LOCAL-0001",
  "storageFolder": "$work/storage",
  "deviceLibraryFolder": "$library",
  "contactsFile": "$contacts",
  $densityLine
  "resourceFolder": "$root/resources/camera",
  "localeFolder": "$root/resources/locale"
}
JSON

echo "run: sandbox at $content (demo user: demo / demo); application log in $work/app.log"
app=("$build/src/app/camera_app" --settings "$work/settings.json")
if [[ $xvfb -eq 1 ]]; then
    xvfb-run -a -s "-screen 0 1280x720x24" "${app[@]}" 2>&1 | tee "$work/app.log"
else
    "${app[@]}" 2>&1 | tee "$work/app.log"
fi
