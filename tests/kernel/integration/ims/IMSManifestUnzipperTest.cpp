#include "kernel/integration/ims/IMSManifestUnzipper.h"
#include "platform/core/EventTypes.h"
#include "platform/net/HTTPLoaderBase.h"
#include "platform/zip/ZipLoader.h"

#include "kernel/integration/ims/PackageFixture.h"

#include <cstring>

using kernel::integration::ims::IMSManifestUnzipper;
using platform::core::Variant;

namespace {

const std::string CALLER = "kernel.integration.ims::IMSManifestUnzipper - ";

class IMSManifestUnzipperTest : public test::PackageFixture {
protected:
    // Records the unzipper's two outcome events.
    void watch(IMSManifestUnzipper& unzipper)
    {
        for (const auto& type : {IMSManifestUnzipper::UNZIP_COMPLETED, IMSManifestUnzipper::UNZIP_FAILED})
            m_listeners.push_back(unzipper.addEventListener(type, [this](platform::core::Event& e) { events.push_back(e.type()); }));
    }
    bool runToEnd(int realMs = 5000)
    {
        return clock.runUntil([this] { return !events.empty(); }, realMs);
    }
    std::vector<std::string> lines() const { return linesOf("kernel.integration.ims::IMSManifestUnzipper"); }

    std::vector<std::string> events;

private:
    std::vector<platform::core::Listener> m_listeners;
};

// Sets the declared uncompressed size of every entry, in the local and the central headers.
std::string withDeclaredSize(std::string zip, uint32_t size)
{
    auto patch = [&](const char* signature, std::size_t offset) {
        for (std::size_t at = zip.find(signature, 0, 4); at != std::string::npos; at = zip.find(signature, at + 4, 4))
            std::memcpy(&zip[at + offset], &size, 4);
    };
    patch("PK\x03\x04", 22);
    patch("PK\x01\x02", 24);
    return zip;
}

}  // namespace

TEST_F(IMSManifestUnzipperTest, KeepsTheManifestAndEveryOtherFileByItsExactName)
{
    const std::string png("\x89PNG\r\n\x1a\n\0\x01", 10);
    serve("/pkg.zip", test::zipOf({
                          {"content/imsmanifest.xml", "<manifest>first</manifest>"},
                          {"notes.xml.bak", "a note \xc3\xa6"},
                          {"pics/a.svgz", "<svg/>"},
                          {"pics/A.png", png},
                          {"pics/a.png", "lower"},
                          {"other/imsmanifest.xml", "<manifest>second</manifest>"},
                      }));
    IMSManifestUnzipper unzipper;
    watch(unzipper);
    unzipper.loadAndUnzip(server.url("/pkg.zip"));
    ASSERT_TRUE(runToEnd());

    EXPECT_EQ(events, std::vector<std::string>{"unzipCompleted"});
    EXPECT_EQ(unzipper.imsManifestContent(), "<manifest>second</manifest>");
    EXPECT_EQ(unzipper.getResourceContent("notes.xml.bak"), Variant("a note \xc3\xa6"));
    EXPECT_EQ(unzipper.getResourceContent("pics/a.svgz"), Variant("<svg/>"));
    auto upper = unzipper.getResourceContent("pics/A.png");
    ASSERT_TRUE(upper.isBytes());
    EXPECT_EQ(std::string(upper.asBytes().begin(), upper.asBytes().end()), png);
    auto lower = unzipper.getResourceContent("pics/a.png");
    ASSERT_TRUE(lower.isBytes());
    EXPECT_EQ(std::string(lower.asBytes().begin(), lower.asBytes().end()), "lower");
    EXPECT_TRUE(unzipper.getResourceContent("content/imsmanifest.xml").isNull());
    EXPECT_TRUE(unzipper.getResourceContent("pics/a.PNG").isNull());
    EXPECT_EQ(unzipper.zip(), nullptr);
    EXPECT_EQ(unzipper.zipURL(), server.url("/pkg.zip"));
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "4 " + CALLER + "loading: " + server.url("/pkg.zip"),
                           "6 " + CALLER + "HTTPStatus url: " + server.url("/pkg.zip")
                               + "\n HTTPStatus type: responseStatus, status: 200",
                           "4 " + CALLER + "unzip complete. Unzipped 6 items",
                       }));
}

TEST_F(IMSManifestUnzipperTest, AnArchiveWithoutManifestStillCompletes)
{
    serve("/bare.zip", test::zipOf({{"a.xml", "<a/>"}}));
    IMSManifestUnzipper unzipper;
    watch(unzipper);
    unzipper.loadAndUnzip(server.url("/bare.zip"));
    ASSERT_TRUE(runToEnd());
    EXPECT_EQ(events, std::vector<std::string>{"unzipCompleted"});
    EXPECT_EQ(unzipper.imsManifestContent(), "");
    EXPECT_EQ(unzipper.getResourceContent("a.xml"), Variant("<a/>"));
}

TEST_F(IMSManifestUnzipperTest, ReportsEveryFailureWithItsCodeAndCaption)
{
    struct Case {
        std::string path;
        std::string bytes;
        int status;
        std::string blockerLine;
    };
    const std::vector<Case> cases = {
        {"/missing.zip", "no such package", 404, "10 {ZIP_LOAD_IO_ERROR} " + IO_CAPTION},
        {"/garbage.zip", "this is not a zip archive at all", 200, "10 {INVALID_ZIP} " + IO_CAPTION},
        {"/empty.zip", test::zipOf({}), 200, "10 {EMPTY_ZIP} " + IO_CAPTION},
        {"/huge.zip", withDeclaredSize(test::zipOf({{"big.png", "tiny"}}), 0xFFFFFFF0u), 200,
            "10 {INVALID_ZIP} " + IO_CAPTION},
    };
    for (const auto& c : cases) {
        log->lines.clear();
        events.clear();
        serve(c.path, c.bytes, c.status);
        IMSManifestUnzipper unzipper;
        watch(unzipper);
        unzipper.loadAndUnzip(server.url(c.path));
        ASSERT_TRUE(runToEnd()) << c.path;
        EXPECT_EQ(events, std::vector<std::string>{"unzipFailed"}) << c.path;
        EXPECT_EQ(lines(), (std::vector<std::string>{
                               "4 " + CALLER + "loading: " + server.url(c.path),
                               "6 " + CALLER + "HTTPStatus url: " + server.url(c.path)
                                   + "\n HTTPStatus type: responseStatus, status: " + std::to_string(c.status),
                               c.blockerLine,
                           }))
            << c.path;
        EXPECT_EQ(unzipper.zip(), nullptr) << c.path;
        EXPECT_EQ(unzipper.imsManifestContent(), "") << c.path;
        EXPECT_EQ(clock.pendingTimers(), 0u) << c.path;
    }
}

TEST_F(IMSManifestUnzipperTest, ARequestThatCannotStartFailsAtOnce)
{
    IMSManifestUnzipper unzipper;
    watch(unzipper);
    unzipper.loadAndUnzip("not a url");
    EXPECT_EQ(events, std::vector<std::string>{"unzipFailed"});
    EXPECT_EQ(lines(), (std::vector<std::string>{"4 " + CALLER + "loading: not a url", "10 {INVALID_ZIP} " + IO_CAPTION}));
    EXPECT_NE(unzipper.zip(), nullptr);
    EXPECT_EQ(clock.pendingTimers(), 0u);
}

TEST_F(IMSManifestUnzipperTest, NoFirstDataThreeTimesFailsAfterTwoNewAttempts)
{
    auto stalled = test::Response::text(200, std::string(5000, 'x'), "application/zip");
    stalled.stallAfterBodyBytes = 0;
    server.answer("GET", "/stall.zip", stalled);
    const std::string url = server.url("/stall.zip");
    IMSManifestUnzipper unzipper;
    watch(unzipper);
    unzipper.loadAndUnzip(url);

    for (std::size_t attempt = 1; attempt <= 3; ++attempt) {
        ASSERT_TRUE(server.waitForRequests(attempt, 5000));
        ASSERT_TRUE(clock.runUntil([&] { return log->lines.size() >= 3 * attempt - 1; })) << attempt;
        clock.advance(29999);
        EXPECT_TRUE(events.empty()) << attempt;
        clock.advance(1);
    }
    EXPECT_EQ(events, std::vector<std::string>{"unzipFailed"});
    EXPECT_EQ(clock.now(), 90000);
    const std::string loading = "4 " + CALLER + "loading: " + url;
    const std::string status = "6 " + CALLER + "HTTPStatus url: " + url + "\n HTTPStatus type: responseStatus, status: 200";
    const std::string retry = "6 " + CALLER + "{ZIP_LOAD_TIMEOUT_ERROR} " + url;
    EXPECT_EQ(lines(), (std::vector<std::string>{loading, status, retry, loading, status, retry, loading, status,
                           "10 {ZIP_LOAD_TIMEOUT_ERROR} " + TIMEOUT_CAPTION}));
    EXPECT_EQ(unzipper.retryCount(), -1);
    ASSERT_NE(unzipper.zip(), nullptr);  // closed, still held
    EXPECT_FALSE(unzipper.zip()->reader().isOpen());
    EXPECT_EQ(server.requestCount(), 3u);
}

TEST_F(IMSManifestUnzipperTest, ARetryCountOfZeroFailsOnTheFirstTimeout)
{
    auto stalled = test::Response::text(200, std::string(5000, 'x'), "application/zip");
    stalled.stallAfterBodyBytes = 0;
    server.answer("GET", "/stall.zip", stalled);
    IMSManifestUnzipper unzipper;
    unzipper.setRetryCount(0);
    watch(unzipper);
    unzipper.loadAndUnzip(server.url("/stall.zip"));
    ASSERT_TRUE(server.waitForRequests(1, 5000));
    clock.advance(30000);
    EXPECT_EQ(events, std::vector<std::string>{"unzipFailed"});
    EXPECT_EQ(lines().back(), "10 {ZIP_LOAD_TIMEOUT_ERROR} " + TIMEOUT_CAPTION);
    clock.runUntil([] { return false; }, 50);
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(IMSManifestUnzipperTest, TheFirstDataEndsTheTimeout)
{
    auto stalled = test::Response::text(200, std::string(5000, 'x'), "application/zip");
    stalled.stallAfterBodyBytes = 100;
    server.answer("GET", "/slow.zip", stalled);
    IMSManifestUnzipper unzipper;
    watch(unzipper);
    unzipper.loadAndUnzip(server.url("/slow.zip"));
    bool progress = false;
    auto listener = unzipper.zip()->addEventListener(platform::core::EventTypes::PROGRESS, [&](auto&) { progress = true; });
    ASSERT_TRUE(clock.runUntil([&] { return progress; }));
    // Past the unzipper's own time-out, within the idle time-out that ends every request.
    clock.advance(45000);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(server.requestCount(), 1u);
    for (const auto& line : lines())
        EXPECT_EQ(line.find("TIMEOUT"), std::string::npos) << line;
    // A load in which nothing moves still ends, as a failed load rather than the unzipper's time-out.
    clock.advance(platform::net::HTTPLoaderBase::defaultIdleTimeout());
    ASSERT_TRUE(clock.runUntil([&] { return !events.empty(); }));
    for (const auto& line : lines())
        EXPECT_EQ(line.find("TIMEOUT"), std::string::npos) << line;
}
