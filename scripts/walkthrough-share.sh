# The themed share of scripts/walkthrough.sh (sourced by it after walkthrough-upload.sh): ADD_MEDIA ->
# the picker -> "Style & share" on a picture -> THEMES previews it; two picks of "Sunny" show its presets 1
# and 2; Next -> SHARE with the snapshot; Publish -> UPLOAD: Sharing, Saving, Publishing, Published. The
# stored movie project equals its golden document, its thumbnail is a 128x72 JPEG and the export is
# followed to its end; then the other picture is published with the export refused, and its row ends
# in an error.

PICKER_SHARE_ACTION=(262 693)    # the picker's second action, "Style & share"
PICTURE_ROW=0                    # IMG_0001.jpg

share_road() {
    tap "${ADD_MEDIA_OF_TILE[@]}"
    wait_for "Changing view to 2"
    open_picker_and_choose "$PICTURE_ROW" 30
    tap "${PICKER_SHARE_ACTION[@]}"
    wait_for "Changing view to 5"
    shot 31-themes 3
    share_road_themes
}
THEME_NONE=(77 607)              # "No theme", first in the theme list
THEME_SUNNY=(171 607)            # the "Sunny" group
THEMES_NEXT=(1154 676)
SHARE_PUBLISH=(1154 676)

share_road_themes() {
    # A pick of the group applies its next preset; a tap on the selected row is no new pick, so the
    # second pick of "Sunny" comes after "No theme".
    tap "${THEME_SUNNY[@]}"
    wait_for "Applying theme 101"
    shot 32-sunny-preset-1 3
    tap "${THEME_NONE[@]}"
    shot 33-no-theme 2
    tap "${THEME_SUNNY[@]}"
    wait_for "Applying theme 102"
    shot 34-sunny-preset-2 3
    compare -metric AE "$out/32-sunny-preset-1-$density.png" "$out/34-sunny-preset-2-$density.png" /dev/null 2> "$work/presets.diff" || true
    [[ "$(cut -d' ' -f1 < "$work/presets.diff")" -gt 10000 ]] || fail "the two presets of Sunny look the same"
    tap "${THEMES_NEXT[@]}"
    wait_for "Changing view to 4"
    shot 35-share 3
    tap "${SHARE_PUBLISH[@]}"
    wait_for "Changing view to 1" 2
    wait_for "Upload row IMG_0001.jpg: Saving" 1 120
    shot 36-saving 0.2
    wait_for "Upload row IMG_0001.jpg: Publishing" 1 120
    shot 37-publishing 0.2
    wait_for "Upload row IMG_0001.jpg: Published" 1 180
    shot 38-published 1
    for state in Sharing Saving Publishing Published; do
        grep -qF "Upload row IMG_0001.jpg: $state" "$work/app.log" || fail "the row never read \"$state\""
    done
    check_movie_project

    # Once more with the other picture, no theme, and the export refused: the row ends in an error.
    xdotool key --window "$window" XF86Back
    wait_for "Changing view to 2" 2
    open_picker_and_choose 1
    tap "${PICKER_SHARE_ACTION[@]}"
    wait_for "Changing view to 5" 3
    wait_for "Upload row IMG_0002.jpg: Shared" 1 120
    shot 40-themes-again 2
    tap "${THEMES_NEXT[@]}"
    wait_for "Changing view to 4" 2
    curl -fsS -d "" "$sandbox_content/sandbox/fault?kind=failExport" > /dev/null || fail "the sandbox refused the failExport fault"
    shot 41-share-again 2
    tap "${SHARE_PUBLISH[@]}"
    wait_for "Upload row IMG_0002.jpg: Publishing" 1 120
    wait_for "Upload row IMG_0002.jpg: Error" 1 120
    shot 42-export-refused 1
    grep -F "Upload row IMG_0002.jpg:" "$work/app.log" | tail -n1 | sed 's/^/walkthrough: /'
}

# The movie project the publish stored (beside the movie "Seaside" the sandbox seeds): in the project's
# productions folder, its SMIL document equal to the golden one (clip uids numbered), its thumbnail a 128x72 JPEG.
check_movie_project() {
    local found id parent
    found="$(curl -fsS "$sandbox_content/sandbox/items" | python3 -c '
import json, sys
for item in json.load(sys.stdin):
    if item["contentType"] == "content_xml_structure_cinefold" and item["title"] != "Seaside":
        print(int(item["id"]), item["parentTitle"], item["hasThumbnail"])
')"
    [[ "$(grep -c . <<<"$found")" -eq 1 ]] || fail "expected one stored movie project, the sandbox has: $found"
    read -r id parent _ <<<"$found"
    [[ "$parent" == "productions" ]] || fail "the movie project lies in $parent, not in the productions folder"
    curl -fsS "$sandbox_content/sandbox/text?id=$id" > "$out/movie-project.xml"
    # The SMIL document inside the structure, its clip uids numbered and the CDN's address made the
    # golden file's; then byte for byte.
    python3 - "$out/movie-project.xml" "$sandbox_cdn" "$root/tests/applications/cinefold/serialization/golden/themed_picture_sandbox.smil" <<'PY' \
        || fail "the stored SMIL document differs from the golden themed_picture_sandbox.smil (see $out/movie-project.xml)"
import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
document = text[text.index("<smil "):text.index("</smil>") + len("</smil>")]
document = document.replace(sys.argv[2], "http://sandbox-cdn")
numbers = {}
def number(match):
    numbers.setdefault(match.group(1), len(numbers) + 1)
    return 'tovrand:uid="uid-%d"' % numbers[match.group(1)]
document = re.sub(r'tovrand:uid="([^"]*)"', number, document)
# Content item ids depend on what the sandbox seeded before: numbered in order of appearance in both.
def items(text):
    ids = {}
    def item(match):
        ids.setdefault(match.group(2), len(ids) + 1)
        return match.group(1) + "ID%d" % ids[match.group(2)] + match.group(3)
    return re.sub(r'(logicalName="item|/media/|tovrand:contentItemId=")(\d+)(["/])', item, text)
golden = open(sys.argv[3], encoding="utf-8").read()
sys.exit(0 if items(document) == items(golden) else 1)
PY
    echo "walkthrough: the stored SMIL document equals the golden themed_picture_sandbox.smil"
    curl -fsS "$sandbox_content/sandbox/thumbnail?id=$id" > "$out/movie-thumbnail.jpg" \
        || fail "the movie project was stored without a thumbnail"
    local format
    format="$(identify -format '%m %wx%h' "$out/movie-thumbnail.jpg" 2>/dev/null || true)"
    [[ "$format" == "JPEG 128x72" ]] || fail "the movie project's thumbnail is $format, not a 128x72 JPEG"
    echo "walkthrough: the movie project's thumbnail is a 128x72 JPEG"
    # The export is followed to its end, and the user is told.
    wait_for "Export done" 1 120
    grep -F "Export done" "$work/app.log" | tail -n1 | sed 's/^/walkthrough: /'
    grep -F "Notifications" "$work/app.log" | tail -n1 | sed 's/^/walkthrough: /'
}
