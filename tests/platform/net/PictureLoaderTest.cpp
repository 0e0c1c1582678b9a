#include "EventLog.h"
#include "support/server/LoopbackTest.h"

#include "platform/core/Error.h"
#include "platform/net/IPictureDecoder.h"
#include "platform/net/PictureLoader.h"
#include "platform/runtime/Services.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using nettest::EventLog;
using platform::codecs::Bytes;
using platform::net::IPictureDecoder;
using platform::net::PictureContent;
using platform::net::PictureLoader;
using platform::net::URLRequest;
using platform::runtime::Services;
using testing::ElementsAre;

namespace {

// Stands in for the display module's decoders: "PIC <w> <h>" is a picture, anything else unknown.
class SizeDecoder : public IPictureDecoder {
public:
    struct Picture : PictureContent {
        double w, h;
        Picture(double w, double h) : w(w), h(h) {}
        double width() const override { return w; }
        double height() const override { return h; }
    };
    std::shared_ptr<PictureContent> decode(const Bytes& bytes) override
    {
        std::string text(bytes.begin(), bytes.end());
        double w = 0, h = 0;
        if (std::sscanf(text.c_str(), "PIC %lf %lf", &w, &h) != 2)
            return nullptr;
        return std::make_shared<Picture>(w, h);
    }
};

class PictureLoaderTest : public nettest::LoopbackTest {
protected:
    Services::Scoped<IPictureDecoder> decoder{std::make_shared<SizeDecoder>()};
};

}  // namespace

TEST_F(PictureLoaderTest, LoadsAndDecodesBeforeComplete)
{
    server().answer("GET", "/thumb.png", test::Response::text(200, "PIC 64 48", "image/png"));
    server().answer("GET", "/page.html", test::Response::text(200, "<html>", "text/html"));
    PictureLoader loader;
    EventLog log(loader);
    double widthAtComplete = 0;
    log.onEvent = [&](platform::core::Event& e) {
        if (e.type() == "complete")
            widthAtComplete = loader.content()->width();
    };
    loader.load(URLRequest(server().url("/thumb.png")));
    runUntil([&] { return log.ended(); });
    EXPECT_THAT(log.entries, ElementsAre("open", "responseStatus 200", "progress 9/9", "complete"));
    EXPECT_EQ(widthAtComplete, 64);
    EXPECT_EQ(loader.content()->height(), 48);

    PictureLoader unknown;
    EventLog unknownLog(unknown);
    unknown.load(URLRequest(server().url("/page.html")));
    runUntil([&] { return unknownLog.ended(); });
    EXPECT_EQ(unknownLog.entries.back(), "ioFailure Error #3003: Unknown content type. URL: " + server().url("/page.html"));
    EXPECT_FALSE(unknown.content());

    loader.unload();
    EXPECT_FALSE(loader.content());
}

TEST_F(PictureLoaderTest, BytesDecodeOnALaterTurn)
{
    PictureLoader loader;
    EventLog log(loader);
    std::string pic = "PIC 10 20";
    loader.loadBytes(Bytes(pic.begin(), pic.end()));
    EXPECT_TRUE(log.entries.empty());
    clock.runDeferred();
    EXPECT_THAT(log.entries, ElementsAre("open", "progress 9/9", "complete"));
    EXPECT_EQ(loader.content()->height(), 20);

    loader.loadBytes(Bytes{1, 2, 3});
    EXPECT_FALSE(loader.content()) << "a new load drops the old picture";
    clock.runDeferred();
    EXPECT_EQ(log.entries.back(), "ioFailure Error #3003: Unknown content type.");

    // Closed or unloaded before its turn: nothing happens.
    log.entries.clear();
    loader.loadBytes(Bytes(pic.begin(), pic.end()));
    loader.close();
    loader.loadBytes(Bytes(pic.begin(), pic.end()));
    loader.unload();
    clock.runDeferred();
    EXPECT_TRUE(log.entries.empty());
}

TEST(PictureLoader, NeedsAnInstalledDecoder)
{
    Services::Scoped<IPictureDecoder> none(nullptr);
    PictureLoader loader;
    EXPECT_THROW(loader.loadBytes(Bytes{1}), platform::Error);
    EXPECT_THROW(loader.load(URLRequest("http://127.0.0.1:1/x.png")), platform::Error);
}
