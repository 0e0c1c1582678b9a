// The player's hot paths: keyframe lookups in a 100,000-entry table beside a bare binary search of the
// standard library on the same table and queries (ratio, time per lookup, allocations), and sync ticks of the
// player controller over a stream whose position does not move (events dispatched, time per tick).

#include "PeerRounds.h"

#include "gui/controls/MediaPlayer.h"
#include "gui/controls/MediaPlayerController.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/content/ContentGraphic.h"
#include "kernel/content/MediaController.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/syncronization/KeyframeManager.h"
#include "platform/core/Event.h"

#include "support/main/ManualClock.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

namespace {

// Raised by the replaced operator new below for every thread, so a measurement takes the
// difference between two readings rather than the value itself.
std::atomic<std::size_t> g_allocations{0};
// Volatile, so the compiler must store each sum and cannot drop the lookup loops whose result
// nothing else uses.
volatile uint64_t g_sink = 0;

}  // namespace

// Replaces the global operator, so allocations made inside the standard library's containers count
// too. A size of 0 asks for one byte, since malloc(0) may return null and would then look like a
// failure.
void* operator new(std::size_t size)
{
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// Memory comes from malloc above, so both forms of delete have to hand it to free.
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

int main()
{
    using kernel::syncronization::KeyframeManager;
    using namespace peer_rounds;
    bool held = true;

    constexpr int ENTRIES = 100000;
    constexpr int QUERIES = 100000;
    std::vector<int32_t> table(ENTRIES);
    // Entry i holds i * 40, so the table is sorted, as std::upper_bound needs, and ends at
    // 3,999,960.
    for (int i = 0; i < ENTRIES; ++i)
        table[i] = i * 40;
    std::mt19937 random(7);
    // Queries run from 0 to the last entry. None is below the first entry, so the peer's
    // upper_bound never returns begin() and `it - 1` is valid: 95 finds 120 and steps back to 80.
    std::uniform_int_distribution<uint32_t> pick(0, static_cast<uint32_t>(table.back()));
    std::vector<uint32_t> queries(QUERIES);
    for (auto& q : queries)
        q = pick(random);
    KeyframeManager::times = table;
    KeyframeManager::isLoopable = false;

    auto project = [&] {
        uint64_t sum = 0;
        for (uint32_t q : queries)
            sum += KeyframeManager::seekToPreciseKeyframe(q, -1);
        g_sink = sum;
    };
    auto peer = [&] {
        uint64_t sum = 0;
        for (uint32_t q : queries) {
            auto it = std::upper_bound(table.begin(), table.end(), static_cast<int32_t>(q));
            sum += static_cast<uint32_t>(*(it - 1));
        }
        g_sink = sum;
    };
    // Each side leaves its sum in g_sink. The sums must agree before anything is timed, or the
    // ratio would compare different work.
    project();
    const uint64_t ours = g_sink;
    peer();
    if (ours != g_sink) {
        std::fprintf(stderr, "keyframe lookups differ from the binary search\n");
        return 1;
    }
    // Counted on a later pass, so allocations made once by the first pass are left out.
    const std::size_t before = g_allocations.load();
    project();
    const std::size_t allocated = g_allocations.load() - before;
    const Outcome lookups = compare(project, peer, 11, 5);
    held &= report("Keyframe: 100,000 lookups in 100,000", "std::upper_bound", lookups, 2.0);
    // The outcome holds seconds per pass over all queries: 0.005 s a pass is 50 ns a lookup.
    const double perLookupNs = lookups.project / QUERIES * 1e9;
    const bool fast = perLookupNs <= 100 && allocated == 0;
    std::printf("%-40s %.1f ns a lookup, %zu allocations (target <= 100 ns, 0 allocations) %s\n",
        "Keyframe: one lookup", perLookupNs, allocated, fast ? "ok" : "MISSED");
    held &= fast;

    // Sync ticks over a stream standing still.
    test::ManualClock clock;
    kernel::assets::AssetManager::setInstance(std::make_shared<kernel::assets::AssetManager>());
    auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::VideoModel>(
        "", "movie", "", "", "content_video");
    model->setDuration(10000);
    model->setProxy(false);
    auto player = std::make_shared<gui::controls::MediaPlayer>();
    player->initializeController();
    auto& controller = *player->controller();
    auto clip = std::make_shared<kernel::content::MediaClip>("movie");
    controller.initPlayer(model, clip);
    auto stream = std::make_shared<kernel::content::ContentGraphic>("movie");
    stream->updatePosition(5000, 10000);
    controller.setController(std::make_shared<kernel::content::MediaController>(clip, stream));
    // Brings the controller up to date before the listeners exist, so events of this first update
    // are not counted.
    controller.onUpdate();
    int dispatched = 0;
    auto& context = *controller.context();
    for (const auto* type : {"updateProgressPercentage", "mediaPosition", "timeChanged", "playheadChanged"})
        context.addEventListener(type, [&](platform::core::Event&) { ++dispatched; });
    platform::core::Event tick("tick");
    constexpr int TICKS = 10000;
    // Five repeats of 10,000 ticks. The time is the mean of one repeat and is divided by TICKS,
    // while the events add up over all 50,000.
    const double seconds = secondsOf(
        [&] {
            for (int i = 0; i < TICKS; ++i)
                controller.onUpdate(&tick);
        },
        5);
    const bool quiet = dispatched == 0;
    std::printf("%-40s %.1f ns a tick, %d events in %d ticks (target 0 events) %s\n", "Sync: ticks at rest",
        seconds / TICKS * 1e9, dispatched, 5 * TICKS, quiet ? "ok" : "MISSED");
    held &= quiet;
    kernel::assets::AssetManager::setInstance(nullptr);
    kernel::dataModel::ObjectFactory::clearAllObjects();
    return held ? 0 : 1;
}
