/*
 * Runs a FileDownloadManager against the loopback server and checks what it leaves on disk, in its
 * finish callback and in the log. The tests script responses by address, start transfers with
 * download() and pump the clock until the recorded callbacks or the folder show the awaited state.
 * Transfers advance through that pumping, so checks placed directly after download() see them
 * still running. The finish callback feeds one list in the fixture, kept in order of completion,
 * and the tests judge a transfer by the flags copied there.
 */
#include "projects/mediaCache/MediaCacheFixture.h"

#include "platform/core/ProgressEvent.h"
#include "platform/runtime/Application.h"
#include "projects/cinefoldMobile/managers/CacheFileNames.h"
#include "projects/cinefoldMobile/managers/FileDownloadManager.h"

using platform::files::File;
using projects::cinefoldMobile::managers::CacheFileNames;
using projects::cinefoldMobile::managers::FileDownloadManager;
using projects::cinefoldMobile::managers::MobileDownloadObject;
using projects::cinefoldMobile::managers::MobileDownloadObjectPtr;

namespace {

// Each finished transfer as the callback saw its record at that moment.
struct Finished {
    // Shared with the manager, so the flags inside can still change after the callback; the two
    // copies below keep their values.
    MobileDownloadObjectPtr record;
    bool downloaded;
    bool downloading;
};

class FileDownloadManagerTest : public cachetest::MediaCacheTest {
protected:
    void SetUp() override
    {
        // The base set-up attaches the log recorder that the tests search, so it runs before the
        // manager exists.
        MediaCacheTest::SetUp();
        folder = storage.path() / "downloads";
        // The manager is given a folder that already exists; these tests say nothing about who
        // would create a missing one.
        std::filesystem::create_directories(folder);
        manager = std::make_shared<FileDownloadManager>(File(folder.string()));
        manager->setFinishCallback([this](const MobileDownloadObjectPtr& record) {
            finished.push_back({record, record->isDownloaded, record->isDownloading});
        });
    }

    void TearDown() override
    {
        // The list of finished records is declared after the manager and would be destroyed before
        // it. Letting the manager go here means its callback, which writes to that list, is
        // dropped while the list still exists.
        manager.reset();
        MediaCacheTest::TearDown();
    }

    // Takes the name as stored on disk, so a name that needs escaping must be passed in its
    // escaped form.
    std::string pathOf(const std::string& name) const { return (folder / name).string(); }

    std::filesystem::path folder;
    std::shared_ptr<FileDownloadManager> manager;
    std::vector<Finished> finished;
};

}  // namespace

TEST_F(FileDownloadManagerTest, ATransferWritesTheFileAndReportsItsRecordOnce)
{
    const std::string body(70000, 'm');
    server().answer("GET", "/media/song.mp3", test::Response::text(200, body, "audio/mpeg"));
    std::vector<double> loaded;
    manager->addEventListener(FileDownloadManager::PROGRESS, [&](platform::core::Event& event) {
        loaded.push_back(dynamic_cast<platform::core::ProgressEvent&>(event).bytesLoaded());
    });

    const std::string url = manager->download("song", "song.mp3", server().url("/media/song.mp3"));
    // download() returns the address of the local file, before a byte of it has arrived.
    EXPECT_EQ(url, File(pathOf("song.mp3")).url());
    EXPECT_TRUE(manager->isDownloading("song"));
    EXPECT_EQ(manager->downloadCount(), 1);
    // A second request for a name in transfer joins the running one: the count stays at 1, and the
    // single record and single server request checked below confirm it.
    manager->download("song", "song.mp3", server().url("/media/song.mp3"));
    EXPECT_EQ(manager->downloadCount(), 1);
    runUntil([&] { return !finished.empty(); });

    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two bodies of 70000 bytes.
    EXPECT_TRUE(filetest::readFile(pathOf("song.mp3")) == body);
    // One name in the listing also means that the partial file is gone by now.
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"song.mp3"});
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].record->logicalName, "song");
    EXPECT_TRUE(finished[0].downloaded);
    EXPECT_FALSE(finished[0].downloading);
    EXPECT_EQ(manager->downloadCount(), 0);
    EXPECT_FALSE(manager->isActive());
    EXPECT_TRUE(manager->isDownloaded("song"));
    EXPECT_EQ(manager->getOriginalURL("song"), server().url("/media/song.mp3"));
    EXPECT_FALSE(manager->getOriginalURL("other"));
    ASSERT_FALSE(loaded.empty());
    // The last progress event carries the full body size; how many events came before it is left
    // open.
    EXPECT_EQ(loaded.back(), 70000);
    EXPECT_EQ(requestsFor("/media/song.mp3"), 1u);
    EXPECT_EQ(log->containing("File download complete, path=" + url + " from=" + server().url("/media/song.mp3")).size(), 1u);

    // A complete record is not fetched again, even when its file has gone meanwhile.
    std::filesystem::remove(pathOf("song.mp3"));
    manager->download("song", "song.mp3", server().url("/media/song.mp3"));
    EXPECT_EQ(manager->downloadCount(), 0);
}

// Without an earlier record the manager goes by whether the file holds any bytes: the four bytes
// "data" are accepted for kept.png although they are no picture, while a file of zero bytes is
// fetched.
TEST_F(FileDownloadManagerTest, AFileWithDataIsTakenAsCompleteAndAnEmptyOneIsFetchedAgain)
{
    filetest::writeFile(pathOf("kept.png"), "data");
    filetest::writeFile(pathOf("empty.png"), "");
    server().answer("GET", "/empty.png", test::Response::text(200, "fresh", "image/png"));

    // This address has no route. The request count at the end shows that the server was not asked
    // for it.
    EXPECT_EQ(manager->download("kept", "kept.png", server().url("/kept.png")), File(pathOf("kept.png")).url());
    EXPECT_TRUE(manager->isDownloaded("kept"));
    EXPECT_EQ(manager->downloadCount(), 0);

    manager->download("empty", "empty.png", server().url("/empty.png"));
    EXPECT_EQ(manager->downloadCount(), 1);
    runUntil([&] { return finished.size() == 1; });
    EXPECT_EQ(filetest::readFile(pathOf("empty.png")), "fresh");
    EXPECT_EQ(requestsFor("/kept.png"), 0u);
}

TEST_F(FileDownloadManagerTest, TwoNamesRunSideBySideAndEachEndsOnce)
{
    test::Response slow = test::Response::text(200, std::string(4000, 'a'));
    // Sending 4000 bytes in pieces of 1000, 30 ms apart, keeps "a" busy for roughly 100 ms. The
    // short "b", started second, therefore ends first and lands at index 0.
    slow.slowBytes = 1000;
    slow.slowIntervalMs = 30;
    server().answer("GET", "/a.bin", slow);
    server().answer("GET", "/b.bin", test::Response::text(200, "bbb"));

    manager->download("a", "a.bin", server().url("/a.bin"));
    manager->download("b", "b.bin", server().url("/b.bin"));
    EXPECT_EQ(manager->downloadCount(), 2);
    runUntil([&] { return finished.size() == 2; });

    ASSERT_EQ(finished.size(), 2u);
    EXPECT_EQ(finished[0].record->logicalName, "b");
    EXPECT_EQ(finished[1].record->logicalName, "a");
    EXPECT_TRUE(filetest::readFile(pathOf("a.bin")) == std::string(4000, 'a'));
    EXPECT_EQ(filetest::readFile(pathOf("b.bin")), "bbb");
}

// A transfer that fails, by an error status or a connection cut in the middle of the body, leaves
// nothing in the folder, and the next request for the name starts again from its first address.
TEST_F(FileDownloadManagerTest, AFailedTransferLeavesNoFileAndStartsAgainFromTheFirstAddress)
{
    struct Case {
        const char* what;
        test::Response response;
    };
    test::Response cut = test::Response::text(200, std::string(50000, 'c'));
    // The connection drops after 20000 of 50000 bytes although the status was 200, so the failure
    // shows in the body and not in the status.
    cut.dropAfterBodyBytes = 20000;
    const std::vector<Case> cases = {{"error status", test::Response::text(404, "not here")}, {"cut body", cut}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        finished.clear();
        // The previous round ended with a route that serves "whole" at this address; it has to go
        // before the failing response is set.
        server().clearRoutes();
        server().answer("GET", "/clip.mp4", c.response);
        // The previous round also left a finished record and file for "clip", which download()
        // would take as complete without any request. In the first round there is nothing to
        // remove, and the call has to accept that.
        manager->removeDownload("clip", "clip.mp4");

        manager->download("clip", "clip.mp4", server().url("/clip.mp4"));
        runUntil([&] { return finished.size() == 1; });
        EXPECT_FALSE(finished[0].downloaded);
        EXPECT_FALSE(finished[0].downloading);
        EXPECT_TRUE(namesIn(folder).empty());
        EXPECT_EQ(log->containing("File download error, path=").size() > 0, true);

        server().answer("GET", "/clip.mp4", test::Response::text(200, "whole"));
        // The retry names a different address on purpose. The record of the failed transfer keeps
        // /clip.mp4, which now serves "whole", so the new address is ignored.
        manager->download("clip", "clip.mp4", server().url("/elsewhere.mp4"));
        runUntil([&] { return finished.size() == 2; });
        EXPECT_TRUE(finished[1].downloaded);
        EXPECT_EQ(filetest::readFile(pathOf("clip.mp4")), "whole");
        EXPECT_EQ(requestsFor("/elsewhere.mp4"), 0u);
    }
}

// While a transfer runs, only a partial file exists; the name's own file appears once it is complete,
// so a run cut short (by a crash) never leaves a file that the next start takes as complete.
TEST_F(FileDownloadManagerTest, ARunningTransferNeverShowsUnderTheFinalName)
{
    test::Response stalled = test::Response::text(200, std::string(30000, 's'));
    // The server sends 10000 of 30000 bytes and then goes quiet, which holds the transfer open
    // while the folder is examined.
    stalled.stallAfterBodyBytes = 10000;
    server().answer("GET", "/stall.mp4", stalled);
    manager->download("stall", "stall.mp4", server().url("/stall.mp4"));
    // The existence check has to come first, because file_size throws for a missing file. The size
    // check then waits until the bytes sent before the stall are on disk.
    runUntil([&] { return std::filesystem::exists(pathOf("stall.mp4" + CacheFileNames::PARTIAL_SUFFIX))
                          && std::filesystem::file_size(pathOf("stall.mp4" + CacheFileNames::PARTIAL_SUFFIX)) >= 10000; });
    EXPECT_FALSE(std::filesystem::exists(pathOf("stall.mp4")));

    // A later start finds no file under the name and fetches it.
    auto next = std::make_shared<FileDownloadManager>(File(folder.string()));
    // The first manager still holds its stalled transfer; this new answer is for the request of
    // the second manager.
    server().answer("GET", "/stall.mp4", test::Response::text(200, "complete"));
    next->download("stall", "stall.mp4", server().url("/stall.mp4"));
    EXPECT_EQ(next->downloadCount(), 1);
    bool done = false;
    // Setting the callback after download() is early enough, since the transfer cannot finish
    // before the pumping below.
    next->setFinishCallback([&](const MobileDownloadObjectPtr&) { done = true; });
    runUntil([&] { return done; });
    EXPECT_EQ(filetest::readFile(pathOf("stall.mp4")), "complete");
}

TEST_F(FileDownloadManagerTest, CancellingDeletesThePartialFileAndEndsAsCancelled)
{
    test::Response stalled = test::Response::text(200, std::string(30000, 's'));
    stalled.stallAfterBodyBytes = 5000;
    server().answer("GET", "/c.bin", stalled);

    // Cancelling a name that was not started reports nothing.
    manager->cancelDownload("c");
    EXPECT_TRUE(finished.empty());

    manager->download("c", "c.bin", server().url("/c.bin"));
    runUntil([&] { return std::filesystem::exists(pathOf("c.bin" + CacheFileNames::PARTIAL_SUFFIX)); });
    manager->cancelDownload("c");
    // There is no pumping between the cancel and this check, so the callback must have run inside
    // cancelDownload().
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_FALSE(finished[0].downloaded);
    EXPECT_FALSE(finished[0].downloading);
    EXPECT_EQ(manager->downloadCount(), 0);
    // The record ends at once, but the file may need deferred work such as a close before it can
    // go. The log count after the wait also shows that the cancel was reported once.
    settle();
    EXPECT_TRUE(namesIn(folder).empty());
    EXPECT_EQ(log->containing("File download cancel, path=").size(), 1u);
}

TEST_F(FileDownloadManagerTest, OnExitRunningTransfersAreCancelledWithoutCallbacks)
{
    test::Response stalled = test::Response::text(200, std::string(30000, 's'));
    stalled.stallAfterBodyBytes = 5000;
    server().answer("GET", "/x.bin", stalled);
    server().answer("GET", "/y.bin", stalled);
    manager->download("x", "x.bin", server().url("/x.bin"));
    manager->download("y", "y.bin", server().url("/y.bin"));
    // Neither stalled body can complete, so two names mean that both partial files exist and there
    // is something to delete.
    runUntil([&] { return namesIn(folder).size() == 2; });

    // The manager learns of the exit from the application's event. The fixture still owns it at
    // this point, so its destructor is not what ends the transfers.
    platform::runtime::Application::getInstance().dispatchEvent(platform::runtime::Application::APP_EXITING);
    settle();
    EXPECT_TRUE(namesIn(folder).empty());
    // Unlike cancelDownload(), which hands over the record at once, the exit path leaves the
    // callback uncalled.
    EXPECT_TRUE(finished.empty());
}

TEST_F(FileDownloadManagerTest, RemovingDuringATransferForgetsTheNameAtOnce)
{
    test::Response slow = test::Response::text(200, std::string(3000, 'r'));
    slow.slowBytes = 1000;
    slow.slowIntervalMs = 40;
    server().answer("GET", "/r.bin", slow);
    manager->download("r", "r.bin", server().url("/r.bin"));
    // Read before the removal, because the manager has no address for the name afterwards.
    const auto started = manager->getOriginalURL("r");

    manager->removeDownload("r", "r.bin");
    EXPECT_FALSE(manager->isDownloading("r"));
    EXPECT_FALSE(manager->getOriginalURL("r"));
    EXPECT_EQ(log->containing("Cleanup download as it's corrupted: r").size(), 1u);
    // The manager has forgotten the name, yet the callback still delivers the old record, and its
    // arrival does not bring the name back.
    runUntil([&] { return finished.size() == 1; });
    EXPECT_EQ(finished[0].record->originalUrl, started);
    EXPECT_FALSE(manager->isDownloaded("r"));
}

// Cache file names come from logical names, which come from server data: every name lands inside the
// folder, readable names keep their text, and removing a hostile name deletes nothing outside.
TEST_F(FileDownloadManagerTest, HostileNamesStayInsideTheFolder)
{
    server().answerPrefix("GET", "/n/", test::Response::text(200, "n"));
    // Lies one level above the folder, exactly where "../victim.txt" would lead if the name were
    // used unescaped.
    filetest::writeFile((storage.path() / "victim.txt").string(), "keep");
    struct Case {
        std::string name;
        std::string stored;
    };
    // Separators and the percent sign become % and their hex code: "/" gives %2F, "\" gives %5C,
    // "%" gives %25. Dots stay inside longer names, as in "..%2Fvictim.txt", but are escaped when
    // the whole name is "." or "..". Escaping "%" itself keeps a literal "a%2Fb" apart from "a/b".
    const std::vector<Case> cases = {
        {"clip 1.mp4", "clip 1.mp4"},
        {"../victim.txt", "..%2Fvictim.txt"},
        {"..", "%2E%2E"},
        {".", "%2E"},
        {"a/b\\c", "a%2Fb%5Cc"},
        {"100%", "100%25"},
        {"/etc/passwd", "%2Fetc%2Fpasswd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CacheFileNames::escape(c.name), c.stored);
        finished.clear();
        const std::string url = manager->download(c.name, c.name, server().url("/n/1"));
        EXPECT_EQ(url, File(pathOf(c.stored)).url());
        runUntil([&] { return finished.size() == 1; });
        EXPECT_EQ(filetest::readFile(pathOf(c.stored)), "n");
        // Gets the raw name, so the removal has to escape it the same way as the download did;
        // with "../victim.txt" taken literally it would delete the file outside.
        manager->removeDownload(c.name, c.name);
        EXPECT_FALSE(std::filesystem::exists(pathOf(c.stored)));
    }
    EXPECT_EQ(filetest::readFile((storage.path() / "victim.txt").string()), "keep");
    // Listing the parent would reveal a file that any case had written beside the folder. The
    // extra parentheses keep the macro from splitting the initialiser at its comma.
    EXPECT_EQ(namesIn(storage.path()), (std::vector<std::string>{"downloads", "victim.txt"}));
}
