# Shell functions of the bench scripts that drive the application on a virtual display; source this file
# after setting `pids` (an array of processes to end at exit).

# bench_session WORK BUILD ROOT
# Starts Xvfb on a free display (exported as DISPLAY) and the seeded sandbox under WORK, and writes the
# application's settings to WORK/settings.json. Adds both processes to `pids`.
bench_session() {
    local work="$1" build="$2" root="$3" here
    here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
    exec 3> "$work/display"
    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
    pids+=($!)
    exec 3>&-
    for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
    export DISPLAY=":$(head -n1 "$work/display")"
    source "$here/sandbox-lib.sh"
    sandbox_start "$build/tools/sandbox/sandbox" "$work/sandbox" "$work/sandbox" --reset --generated "$build/sandbox-generated"
    pids+=("$sandbox_pid")
    sandbox_settings "$work/settings.json" "$work/storage" "$work/sandbox" "$root"
}

# bench_window PID: sets `window` to the visible window of the process; returns 1 when none shows.
bench_window() {
    window=""
    for _ in $(seq 100); do
        window="$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n1 || true)"
        [[ -n "$window" ]] && return 0
        sleep 0.1
    done
    return 1
}
