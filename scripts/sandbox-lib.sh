# Shell functions for scripts that run the application against the sandbox; source this file.

# sandbox_start BINARY DATA_DIR LOG_PREFIX [sandbox options...]
# Starts the sandbox in the background and waits for its announcement (a first --reset makes the demo
# media, which takes a while). Sets sandbox_pid, sandbox_content, sandbox_upload and sandbox_cdn.
sandbox_start() {
    local binary="$1" data="$2" log="$3"
    shift 3
    "$binary" --data "$data" "$@" > "$log.out" 2> "$log.log" &
    sandbox_pid=$!
    for _ in $(seq 1 1200); do
        grep -q '^sandbox ' "$log.out" 2>/dev/null && break
        kill -0 "$sandbox_pid" 2>/dev/null || { echo "the sandbox did not start; see $log.log" >&2; return 1; }
        sleep 0.1
    done
    local line
    line="$(grep '^sandbox ' "$log.out")" || { echo "the sandbox did not announce itself; see $log.log" >&2; return 1; }
    sandbox_content="$(sed -n 's/.*content=\([^ ]*\).*/\1/p' <<<"$line")"
    sandbox_upload="$(sed -n 's/.*upload=\([^ ]*\).*/\1/p' <<<"$line")"
    sandbox_cdn="$(sed -n 's/.*cdn=\([^ ]*\).*/\1/p' <<<"$line")"
}

# sandbox_settings FILE STORAGE_DIR DATA_DIR ROOT [DENSITY]
# Writes the application's settings for the sandbox that sandbox_start started on DATA_DIR: its three
# peers, its device library and address book, the storage folder and the project's resources.
sandbox_settings() {
    local file="$1" storage="$2" data="$3" root="$4" density="${5:-}" cdn="$sandbox_cdn"
    local densityLine=""
    [[ -n "$density" ]] && densityLine="\"densityOverride\": $density,"
    mkdir -p "$storage"
    cat > "$file" <<JSON
{
  "contentHost": "$sandbox_content",
  "uploadServer": "$sandbox_upload",
  "testUploadServer": "$sandbox_upload",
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
  "storageFolder": "$storage",
  "deviceLibraryFolder": "$data/device-library",
  "contactsFile": "$data/contacts.json",
  $densityLine
  "resourceFolder": "$root/resources/camera",
  "localeFolder": "$root/resources/locale"
}
JSON
}
