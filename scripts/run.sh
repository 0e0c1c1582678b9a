#!/usr/bin/env bash
# Runs the application against a local stand-in of the service: installs what is missing, builds the
# release preset, starts the sandbox on free loopback ports with its demo data, writes a settings file
# for it and starts the application. The sandbox stops when the application's window closes.
#   scripts/run.sh            on the display of this session
#   scripts/run.sh --xvfb     on a virtual display (no window to see; for machines without a display)
#   scripts/run.sh --density 320   with the 320 dpi layout
#   scripts/run.sh --editor [--project-file F]   the movie editor instead, on the demo user's seeded movie
#                 (signed in as the application signs in) or on the project file F; Ctrl+S saves into saved/
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"

xvfb=0
density=""
editor=0
project_file=""
while [[ $# -gt 0 ]]; do
    case "$1" in
        --xvfb) xvfb=1 ;;
        --density) density="$2"; shift ;;
        --editor) editor=1 ;;
        --project-file) project_file="$(realpath "$2")"; shift ;;
        *) echo "run: unknown option $1 (use --xvfb, --density DPI, --editor [--project-file F])" >&2; exit 2 ;;
    esac
    shift
done
if [[ -n "$project_file" && $editor -eq 0 ]]; then
    echo "run: --project-file goes with --editor" >&2
    exit 2
fi
program=camera_app
[[ $editor -eq 1 ]] && program=movie_editor

if [[ $xvfb -eq 0 && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "run: there is no display in this session." >&2
    echo "run: run it on a virtual display instead:  scripts/run.sh --xvfb" >&2
    exit 1
fi

bash "$here/setup.sh"
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target "$program" sandbox

build="$root/build/release"
work="${CAMERA_RUN_DIR:-$HOME/.local/share/camera-run}"
mkdir -p "$work/storage"
reset=()
[[ -f "$work/sandbox/sandbox.sqlite" ]] || reset=(--reset)

source "$here/sandbox-lib.sh"
sandbox_start "$build/tools/sandbox/sandbox" "$work/sandbox" "$work/sandbox" "${reset[@]}" || exit 1
sandbox=$sandbox_pid
trap 'kill "$sandbox" 2>/dev/null || true; wait "$sandbox" 2>/dev/null || true' EXIT
content="$sandbox_content"
sandbox_settings "$work/settings.json" "$work/storage" "$work/sandbox" "$root" "$density"

log="$work/app.log"
app=("$build/src/app/camera_app" --settings "$work/settings.json")
if [[ $editor -eq 1 ]]; then
    log="$work/editor.log"
    app=("$build/src/app/movie_editor" --settings "$work/settings.json" --out "$work/saved")
    if [[ -n "$project_file" ]]; then
        app+=(--project-file "$project_file")
    else
        # The demo user's seeded movie.
        movie="$(curl -fsS "$content/sandbox/items" | python3 -c 'import json, sys
print(next((str(int(i["id"])) for i in json.load(sys.stdin) if i["title"] == "Seaside" and i["contentType"] == "content_xml_structure_cinefold"), ""))')"
        [[ -n "$movie" ]] || { echo "run: the sandbox holds no seeded movie" >&2; exit 1; }
        app+=(--project-id "$movie")
    fi
fi
echo "run: sandbox at $content (demo user: demo / demo); log in $log"
if [[ $xvfb -eq 1 ]]; then
    xvfb-run -a -s "-screen 0 1280x720x24" "${app[@]}" 2>&1 | tee "$log"
else
    "${app[@]}" 2>&1 | tee "$log"
fi
