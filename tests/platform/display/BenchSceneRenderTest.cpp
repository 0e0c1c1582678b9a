// The renderer's pictures of the benchmark scenes, compared with fingerprints taken from the renderer
// before its hot paths were reworked: a faster renderer must draw exactly the same pixels.

#include "DisplayScenes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

uint64_t fingerprint(const platform::display::BitmapData& frame)
{
    uint64_t h = 1469598103934665603ULL;
    for (uint32_t p : frame.pixels().pixels)
        for (int shift = 0; shift < 32; shift += 8) {
            h ^= (p >> shift) & 0xFF;
            h *= 1099511628211ULL;
        }
    return h;
}

struct SceneCase {
    const char* name;
    display_scenes::Scene (*make)(int);
    uint64_t expected;
};

TEST(BenchSceneRender, framesMatchThePicturesOfTheEarlierRenderer)
{
    const SceneCase cases[] = {
        {"soft shapes", display_scenes::softShapes, 0x1c0ab34279487dc7ULL},
        {"plain rectangles", display_scenes::plainRectangles, 0x6e8c6eaff1656ac3ULL},
        {"mixed screen", display_scenes::mixedScreen, 0x229ec39859a82339ULL},
    };
    for (const auto& c : cases) {
        auto stage = display_scenes::makeStage(c.make(300));
        // Twice: the second frame reuses the frame buffer and every cache the first one filled.
        const uint64_t first = fingerprint(*stage->render());
        const uint64_t second = fingerprint(*stage->render());
        char text[32];
        std::snprintf(text, sizeof text, "0x%016llxULL", static_cast<unsigned long long>(first));
        EXPECT_EQ(first, c.expected) << c.name << ": " << text;
        EXPECT_EQ(second, first) << c.name;
    }
}

}  // namespace
