# The movie editor's road of scripts/walkthrough.sh (sourced by it with --editor): the editor signs in while
# the sandbox holds every answer, the sign-in ends after the request time-out (5 s here) with the form usable
# again, and once the sandbox answers the form's button signs in and opens the demo user's seeded movie
# "Seaside"; then, each step waiting for the editor's own
# log line and followed by a screenshot that may differ from the one before only inside the region the step
# changes: a trim (by the handle under the playhead that the selection brought), a split, a transition dropped
# from the media list, an envelope point, four undos and two redos, a second of play with the playhead moving and
# go-to-start, a rectangle and a flow text "Hello" typed into a new box on the drawing, Ctrl+S. The saved project document and drawing
# document must equal their golden documents. Last the close question: an undo leaves the project unsaved,
# Ctrl+Q asks, Cancel keeps the window, Ctrl+Q again and Save (Discard on the short road) ends the editor.
# With --short: open, the trim, save, compare, the close question.

EDITOR_GOLDEN="$root/tests/walkthrough/golden"

# The seeded movie's id, from the sandbox's list of items.
editor_movie_id() {
    curl -fsS "$sandbox_content/sandbox/items" | python3 -c 'import json, sys
print(next((str(int(i["id"])) for i in json.load(sys.stdin) if i["title"] == "Seaside" and i["contentType"] == "content_xml_structure_cinefold"), ""))'
}

# Fails unless the two screenshots differ, and differ only inside the rectangles given after their names, each
# as X0 Y0 X1 Y1 in stage pixels: the difference is blacked out inside them and must leave nothing.
differs_only_inside() {
    local before="$out/$1-$density.png" after="$out/$2-$density.png"
    shift 2
    local draw=()
    while [[ $# -ge 4 ]]; do
        draw+=(-draw "rectangle $1,$2 $(( $3 - 1 )),$(( $4 - 1 ))")
        shift 4
    done
    convert "$before" "$after" -compose difference -composite -colorspace gray -threshold 2% "$work/difference.png" \
        || fail "cannot compare $before and $after"
    [[ "$(convert "$work/difference.png" -format '%[fx:maxima]' info:)" == 1 ]] || fail "$(basename "$after") shows no change"
    convert "$work/difference.png" -fill black "${draw[@]}" "$work/outside.png"
    [[ "$(convert "$work/outside.png" -format '%[fx:maxima]' info:)" == 0 ]] \
        || fail "$(basename "$after") changes outside its regions: $(convert "$work/outside.png" -trim -format '%wx%h at %X%Y' info:)"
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

# A drag with the button held, in STEPS moves (8 unless given), from X0 Y0 to X1 Y1.
drag() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1
    sleep 0.2
    local steps="${5:-8}" i
    for i in $(seq 1 $steps); do
        xdotool mousemove --window "$window" $(( $1 + ($3 - $1) * i / steps )) $(( $2 + ($4 - $2) * i / steps ))
        sleep 0.05
    done
    sleep 0.2
    xdotool mouseup 1
    sleep 0.4
}

# Switches one of the sandbox's faults on, or with "off" off again.
sandbox_fault() {
    curl -fsS -d "" "$sandbox_content/sandbox/fault?kind=$1${2:+&off=true}" > /dev/null \
        || fail "the sandbox refused the $1 fault"
}

# The sign-in while the sandbox accepts and never answers: the form waits ("Contacting the server..."), and
# after the request time-out it shows why and takes the button again; the sandbox answers again, and the
# button signs in without a restart.
editor_sign_in_after_time_out() {
    local hung
    hung="$(grep -cF "hanging the answer to /login" "$work/sandbox.log" || true)"
    editor_sign_in
    for _ in $(seq 100); do
        (( $(grep -cF "hanging the answer to /login" "$work/sandbox.log" || true) > hung )) && break
        sleep 0.1
    done
    (( $(grep -cF "hanging the answer to /login" "$work/sandbox.log" || true) > hung )) \
        || fail "the sandbox did not hold the sign-in"
    shot e01a-contacting 0.5
    sleep 6
    shot e01b-timed-out 0.5
    # Only the form changes: its message and its button.
    differs_only_inside e01a-contacting e01b-timed-out "${SIGN_IN_FORM[@]}"
    grep -qF "Signed in" "$work/app.log" && fail "signed in while the sandbox held every answer"
    sandbox_fault hangAnswers off
    # The message above the fields moved the button; Enter in the password field, which keeps the focus,
    # is the button's action at either density.
    editor_key Return
}

# The close question over unsaved edits. Cancel keeps the window and the edits; then `answer` (save or
# discard) ends the editor with 0, a save writing the project again first.
declare -A editor_close_160=([save]="551 394" [discard]="632 394" [cancel]="720 394")
declare -A editor_close_320=([save]="492 444" [discard]="625 444" [cancel]="772 444")
end_editor_by_question() {
    local answer="$1" saves
    local -n buttons="editor_close_$density"
    saves="$(grep -cF "Project saved" "$work/app.log" || true)"
    edit_step "Edit undo" e40-unsaved tap "${UNDO_BUTTON[@]}"
    editor_key ctrl+q
    wait_for "Close asked"
    shot e41-question 1
    # shellcheck disable=SC2086
    tap ${buttons[cancel]}
    wait_for "Close cancelled"
    kill -0 "$app_pid" 2>/dev/null || fail "the editor ended on Cancel"
    shot e42-kept 1
    editor_key ctrl+q
    wait_for "Close asked" 2
    # shellcheck disable=SC2086
    tap ${buttons[$answer]}
    for _ in $(seq 600); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app_pid" 2>/dev/null && fail "the editor did not end on $answer"
    local code=0
    wait "$app_pid" || code=$?
    (( code == 0 )) || fail "the editor ended with $code"
    local after
    after="$(grep -cF "Project saved" "$work/app.log" || true)"
    if [[ "$answer" == save ]]; then
        (( after == saves + 1 )) || fail "Save on the close question saved nothing"
    else
        (( after == saves )) || fail "Discard on the close question saved"
    fi
}

editor_road() {
    local movie
    movie="$(editor_movie_id)"
    [[ -n "$movie" ]] || fail "the sandbox holds no seeded movie"
    mkdir -p "$work/saved"
    python3 -c 'import json, sys
settings = json.load(open(sys.argv[1]))
settings["requestTimeoutSeconds"] = 5
json.dump(settings, open(sys.argv[1], "w"), indent=2)' "$work/settings.json"
    sandbox_fault hangAnswers
    QT_QPA_PLATFORM=xcb "$app" --settings "$work/settings.json" --project-id "$movie" --out "$work/saved" \
        > "$work/app.log" 2>&1 &
    pids+=($!)
    app_pid=${pids[-1]}
    wait_for "Login form shown"
    find_window
    shot e01-login
    editor_sign_in_after_time_out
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
    if [[ $short -eq 1 ]]; then
        end_editor_by_question discard
    else
        end_editor_by_question save
    fi
}

# Where the steps act, in stage pixels of the 1280x720 window at 160 dpi: the preview fills (0,0)-(640,360)
# and shows the 800x600 drawing 0.6 times, from x 80; the drawing-mode buttons and the media list lie right of
# it; the bar's buttons start at y 370, the ruler at 415, the tracks at x 226, 100 px a second; the rows of the
# layers Graphics, Video and Sound start at y 473, 542 and 611 and are 68 px high. A clip shows its trim handles
# (45 px wide at its two ends) only while it is selected; its envelope line lies over them, so a trim drag
# starts low in the row, away from the line at full level along its top.
DRAWING_CLIP=(400 530)          # inside the drawing clip (0 to 4000 ms): a click selects it
DRAWING_END_HANDLE=(610 530)    # low on its right trim handle
TRIM_TO_X=510                   # 1000 ms earlier
SECOND_VIDEO=(826 590)          # the second video (4000 to 9600 ms)
RULER_AT_6S=(826 463)
SPLIT_BUTTON=(247 392)
PLAY_BUTTON=(23 392)
START_BUTTON=(63 392)
UNDO_BUTTON=(327 392)
REDO_BUTTON=(367 392)
DISSOLVE=(700 94)               # the transition in the media list
CUT_AT_6S=(826 576)
ENVELOPE_AT=(600 615)           # on the sound's envelope, at full level
ENVELOPE_TO=(600 645)
RECTANGLE_BUTTON=(838 27)
TEXT_BOX_BUTTON=(966 27)
PREVIEW=(0 0 640 360)
TIMELINE=(0 360 1280 720)
MODE_BUTTONS=(640 0 1280 45)
BAR=(0 370 400 415)
GRAPHICS_ROW=(226 473 1280 541)
SOUND_ROW=(226 600 1280 720)
SIGN_IN_FORM=(680 0 1280 720)   # the sign-in form, a full-height panel at the right edge

# One edit: the step, then its "Edit execute", "Edit undo" or "Edit redo" line, then a screenshot.
edit_step() {
    local line="$1" name="$2"
    shift 2
    local before
    before="$(grep -cF "$line" "$work/app.log" || true)"
    "$@"
    wait_for "$line" $((before + 1))
    shot "$name" 1
}

editor_steps() {
    # A click on a clip selects it and brings the playhead there: the preview shows that time. No command
    # runs, so nothing is logged. The click lands where the right trim handle shows, so the playhead's line
    # lies over the handle; the press that follows still trims.
    tap "${DRAWING_END_HANDLE[@]}"
    shot e03-selected 1
    differs_only_inside e02-opened e03-selected 0 0 640 720
    edit_step "Edit execute" e04-trim drag "${DRAWING_END_HANDLE[@]}" "$TRIM_TO_X" "${DRAWING_END_HANDLE[1]}"
    differs_only_inside e03-selected e04-trim 0 320 1280 680
    # The short road ends with the trim; the timeline lies where it lies at 160 dpi at either density.
    [[ $short -eq 1 ]] && return 0
    [[ "$density" == 160 ]] || fail "the editor's long road taps the 160 dpi layout only"
    # The split: the second video selected, the playhead put at 6 s from the ruler, the cut there.
    tap "${SECOND_VIDEO[@]}"
    shot e05-video-selected 1
    differs_only_inside e04-trim e05-video-selected "${PREVIEW[@]}" "${TIMELINE[@]}"
    tap "${RULER_AT_6S[@]}"
    shot e06-playhead 1
    differs_only_inside e05-video-selected e06-playhead "${PREVIEW[@]}" "${TIMELINE[@]}"
    edit_step "Edit execute" e07-split tap "${SPLIT_BUTTON[@]}"
    differs_only_inside e06-playhead e07-split "${TIMELINE[@]}"
    # The transition dragged from the media list onto the new cut (in small moves, so that the tracks see it
    # come), then a point pressed onto the sound's envelope and pulled down.
    edit_step "Edit execute" e08-transition drag "${DISSOLVE[@]}" "${CUT_AT_6S[@]}" 30
    differs_only_inside e07-split e08-transition "${PREVIEW[@]}" "${TIMELINE[@]}"
    edit_step "Edit execute" e09-envelope drag "${ENVELOPE_AT[@]}" "${ENVELOPE_TO[@]}"
    differs_only_inside e08-transition e09-envelope "${SOUND_ROW[@]}" "${BAR[@]}"
    # Four undos take back the envelope point, the transition, the split and the trim; two redos give back the
    # trim and the split.
    local i previous=e09-envelope
    for i in 1 2 3 4; do
        edit_step "Edit undo" "e1$i-undo" tap "${UNDO_BUTTON[@]}"
        differs_only_inside "$previous" "e1$i-undo" "${PREVIEW[@]}" "${TIMELINE[@]}"
        previous="e1$i-undo"
    done
    for i in 1 2; do
        edit_step "Edit redo" "e2$i-redo" tap "${REDO_BUTTON[@]}"
        differs_only_inside "$previous" "e2$i-redo" "${PREVIEW[@]}" "${TIMELINE[@]}"
        previous="e2$i-redo"
    done
    # Play: the playhead follows the movie for a second, a second tap pauses it further on, and go-to-start
    # brings it back to 0.
    local plays
    plays="$(grep -cF "Sequence playing from" "$work/app.log" || true)"
    tap "${PLAY_BUTTON[@]}"
    wait_for "Sequence playing from" $((plays + 1))
    sleep 1
    tap "${PLAY_BUTTON[@]}"
    wait_for "Sequence paused at"
    local from at
    from="$(grep -F "Sequence playing from" "$work/app.log" | tail -1 | sed -E 's/.*Sequence playing from ([0-9.]+).*/\1/')"
    at="$(grep -F "Sequence paused at" "$work/app.log" | tail -1 | sed -E 's/.*Sequence paused at ([0-9.]+).*/\1/')"
    python3 -c "import sys; sys.exit(0 if float('$at') >= float('$from') + 500 else 1)" \
        || fail "the movie played from $from ms and paused at $at ms: the playhead did not follow"
    shot e25-played 1
    differs_only_inside "$previous" e25-played "${PREVIEW[@]}" "${TIMELINE[@]}"
    tap "${START_BUTTON[@]}"
    wait_for "Playhead at the start"
    shot e26-start 1
    differs_only_inside e25-played e26-start "${PREVIEW[@]}" "${TIMELINE[@]}"
    previous=e26-start
    # On the drawing clip, shown again in the preview: a rectangle, then a flow-text box into which "Hello" is
    # typed at once: the first key replaces its placeholder. Ctrl+S below ends the edit and saves.
    tap "${DRAWING_CLIP[@]}"
    shot e30-drawing 1
    differs_only_inside "$previous" e30-drawing "${PREVIEW[@]}" "${TIMELINE[@]}"
    tap "${RECTANGLE_BUTTON[@]}"
    edit_step "Edit execute" e31-rectangle drag 300 100 400 180
    differs_only_inside e30-drawing e31-rectangle "${PREVIEW[@]}" "${MODE_BUTTONS[@]}" "${BAR[@]}" "${GRAPHICS_ROW[@]}"
    tap "${TEXT_BOX_BUTTON[@]}"
    edit_step "Edit execute" e32-text-box drag 300 220 500 300
    differs_only_inside e31-rectangle e32-text-box "${PREVIEW[@]}" "${MODE_BUTTONS[@]}" "${BAR[@]}" "${GRAPHICS_ROW[@]}"
    type_text Hello
    shot e33-hello 1
    differs_only_inside e32-text-box e33-hello 80 0 560 360
}
