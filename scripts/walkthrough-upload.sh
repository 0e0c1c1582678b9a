# The upload road of scripts/walkthrough.sh (sourced by it, with its helpers and the running sandbox):
# ADD_MEDIA -> the device library's picker -> "Upload to '<project>'" for the 12 MiB video; the UPLOAD row
# goes queued, uploading with its percent, storing and shared; the video goes in parts 1, 2 and 3, the
# stored copies (the user's media folder and the project's) have the source's SHA-256. Then the same
# video again with part 2 cut by the sandbox, once more with the session expired during the upload,
# once with the sandbox killed during part 2 and started again, and a last time with part 2 answered
# "200 OK" by an HTML page: each is recovered and the copies are identical again.

# Layout coordinates on the 1280x720 stage.
ADD_MEDIA_OF_TILE=(818 554)      # the add-media button of the second project tile
LIBRARY_BUTTON=(213 240)         # the device-library button, first of the three on ADD_MEDIA
PICKER_ROW_HEIGHT=82             # a row of the picker's file list, whose first row starts at PICKER_FIRST_ROW
PICKER_FIRST_ROW=43
PICKER_UPLOAD_ACTION=(80 696)    # the picker's first action, "Upload to '<project>'"
VIDEO=VID_0002.mp4
VIDEO_ROW=3                      # the library lists IMG_0001.jpg, IMG_0002.jpg, VID_0001.mp4, VID_0002.mp4

# The items the sandbox stored under `title`: "id parentTitle" per line.
stored_items() {
    curl -fsS "$sandbox_content/sandbox/items" | python3 -c '
import json, sys
for item in json.load(sys.stdin):
    if item["title"] == sys.argv[1] and item["hasFile"]:
        print(int(item["id"]), item["parentTitle"])
' "$1"
}

# Checks that `count` copies of the video are stored, half of them shared into the project, each
# with the source's SHA-256.
check_stored() {
    local count="$1" source="$work/sandbox/device-library/$VIDEO" expected lines
    expected="$(sha256sum "$source" | cut -d' ' -f1)"
    lines="$(stored_items "$VIDEO")"
    [[ "$(grep -c . <<<"$lines")" -eq "$count" ]] || fail "expected $count stored copies of $VIDEO, the sandbox has: $lines"
    while read -r id parent; do
        local actual
        actual="$(curl -fsS "$sandbox_cdn/media/$id" | sha256sum | cut -d' ' -f1)"
        [[ "$actual" == "$expected" ]] || fail "item $id ($parent) has SHA-256 $actual, the source $expected"
        echo "walkthrough: item $id in $parent: SHA-256 $actual matches the source"
    done <<<"$lines"
    # Every copy lies in a "media" folder: the user's own and the project's.
    [[ "$(grep -c ' media$' <<<"$lines")" -eq "$count" ]] || fail "not every copy is in a media folder: $lines"
    # The project the picker offered to upload to.
    local project shared
    project="$(grep -F "LumacutComponents: openSelector" "$work/app.log" | tail -n1 | sed -n "s/.*Upload to '\([^']*\)'.*/\1/p")"
    [[ -n "$project" ]] || fail "the picker offered no \"Upload to '<project>'\" action"
    shared="$(curl -fsS "$sandbox_content/sandbox/items" | python3 -c '
import json, sys
items = {int(i["id"]): i for i in json.load(sys.stdin)}
def within(i, title):
    while i["parentId"] in items:
        i = items[i["parentId"]]
        if i["title"] == title:
            return True
    return False
print(sum(1 for i in items.values() if i["title"] == sys.argv[1] and i["hasFile"] and within(i, sys.argv[2])))
' "$VIDEO" "$project")"
    [[ "$shared" -eq $((count / 2)) ]] || fail "expected $((count / 2)) copies shared into $project, found $shared"
    echo "walkthrough: $((count / 2)) of them shared into $project"
}

# Opens the picker from ADD_MEDIA and chooses the file of row $1; $2, when given, names the screenshots.
open_picker_and_choose() {
    local started
    started=$(grep -cF "LumacutComponents: status started" "$work/app.log" || true)
    tap "${LIBRARY_BUTTON[@]}"
    wait_for "LumacutComponents: status started" $((started + 1))
    [[ -n "${2:-}" ]] && shot "$2-picker" 1
    tap 400 $((PICKER_FIRST_ROW + $1 * PICKER_ROW_HEIGHT + PICKER_ROW_HEIGHT / 2))
    [[ -n "${2:-}" ]] && shot "$2-picker-chosen" 0.5
    return 0
}

# Opens the picker from ADD_MEDIA and uploads the video into the current project.
pick_and_upload() {
    open_picker_and_choose "$VIDEO_ROW" "$1"
    tap "${PICKER_UPLOAD_ACTION[@]}"
}

upload_road() {
    tap "${ADD_MEDIA_OF_TILE[@]}"
    wait_for "Changing view to 2"
    shot 10-add-media 1.5
    pick_and_upload 11
    wait_for "Upload row $VIDEO: Queued"
    shot 12-queued 0.2
    wait_for "Upload row $VIDEO: Uploading ("
    shot 13-uploading 0.2
    wait_for "Uploading chunk 1 of 3"
    wait_for "Uploading chunk 2 of 3"
    wait_for "Uploading chunk 3 of 3"
    wait_for "Upload row $VIDEO: Storing" 1 120
    shot 14-storing 0.2
    wait_for "Upload row $VIDEO: Shared" 1 120
    shot 15-shared 1
    grep -F "Upload row $VIDEO: Uploading (" "$work/app.log" | tail -n 3 | sed 's/^/walkthrough: /'
    check_stored 2

    # Again, with part 2 cut after 1 MiB: the client polls the upload server and sends part 2 anew.
    curl -fsS -d "" "$sandbox_content/sandbox/fault?kind=cutPart&part=2&after=1048576" > /dev/null \
        || fail "the sandbox refused the cutPart fault"
    xdotool key --window "$window" XF86Back
    wait_for "Changing view to 2" 2
    pick_and_upload 20
    wait_for "Upload request failed" 1 120
    wait_for "Status polling on url" 1 120
    wait_for "Uploading chunk 2 of 3" 3 120
    wait_for "Uploading chunk 3 of 3" 2 120
    shot 21-recovered 0.2
    wait_for "Upload row $VIDEO: Shared" 2 180
    shot 22-shared-after-cut 1
    grep -qF "cut an upload after" "$work/sandbox.log" || fail "the sandbox did not cut part 2"
    check_stored 4

    # And again, with the session expired on the content server while the parts go up: the store
    # call meets the expired session, the session is resumed silently and the call is sent again.
    xdotool key --window "$window" XF86Back
    wait_for "Changing view to 2" 3
    pick_and_upload 23
    wait_for "Uploading chunk 1 of 3" 3 120
    curl -fsS -d "" "$sandbox_content/sandbox/fault?kind=expireSession" > /dev/null \
        || fail "the sandbox refused the expireSession fault"
    wait_for "Session resumed" 1 120
    wait_for "Upload row $VIDEO: Shared" 3 180
    shot 24-shared-after-expiry 1
    check_stored 6
    [[ "$(grep -cF "Login form shown" "$work/app.log")" -eq 1 ]] || fail "the expired session asked for the sign-in again"
    echo "walkthrough: the cut part and the expired session were recovered"

    # And once more with the sandbox killed while part 2 goes up, then started again on the same ports
    # and data: it still holds part 1, so only part 2 and part 3 go again, and the stored copies are
    # whole.
    xdotool key --window "$window" XF86Back
    wait_for "Changing view to 2" 4
    curl -fsS -d "" "$sandbox_content/sandbox/fault?kind=stallPart&part=2&after=1048576" > /dev/null \
        || fail "the sandbox refused the stallPart fault"
    local firsts seconds logins
    seconds=$(grep -cF "Uploading chunk 2 of 3" "$work/app.log" || true)
    logins=$(grep -cF "Showing form camera.views::LoginForm" "$work/app.log" || true)
    pick_and_upload 25
    wait_for "Uploading chunk 2 of 3" $((seconds + 1)) 120
    for _ in $(seq 600); do grep -qF "stalled an upload after" "$work/sandbox.log" && break; sleep 0.1; done
    grep -qF "stalled an upload after" "$work/sandbox.log" || fail "the sandbox did not stall part 2"
    firsts=$(grep -cF "Uploading chunk 1 of 3" "$work/app.log" || true)
    restart_sandbox
    # The session did not outlive the sandbox: the sign-in form comes up over the upload list, and once
    # the user has signed in again the upload goes on.
    for _ in $(seq 1800); do
        (( $(grep -cF "Uploading chunk 2 of 3" "$work/app.log" || true) > seconds + 1 )) && break
        if (( $(grep -cF "Showing form camera.views::LoginForm" "$work/app.log" || true) > logins )); then
            shot 26-sign-in-again 0.8
            sign_in_again
            logins=$(grep -cF "Showing form camera.views::LoginForm" "$work/app.log")
        fi
        kill -0 "$app_pid" 2>/dev/null || fail "the application ended after the sandbox's restart"
        sleep 0.1
    done
    wait_for "Uploading chunk 2 of 3" $((seconds + 2)) 30
    wait_for "Upload row $VIDEO: Shared" 4 180
    shot 27-shared-after-restart 1
    (( $(grep -cF "Uploading chunk 1 of 3" "$work/app.log") == firsts )) \
        || fail "part 1 went again although the restarted sandbox holds it"
    check_stored 8
    echo "walkthrough: the upload across the sandbox's restart was stored whole"

    # And a last time with part 2 answered "200 OK" by an HTML page, as a proxy or a sign-in portal on
    # the way answers, without reaching the upload server: the part counts as failed, is recovered like
    # a cut one and sent again.
    xdotool key --window "$window" XF86Back
    wait_for "Changing view to 2" 5
    curl -fsS -d "" "$sandbox_content/sandbox/fault?kind=pagePart&part=2" > /dev/null \
        || fail "the sandbox refused the pagePart fault"
    local polls
    seconds=$(grep -cF "Uploading chunk 2 of 3" "$work/app.log" || true)
    polls=$(grep -cF "Status polling on url" "$work/app.log" || true)
    pick_and_upload 28
    wait_for "Upload request answered by a page instead of the upload server" 1 120
    wait_for "Status polling on url" $((polls + 1)) 120
    wait_for "Uploading chunk 2 of 3" $((seconds + 2)) 120
    wait_for "Upload row $VIDEO: Shared" 5 180
    shot 28-shared-after-page 1
    grep -qF "answered an upload with an HTML page" "$work/sandbox.log" || fail "the sandbox did not answer part 2 with a page"
    check_stored 10
    echo "walkthrough: the part answered by a page was sent again and the copy is whole"
}

# The sign-in form that a lost session brings up beside the upload list: the user's name is filled in;
# the password, then "Sign in".
sign_in_again() {
    tap 875 181
    type_text demo
    tap 739 280
}

# Kills the sandbox (SIGKILL) and starts it again on the same ports and data.
restart_sandbox() {
    local ports
    ports="${sandbox_content##*:},${sandbox_upload##*:},${sandbox_cdn##*:}"
    kill -9 "$sandbox_pid"
    wait "$sandbox_pid" 2>/dev/null || true
    mv "$work/sandbox.log" "$work/sandbox-before-restart.log"
    rm -f "$work/sandbox.out"
    sandbox_start "$sandbox" "$work/sandbox" "$work/sandbox" --ports "$ports" --generated "$build/sandbox-generated" \
        || fail "the sandbox did not start again on $ports"
    pids+=("$sandbox_pid")
    echo "walkthrough: the sandbox was killed during part 2 and started again on $ports"
}
