#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/media/IFrameAnimation.h"
#include "platform/media/MovieClip.h"
#include "platform/media/MovieDecoder.h"
#include "platform/net/PictureLoader.h"
#include "platform/runtime/Services.h"
#include "platform/zip/ZipWriter.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::display::BitmapData;
using platform::media::MovieClip;
using platform::media::MovieDecoder;

namespace {

constexpr uint32_t RED = 0xFF0000;
constexpr uint32_t GREEN = 0x00FF00;
constexpr uint32_t BLUE = 0x0000FF;

MovieClip::Picture filled(uint32_t colour)
{
    return BitmapData::create(4, 3, false, 0xFF000000 | colour);
}

// The colour at (1, 1) of the movie drawn inside a parent into a fresh black picture.
uint32_t shownColour(const std::shared_ptr<MovieClip>& movie)
{
    auto parent = std::make_shared<platform::display::Sprite>();
    parent->addChild(movie);
    auto canvas = BitmapData::create(4, 3, false, 0xFF000000);
    canvas->draw(*parent);
    parent->removeChild(movie);
    return canvas->getPixel32(1, 1) & 0xFFFFFF;
}

std::vector<std::uint8_t> png(uint32_t colour)
{
    return filled(colour)->encodePNG();
}

// A movie file: the manifest and the pictures it names.
platform::codecs::Bytes movieFile(const std::string& manifest,
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& pictures = {})
{
    platform::zip::ZipWriter writer;
    if (!manifest.empty())
        writer.addEntry(MovieDecoder::MANIFEST, manifest);
    for (const auto& [name, bytes] : pictures)
        writer.addEntry(name, bytes);
    return writer.toBytes().value();
}

// A manifest whose root holds `depth` generations of children below it.
std::string nested(int depth)
{
    std::string text = "{}";
    for (int i = 0; i < depth; ++i)
        text = R"({"children": [)" + text + "]}";
    return text;
}

}  // namespace

TEST(MovieClip, GoesToFramesByNumberOrLabelAndPlaysInALoop)
{
    test::ManualClock clock;
    auto movie = std::make_shared<MovieClip>(std::vector<MovieClip::Picture>{filled(RED), filled(GREEN), nullptr});
    movie->setFirstSceneLabels({{"sad", 2}, {"happy", 1}, {"nowhere", 9}});

    EXPECT_EQ(movie->totalFrames(), 3);
    EXPECT_EQ(movie->currentFrame(), 1);
    EXPECT_EQ(movie->currentFrameLabel(), "happy");
    EXPECT_EQ(movie->firstSceneLabels(), (std::vector<MovieClip::FrameLabel>{{"happy", 1}, {"sad", 2}}));
    EXPECT_EQ(shownColour(movie), RED);

    EXPECT_TRUE(movie->gotoAndStop("sad"));
    EXPECT_EQ(movie->currentFrame(), 2);
    EXPECT_EQ(shownColour(movie), GREEN);
    EXPECT_FALSE(movie->gotoAndStop("missing"));
    EXPECT_EQ(movie->currentFrame(), 2);
    movie->gotoAndStop(7);
    EXPECT_EQ(movie->currentFrame(), 3);
    EXPECT_EQ(movie->currentFrameLabel(), "");
    EXPECT_EQ(shownColour(movie), 0u) << "an empty frame shows nothing";

    // One frame per stage frame, from the last back to the first.
    movie->play();
    clock.advanceFrames(1);
    EXPECT_EQ(movie->currentFrame(), 1);
    clock.advanceFrames(1);
    EXPECT_EQ(movie->currentFrame(), 2);
    movie->stop();
    clock.advanceFrames(3);
    EXPECT_EQ(movie->currentFrame(), 2);
    movie->play();
    movie->gotoAndStop(1);
    EXPECT_FALSE(movie->isPlaying());
    clock.advanceFrames(2);
    EXPECT_EQ(movie->currentFrame(), 1);
}

// The transition effect takes the named clips out of a loaded movie and drives them through the
// frame-animation contract.
TEST(MovieClip, NamedChildrenAreDetachableFrameAnimations)
{
    auto root = std::make_shared<MovieClip>();
    auto mask = std::make_shared<MovieClip>(std::vector<MovieClip::Picture>{filled(RED), filled(BLUE)});
    mask->setName("mask_mc");
    auto anim = std::make_shared<MovieClip>(5);
    anim->setName("anim_mc");
    root->addChild(mask);
    root->addChild(anim);

    auto found = root->getChildByName("mask_mc");
    ASSERT_EQ(found, mask);
    root->removeChild(found);
    EXPECT_FALSE(root->getChildByName("mask_mc"));
    auto* animation = dynamic_cast<platform::media::IFrameAnimation*>(found.get());
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->totalFrames(), 2);
    animation->gotoAndStop(2);
    EXPECT_EQ(shownColour(mask), BLUE);
    EXPECT_EQ(dynamic_cast<platform::media::IFrameAnimation*>(root->getChildByName("anim_mc").get())->totalFrames(), 5);
}

TEST(MovieDecoder, ReadsAMovieFileThroughThePictureLoader)
{
    test::ManualClock clock;
    platform::runtime::Services::Scoped<platform::net::IPictureDecoder> decoder{std::make_shared<MovieDecoder>()};
    const auto bytes = movieFile(R"({"width": 640, "height": 360, "frameCount": 3,
        "labels": [{"name": "in", "frame": 1}, {"name": "out", "frame": 3}], "modes": ["calm", "angry"],
        "children": [{"name": "mask_mc", "frames": ["p/red.png", null, "p/red.png", "p/green.png"]},
                     {"name": "anim_mc", "frameCount": 2}]})",
        {{"p/red.png", png(RED)}, {"p/green.png", png(GREEN)}});

    platform::net::PictureLoader loader;
    bool complete = false;
    auto handle = loader.addEventListener("complete", [&](auto&) { complete = true; });
    loader.loadBytes(bytes);
    ASSERT_TRUE(clock.runUntil([&] {
        clock.runDeferred();
        return complete;
    }));

    auto movie = std::dynamic_pointer_cast<MovieClip>(loader.content());
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->stageWidth(), 640);
    EXPECT_EQ(movie->stageHeight(), 360);
    EXPECT_EQ(movie->totalFrames(), 3);
    EXPECT_EQ(movie->firstSceneLabels(), (std::vector<MovieClip::FrameLabel>{{"in", 1}, {"out", 3}}));
    ASSERT_TRUE(movie->modes());
    EXPECT_EQ(*movie->modes(), (std::vector<std::string>{"calm", "angry"}));
    ASSERT_EQ(movie->numChildren(), 2);
    auto mask = std::dynamic_pointer_cast<MovieClip>(movie->getChildByName("mask_mc"));
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->totalFrames(), 4);
    EXPECT_FALSE(mask->framePicture(2));
    EXPECT_EQ(mask->framePicture(1), mask->framePicture(3)) << "a picture named twice is read once";
    mask->gotoAndStop(4);
    EXPECT_EQ(shownColour(mask), GREEN);
    EXPECT_FALSE(mask->modes());
    EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(movie->getChildByName("anim_mc"))->totalFrames(), 2);

    // Plain pictures still decode as pictures.
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::display::PictureDecoder::BitmapContent>(
        MovieDecoder().decode(png(BLUE))));
}

TEST(MovieDecoder, RefusesFilesThatHoldNoReadableMovie)
{
    const std::vector<std::pair<const char*, platform::codecs::Bytes>> cases = {
        {"no manifest", movieFile("", {{"p.png", png(RED)}})},
        {"manifest not JSON", movieFile("{frames: [")},
        {"missing picture", movieFile(R"({"frames": ["gone.png"]})")},
        {"picture unreadable", movieFile(R"({"frames": ["p.png"]})", {{"p.png", {1, 2, 3}}})},
        {"too many frames", movieFile(R"({"frameCount": 1e9})")},
        {"no frames", movieFile(R"({"frameCount": 0})")},
        {"bad label", movieFile(R"({"labels": [{"name": 3, "frame": 1}]})")},
        {"bad child", movieFile(R"({"children": [7]})")},
        {"too deep", movieFile(nested(MovieDecoder::MAX_DEPTH + 1))},
        {"not an archive", platform::codecs::Bytes{'P', 'K', 3, 4, 0, 0}},
    };
    ASSERT_TRUE(MovieDecoder::decodeMovie(movieFile(nested(MovieDecoder::MAX_DEPTH))));
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(MovieDecoder::decodeMovie(bytes));
        EXPECT_FALSE(MovieDecoder().decode(bytes));
    }
}
