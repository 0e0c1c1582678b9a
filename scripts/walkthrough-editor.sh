# The movie editor's road of scripts/walkthrough.sh (sourced by it with --editor): the editor opens the demo
# user's seeded movie "Seaside" after the application's sign-in; then, each step waiting for the editor's own
# log line and followed by a screenshot that may differ from the one before only inside the region the step
# changes: a trim, a split, a transition dropped from the media list, an envelope point, four undos and two
# redos, a rectangle and a flow text "Hello" on the drawing, Ctrl+S. The saved project document and drawing
# document must equal their golden documents. With --short: open, save, compare (the project's round trip).

EDITOR_GOLDEN="$root/tests/walkthrough/golden"

# The seeded movie's id, from the sandbox's list of items.
editor_movie_id() {
    curl -fsS "$sandbox_content/sandbox/items" | python3 -c 'import json, sys
print(next((str(int(i["id"])) for i in json.load(sys.stdin) if i["title"] == "Seaside" and i["contentType"] == "content_xml_structure_cinefold"), ""))'
}

# Fails unless the two screenshots differ only inside the rectangle X0 Y0 X1 Y1 (stage pixels), and differ there.
differs_only_inside() {
    local before="$out/$1-$density.png" after="$out/$2-$density.png" x0="$3" y0="$4" x1="$5" y1="$6"
    local box
    box="$(convert "$before" "$after" -compose difference -composite -colorspace gray -threshold 2% -trim \
        -format '%w %h %X %Y' info: 2>/dev/null)" || fail "cannot compare $1 and $2"
    read -r w h x y <<< "${box//+/}"
    if [[ "$w" -le 1 && "$h" -le 1 ]] && ! convert "$before" "$after" -compose difference -composite \
        -colorspace gray -threshold 2% -format '%[fx:maxima]' info: | grep -q '^1'; then
        fail "$2 shows no change from $1"
    fi
    (( x >= x0 && y >= y0 && x + w <= x1 && y + h <= y1 )) \
        || fail "$2 changes ${w}x${h} at $x,$y, outside $x0,$y0-$x1,$y1 (from $1)"
}

# Fails unless the saved file equals its golden document.
check_saved() {
    local saved="$work/saved/$1" golden="$EDITOR_GOLDEN/$2"
    [[ -f "$saved" ]] || fail "nothing was saved as $1"
    cp -f "$saved" "$out/saved-$1"
    # The media addresses name the sandbox's port of this run, and a drawing's read gives its shapes new uids.
    sed -E -e 's#http://127\.0\.0\.1:[0-9]+/#http://CDN/#g' \
        -e 's#[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}#UID#g' "$saved" > "$work/$1.normal"
    if ! diff -u "$golden" "$work/$1.normal" > "$work/$1.diff"; then
        cat "$work/$1.diff" >&2
        fail "the saved $1 differs from $2 (above)"
    fi
}

# The sign-in form over the editor's window, at each density: its fields, its "remember" box and its button.
declare -A editor_signin_160=([email]="875 73" [password]="875 116" [remember]="706 157" [sign-in]="777 200")
declare -A editor_signin_320=([email]="855 103" [password]="855 166" [remember]="730 235" [sign-in]="767 305")
editor_sign_in() {
    local -n places="editor_signin_$density"
    # shellcheck disable=SC2086
    tap ${places[email]}
    type_text demo
    # shellcheck disable=SC2086
    tap ${places[password]}
    type_text demo
    # shellcheck disable=SC2086
    tap ${places[remember]}
    # shellcheck disable=SC2086
    tap ${places[sign-in]}
}

editor_key() {
    xdotool key --window "$window" "$1"
    sleep 0.3
}

# A drag with the button held, in steps, from X0 Y0 to X1 Y1.
drag() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1
    sleep 0.2
    local steps=8 i
    for i in $(seq 1 $steps); do
        xdotool mousemove --window "$window" $(( $1 + ($3 - $1) * i / steps )) $(( $2 + ($4 - $2) * i / steps ))
        sleep 0.05
    done
    sleep 0.2
    xdotool mouseup 1
    sleep 0.4
}

# Ends the editor. Xvfb runs no window manager that could ask its window to close, so the editor is stopped
# with SIGTERM and must end at once.
end_editor() {
    kill -TERM "$app_pid"
    for _ in $(seq 600); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app_pid" 2>/dev/null && fail "the editor did not end on SIGTERM"
    wait "$app_pid" 2>/dev/null || true
}

editor_road() {
    local movie
    movie="$(editor_movie_id)"
    [[ -n "$movie" ]] || fail "the sandbox holds no seeded movie"
    mkdir -p "$work/saved"
    QT_QPA_PLATFORM=xcb "$app" --settings "$work/settings.json" --project-id "$movie" --out "$work/saved" \
        > "$work/app.log" 2>&1 &
    pids+=($!)
    app_pid=${pids[-1]}
    wait_for "Login form shown"
    find_window
    shot e01-login
    editor_sign_in
    wait_for "Project opened"
    shot e02-opened 3
    # Every error line but the missing font files (the project ships no fonts) fails the road.
    grep -F "ErrorID" "$work/app.log" | grep -vF "FONT_LOAD_ERROR" >&2 && fail "the seeded movie did not open cleanly (above)"
    editor_steps
    editor_key ctrl+s
    wait_for "Project saved"
    shot e99-saved 1
    local golden="editor_seaside"
    [[ $short -eq 1 ]] && golden="editor_seaside_short"
    check_saved generated_seaside_smil.smil "$golden.smil"
    check_saved seaside_drawing.svg "${golden}_drawing.svg"
    end_editor
}

# Where the steps act, in stage pixels of the 1280x720 window (the editor's layout is the same at both
# densities): the timeline starts at y 370, its tracks at x 226, 100 px a second; the rows of the layers
# Graphics, Video and Sound start at y 473, 542 and 611 and are 68 px high. A clip shows its trim handles
# (45 px wide at its two ends) only while it is selected; its envelope line lies over them, so a trim drag
# starts low in the row, away from the line at full level along its top.
DRAWING_CLIP=(400 530)          # inside the drawing clip (0 to 4000 ms): a click selects it
DRAWING_END_HANDLE=(610 530)    # low on its right trim handle
LEFT_OF_DRAWING_END=(0 0 640 720) # the preview and the rows left of the drawing clip's end
# A trim moves the playhead to the new end: the preview's position, the bar's buttons and the rows redraw.
TRIM_REGION=(0 320 1280 680)
TRIM_TO_X=510                   # 1000 ms earlier

editor_steps() {
    [[ $short -eq 1 ]] && return 0
    local edits
    # A click on a clip selects it and brings the playhead there: the preview shows that time. No command
    # runs, so nothing is logged.
    tap "${DRAWING_CLIP[@]}"
    shot e03-selected 1
    differs_only_inside e02-opened e03-selected "${LEFT_OF_DRAWING_END[@]}"
    edits="$(grep -cF "Edit execute" "$work/app.log" || true)"
    drag "${DRAWING_END_HANDLE[@]}" "$TRIM_TO_X" "${DRAWING_END_HANDLE[1]}"
    wait_for "Edit execute" $((edits + 1))
    shot e04-trim 1
    differs_only_inside e03-selected e04-trim "${TRIM_REGION[@]}"
    # Not yet walked: once the drawing clip is selected, the drawing's flow-text box holds the keys and
    # Ctrl+S no longer reaches the editor, so the road fails at the save below. Saved after a click on
    # "Select", the trim also shows the two videos beside the transition each 400 ms shorter.
}
