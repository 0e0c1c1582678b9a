#!/usr/bin/env bash
# Builds the fuzz harnesses with clang and libFuzzer (the "fuzz" preset) and runs each for a given
# time, a few at once. Findings land in build/fuzz/findings/<harness>/; keep a crashing input as a
# regression case by copying it into tests/fuzz/regressions/<harness>/.
#   scripts/fuzz.sh SECONDS [HARNESS...]        (all harnesses when none is named)
#   FUZZ_PARALLEL=2 runs two harnesses at a time (default 2); FUZZ_ARGS adds libFuzzer options
#   (FUZZ_ARGS="-fork=1 -ignore_crashes=1" goes on past a crash).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

if [[ $# -lt 1 || ! "$1" =~ ^[0-9]+$ ]]; then
    echo "usage: $0 SECONDS [HARNESS...]" >&2
    exit 2
fi
seconds=$1
shift
harnesses=("$@")
if [[ ${#harnesses[@]} -eq 0 ]]; then
    mapfile -t harnesses < <(sed -n 's/^app_fuzz_harness(\([a-z0-9_]*\).*/\1/p' tests/fuzz/CMakeLists.txt)
fi
parallel=${FUZZ_PARALLEL:-2}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${FUZZ_BUILD_JOBS:-4}" --target "${harnesses[@]/#/fuzz_}" fuzz_seed_writer
# Seeds of binary inputs (media, packages, archives) are made by the project's encoders, not kept.
generated=build/fuzz/tests/fuzz/seeds
build/fuzz/tests/fuzz/fuzz_seed_writer "$generated"

out=build/fuzz/findings
mkdir -p "$out"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen

run_one() {
    local name=$1
    local work="$out/$name"
    mkdir -p "$work/corpus" "$work/artifacts"
    local seeds=()
    [[ -d "tests/fuzz/corpus/$name" ]] && seeds+=("tests/fuzz/corpus/$name")
    [[ -d "tests/fuzz/regressions/$name" ]] && seeds+=("tests/fuzz/regressions/$name")
    [[ -d "$generated/$name" ]] && seeds+=("$generated/$name")
    [[ $name == smil_project ]] && seeds+=(tests/applications/cinefold/serialization/golden)
    # New inputs go to the first folder (the working corpus); the seeds in the tree stay as they are.
    if build/fuzz/tests/fuzz/fuzz_"$name" "$work/corpus" "${seeds[@]}" -max_total_time="$seconds" \
        -max_len=65536 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$work/artifacts/" ${FUZZ_ARGS:-} >"$work/log.txt" 2>&1; then
        status=ok
    else
        status=FAILED
    fi
    local runs cov
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log.txt" | tail -1)
    cov=$(grep -o 'cov: [0-9]*' "$work/log.txt" | tail -1 | cut -d' ' -f2)
    printf '%-16s %-7s runs %-10s coverage %-6s time %ss  (%s)\n' "$name" "$status" "${runs:-?}" "${cov:-?}" \
        "$seconds" "$work/log.txt"
}

pids=()
for name in "${harnesses[@]}"; do
    run_one "$name" &
    pids+=($!)
    while [[ $(jobs -rp | wc -l) -ge $parallel ]]; do
        wait -n || true
    done
done
failed=0
for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
done
if grep -l "^==[0-9]*==ERROR\|^SUMMARY\|deadly signal\|Timeout\|out-of-memory" "$out"/*/log.txt 2>/dev/null; then
    echo "findings above: see the logs and $out/<harness>/artifacts/" >&2
    exit 1
fi
exit $failed
