#include "applications/common/gui/waveform/PictureAddress.h"
#include "applications/common/gui/waveform/Waveform.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/controls/itemRenderers/AbstractItemRenderer.h"
#include "kernel/contentModels/ContentModelLoader.h"
#include "platform/core/ErrorEvent.h"
#include "platform/core/EventTypes.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PictureDecoder.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Services.h"

#include "WaveformFixtures.h"
#include "support/display/ImageCompare.h"
#include "support/server/LoopbackTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using applications::common::gui::waveform::PictureAddress;
using applications::common::gui::waveform::Waveform;
using foundation::utils::logging::CustomLogger;
using gui::controls::itemRenderers::AbstractItemRenderer;
using kernel::contentModels::ContentModelLoader;
using platform::display::BitmapData;

using namespace waveformtest;

uint32_t crc32(const std::string& bytes, std::size_t from, std::size_t length)
{
    uint32_t crc = 0xFFFFFFFF;
    for (std::size_t i = from; i < from + length; ++i) {
        crc ^= static_cast<uint8_t>(bytes[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
    }
    return ~crc;
}

// A valid PNG whose header declares the size (the pixels are those of a small picture).
std::string pngDeclaring(uint32_t width, uint32_t height)
{
    const auto png = BitmapData::create(4, 4, false, RED)->encodePNG();
    std::string bytes(png.begin(), png.end());
    auto put = [&](std::size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
    };
    put(16, width);
    put(20, height);
    put(29, crc32(bytes, 12, 17));
    return bytes;
}

class WaveformTest : public nettest::LoopbackTest {
protected:
    void SetUp() override
    {
        LoopbackTest::SetUp();
        CustomLogger::setInstance(nullptr);
        log = std::make_shared<RecordingTarget>();
        CustomLogger::getInstance().addTarget(log);
        ContentModelLoader::setHostName(server().baseUrl());
        AbstractItemRenderer::hostName = server().baseUrl();
        PictureAddress::setTrustedAddresses(nullptr);
    }
    void TearDown() override
    {
        ContentModelLoader::setHostName("");
        AbstractItemRenderer::hostName.clear();
        PictureAddress::setTrustedAddresses(nullptr);
        CustomLogger::setInstance(nullptr);
        LoopbackTest::TearDown();
    }

    std::shared_ptr<Waveform> stripOnStage(double width, double height)
    {
        auto strip = std::make_shared<Waveform>();
        strip->setExplicitWidth(width);
        strip->setExplicitHeight(height);
        strip->addEventListener(platform::core::EventTypes::COMPLETE, [this](auto&) { ++completions; });
        strip->addEventListener(platform::core::ErrorEvent::IO_FAILURE, [this](auto&) { ++failures; });
        stage->addChild(strip);
        clock.runDeferred();
        return strip;
    }
    void loadAndWait(Waveform& strip, const std::string& source)
    {
        const int before = completions + failures;
        strip.setSource(source);
        clock.runDeferred();
        runUntil([&] { return completions + failures > before; });
        clock.runDeferred();
    }

    platform::runtime::Services::Scoped<platform::net::IPictureDecoder> decoder{
        std::make_shared<platform::display::PictureDecoder>()};
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(400, 300);
    std::shared_ptr<RecordingTarget> log;
    int completions = 0;
    int failures = 0;
};

}  // namespace

TEST(PictureAddress, AcceptsOnlyHttpAddressesOfTheContentHostAndTheTrustedNetworks)
{
    ContentModelLoader::setHostName("http://content.example.com:8080");
    PictureAddress::setTrustedAddresses(
        [] { return std::vector<std::string>{"http://audio.cdn.example.com", "http://thumbnails.bucket.example.com"}; });
    struct Case {
        const char* address;
        bool accepted;
    } cases[] = {
        {"http://content.example.com:8080/static/wave.png", true},
        {"HTTP://Content.Example.COM:8080/static/wave.png", true},
        {"http://content.example.com:8080/static/", true},
        {"http://audio.cdn.example.com/w/wave.png?v=2", true},
        {"https://audio.cdn.example.com/w/wave.png", true},
        {"http://thumbnails.bucket.example.com/a..b.png", true},
        {"http://content.example.com:9090/static/wave.png", false},
        {"http://content.example.com/static/wave.png", false},
        {"http://evil.example.com/wave.png", false},
        {"http://audio.cdn.example.com.evil.com/wave.png", false},
        {"http://content.example.com:8080@evil.example.com/wave.png", false},
        {"ftp://content.example.com:8080/wave.png", false},
        {"file:///etc/passwd", false},
        {"/static/wave.png", false},
        {"http://content.example.com:8080/static/../private/key.png", false},
        {"http://content.example.com:8080/static/%2e%2E/key.png", false},
        {"http://content.example.com:8080/static/..%2fkey.png", false},
        {"http://content.example.com:8080/static/%252e%252e/key.png", false},
        {"http://content.example.com:8080/static\\..\\key.png", false},
        {"http://content.example.com:8080/static/..", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!PictureAddress::refusal(c.address).has_value(), c.accepted) << c.address;

    // No content host and no networks: nothing is accepted.
    ContentModelLoader::setHostName("");
    PictureAddress::setTrustedAddresses(nullptr);
    EXPECT_TRUE(PictureAddress::refusal("http://content.example.com:8080/static/wave.png"));

    EXPECT_EQ(PictureAddress::resolve("http://a.example.com/x", "http://h", "/static/"), "http://a.example.com/x");
    EXPECT_EQ(PictureAddress::resolve("sounds/x.png", "http://h", "/static/"), "http://h/static/sounds/x.png");
    EXPECT_EQ(PictureAddress::resolve("", "http://h", "/static/"), "http://h/static/");
}

TEST_F(WaveformTest, LoadsFromTheHostsStaticFolderAndCutsTheStretchedPictureIntoChunks)
{
    server().answer("GET", "/static/sounds/wave.png", pngResponse(bandedPicture()));
    auto strip = stripOnStage(6000, 100);
    EXPECT_FALSE(strip->capturingEnabled());
    loadAndWait(*strip, "sounds/wave.png");

    ASSERT_EQ(completions, 1);
    ASSERT_EQ(requestsFor("/static/sounds/wave.png"), 1u);
    EXPECT_EQ(server().request(0).header("Cache-Control").value_or(""), "no-cache, must-revalidate");
    EXPECT_TRUE(strip->capturingEnabled());
    EXPECT_FALSE(strip->mouseEnabled());
    EXPECT_FALSE(strip->mouseChildren());

    const auto& chunks = strip->bitmaps();
    ASSERT_EQ(chunks.size(), 3u);
    const int widths[] = {2500, 2500, 1000};
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(chunks[k]) << k;
        EXPECT_EQ(chunks[k]->width(), widths[k]) << k;
        EXPECT_EQ(chunks[k]->height(), 100) << k;
    }
    // Each chunk holds the stretched picture at its own place: the bands change at 2000 and 4000.
    EXPECT_TRUE(test::pixelIs(*chunks[0], 1990, 50, RED, 8));
    EXPECT_TRUE(test::pixelIs(*chunks[0], 2010, 50, GREEN, 8));
    EXPECT_TRUE(test::pixelIs(*chunks[1], 1490, 99, GREEN, 8));
    EXPECT_TRUE(test::pixelIs(*chunks[1], 1510, 0, BLUE, 8));
    EXPECT_TRUE(test::pixelIs(*chunks[2], 999, 50, BLUE, 8));

    // The strip draws the chunks side by side: seen through the stage, shifted left by 2400 px.
    strip->setX(-2400);
    auto shot = BitmapData::create(400, 300, false, 0xFF000000);
    shot->draw(*stage);
    EXPECT_TRUE(test::pixelIs(*shot, 50, 50, GREEN, 8));
    EXPECT_TRUE(test::pixelIs(*shot, 150, 50, GREEN, 8));
    EXPECT_TRUE(test::pixelIs(*shot, 150, 150, 0xFF000000, 0)) << "the strip ends at its height";
}

TEST_F(WaveformTest, ChunksFollowTheSizeOnlyWhileCapturingAndNeverExceedTheChunkSize)
{
    server().answer("GET", "/static/wave.png", pngResponse(bandedPicture()));
    auto strip = stripOnStage(3000, 3000);
    loadAndWait(*strip, "wave.png");
    ASSERT_EQ(strip->bitmaps().size(), 2u);
    EXPECT_EQ(strip->bitmaps()[0]->height(), 2500) << "a chunk is at most 2500 px high";
    const int captures = strip->captureCount();

    // Moving sideways never captures; resizing with capturing off neither.
    strip->setX(-700);
    strip->setCapturingEnabled(false);
    strip->setExplicitWidth(30000);
    strip->setExplicitHeight(20);
    clock.runDeferred();
    EXPECT_EQ(strip->captureCount(), captures);
    EXPECT_EQ(strip->bitmaps().size(), 2u);

    // Switching it on captures at the new size: twelve chunks from the source picture, though the
    // stretched picture (30000 px) could be no bitmap at all.
    strip->setCapturingEnabled(true);
    clock.runDeferred();
    EXPECT_EQ(strip->captureCount(), captures + 1);
    const auto& chunks = strip->bitmaps();
    ASSERT_EQ(chunks.size(), 12u);
    for (const auto& chunk : chunks) {
        ASSERT_TRUE(chunk);
        EXPECT_LE(chunk->width(), Waveform::CHUNK_WIDTH);
        EXPECT_EQ(chunk->height(), 20);
    }
    EXPECT_TRUE(test::pixelIs(*chunks[11], 2499, 10, BLUE, 8));
    EXPECT_TRUE(test::pixelIs(*chunks[5], 0, 10, GREEN, 8)) << "x 12500 of 30000 lies in the middle band";
    EXPECT_TRUE(test::pixelIs(*chunks[3], 2400, 10, RED, 8));

    // Off and on again at the same size: nothing is captured.
    strip->setCapturingEnabled(false);
    strip->setCapturingEnabled(true);
    clock.runDeferred();
    EXPECT_EQ(strip->captureCount(), captures + 1);

    // Width 0: no chunks.
    strip->setExplicitWidth(0);
    clock.runDeferred();
    EXPECT_TRUE(strip->bitmaps().empty());
    EXPECT_TRUE(strip->graphics().isEmpty());
}

TEST_F(WaveformTest, ASecondPictureAtTheSameSizeReplacesTheFirst)
{
    auto green = BitmapData::create(100, 10, false, GREEN)->encodePNG();
    server().answer("GET", "/static/one.png", pngResponse(bandedPicture()));
    server().answer("GET", "/static/two.png", pngResponse(std::string(green.begin(), green.end())));
    auto strip = stripOnStage(1000, 40);
    loadAndWait(*strip, "one.png");
    EXPECT_TRUE(test::pixelIs(*strip->bitmaps()[0], 10, 10, RED, 8));
    loadAndWait(*strip, "two.png");
    EXPECT_TRUE(test::pixelIs(*strip->bitmaps()[0], 10, 10, GREEN, 8));
}

TEST_F(WaveformTest, BadPicturesAndRefusedAddressesFailWithTheWarningAndLeaveTheStripEmpty)
{
    server().answer("GET", "/static/missing.png", test::Response::notFound());
    server().answer("GET", "/static/text.png", test::Response::text(200, "no picture here"));
    server().answer("GET", "/static/wide.png", pngResponse(pngDeclaring(9000, 10)));
    server().answer("GET", "/static/high.png", pngResponse(pngDeclaring(10, 9000)));
    PictureAddress::setTrustedAddresses([] { return std::vector<std::string>{"http://audio.cdn.example.com"}; });
    struct Case {
        std::string source;
        bool requested;
    } cases[] = {
        {"missing.png", true},
        {"text.png", true},
        {"wide.png", true},
        {"high.png", true},
        {"http://evil.example.com/wave.png", false},
        {"../../etc/passwd", false},
        {"file:///etc/passwd", false},
        {server().url("/static/%2e%2e/secret.png"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        server().clearRequests();
        log->events.clear();
        const int failed = failures;
        auto strip = stripOnStage(600, 40);
        loadAndWait(*strip, c.source);
        EXPECT_EQ(failures, failed + 1);
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(log->count(Waveform::LOAD_ERROR_WARNING), 1);
        EXPECT_EQ(server().requestCount(), c.requested ? 1u : 0u);
        EXPECT_FALSE(strip->capturingEnabled());
        EXPECT_TRUE(strip->bitmaps().empty());
        EXPECT_TRUE(strip->graphics().isEmpty());
        stage->removeChild(strip);
    }
}

TEST_F(WaveformTest, WithoutALoaderASourceDoesNothing)
{
    auto strip = stripOnStage(600, 40);
    strip->setLoader(nullptr);
    strip->setSource("wave.png");
    clock.runUntil([] { return false; }, 50);
    clock.runDeferred();
    EXPECT_EQ(server().requestCount(), 0u);
    EXPECT_EQ(failures + completions, 0);
}
