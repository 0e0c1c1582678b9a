/*
 * Checks the upload records, the intake of files and the text helpers for requests. Most tests
 * build a record, a ticket or a multipart body directly and compare its texts and sizes. The
 * Intake tests instead drive a FileUploadManager, mostly over real temporary files, and the
 * fixture's listener writes down the events in the order they arrive. The size limit, the browsing
 * flag and the state texts are static and outlive a test, so the code here sets or restores them
 * where a result depends on them.
 */
#include "application/fileUploader/FileInfo.h"
#include "application/fileUploader/FileReferenceTicket.h"
#include "application/fileUploader/FileUploadManager.h"
#include "application/fileUploader/com/FileReferenceUploadClient.h"
#include "application/fileUploader/com/MultipartURLLoader.h"
#include "application/fileUploader/com/UploadStatusManager.h"
#include "application/fileUploader/enums/FileUploadConstants.h"
#include "application/fileUploader/events/FileUploadEvent.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/files/testing/ScriptedFileBrowser.h"
#include "platform/files/TempFolder.h"
#include "platform/runtime/Services.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

using application::fileUploader::FileInfo;
using application::fileUploader::FileReferenceTicket;
using application::fileUploader::FileUploadManager;
using application::fileUploader::com::FileReferenceUploadClient;
using application::fileUploader::com::MultipartURLLoader;
using application::fileUploader::com::UploadStatusManager;
using application::fileUploader::enums::FileUploadConstants;
using application::fileUploader::events::FileUploadEvent;
using foundation::kernel::captions::CaptionManager;

namespace {

TEST(FileInfo, SizeLimitAndLabels)
{
    // The cases sit on both sides of each boundary. The limit is inclusive: 500 * 1048576 =
    // 524288000 bytes passes and one byte more is refused, though both are labelled 500.00 MB. The
    // unit changes at half of the next one, so 524287 bytes still reads as 512.00 KB while 524288
    // reads as 0.50 MB.
    struct Case {
        double size;
        bool valid;
        std::string label;
    };
    for (const Case& c : std::vector<Case>{{0, true, "0.00 KB"}, {524287, true, "512.00 KB"}, {524288, true, "0.50 MB"},
             {524288000, true, "500.00 MB"}, {524288001, false, "500.00 MB"}, {536870911, false, "512.00 MB"},
             {536870912, false, "0.50 GB"}}) {
        FileInfo info("clip.mp4", c.size);
        EXPECT_EQ(info.valid(), c.valid) << c.size;
        EXPECT_EQ(info.sizeLabel(), c.label) << c.size;
        // A valid file has an empty status; a refused one carries the caption with the limit in
        // megabytes.
        EXPECT_EQ(info.status(), c.valid ? "" : CaptionManager::getCaption("AlertBigSizeFile", "FileUploader", {500.0}));
    }
    EXPECT_EQ(FileInfo("a.mp4", 100).toString(), "(name = a.mp4 ; valid = true ; size = 100 ; status = )");
}

TEST(FileReferenceTicket, EverySetFiresItsChangeEventAndAFileRenamesTheEntry)
{
    auto entry = std::make_shared<FileReferenceTicket>(std::make_shared<FileInfo>("a.mp4", 1));
    std::vector<std::string> fired;
    for (const auto& type : {FileUploadEvent::STATUS_CHANGED, FileUploadEvent::UPLOAD_PROGRESS_CHANGED,
             FileUploadEvent::STORE_PROGRESS_CHANGED, FileUploadEvent::IS_CANCELABLE_CHANGED})
        entry->addEventListener(type, [&fired](platform::core::Event& e) { fired.push_back(e.type()); });
    EXPECT_EQ(entry->status(), FileUploadConstants::CAPTION_QUEUED);
    // The status is written back unchanged, so the event must come from the call itself and not
    // from a difference in value.
    entry->setStatus(entry->status());
    entry->setUploadProgress(0);
    entry->setStoreProgress(0);
    entry->setIsCancelable(true);
    EXPECT_EQ(fired, (std::vector<std::string>{"statusChanged", "uploadProgressChanged", "storeProgressChanged",
                         "isCancelableChanged"}));
    entry->setFile(std::make_shared<FileInfo>("b.mov", 1));
    EXPECT_EQ(entry->name(), "b.mov");
}

TEST(FileUploadConstants, StatesHaveDistinctTextsBeforeTheCaptionsAreFilled)
{
    // The texts are static and can be replaced, so the defaults are put back before the literal
    // "queued" is compared.
    FileUploadConstants::restoreDefaults();
    std::vector<std::string> states = {FileUploadConstants::CAPTION_QUEUED, FileUploadConstants::CAPTION_UPLOADING_FILE,
        FileUploadConstants::SYNCING, FileUploadConstants::CAPTION_STORING, FileUploadConstants::CAPTION_FINISHED_FILE,
        FileUploadConstants::CAPTION_STORING_FAILED, FileUploadConstants::CAPTION_CANCELED, FileUploadConstants::IO_ERROR,
        FileUploadConstants::SECURITY_ERROR, FileUploadConstants::ERROR_UNKNOWN, FileUploadConstants::ERROR_INIT};
    // A set drops duplicates, so equal sizes prove that no two states share a text. One empty text
    // would still count as distinct, which is why it is looked for separately.
    std::set<std::string> distinct(states.begin(), states.end());
    EXPECT_EQ(distinct.size(), states.size());
    EXPECT_EQ(distinct.count(""), 0u);
    EXPECT_EQ(FileUploadConstants::CAPTION_QUEUED, "queued");
}

// Fixture with one initialized manager and a listener on the four intake events. Tests read events
// for the order and reasons for the refusal texts.
class Intake : public testing::Test {
protected:
    void SetUp() override
    {
        // The flag is shared by all managers, so a value left by another test would carry over
        // into this one.
        FileUploadManager::IS_BROWSING = false;
        manager.initialize();
        for (const auto& type : {FileUploadEvent::FILE_VALID, FileUploadEvent::FILE_INVALID,
                 FileUploadEvent::FILE_SELECTED, FileUploadEvent::NO_FILE_SELECTED})
            manager.addEventListener(type, [this](platform::core::Event& e) {
                events.push_back(e.type());
                // Events of another class, or whose detail is not a string, add no reason, so
                // reasons can be shorter than events.
                if (auto* upload = dynamic_cast<FileUploadEvent*>(&e); upload && upload->detail.isString())
                    reasons.push_back(upload->detail.asString());
            });
    }
    // Writes a file of the given size into the temporary folder and returns its path. The stream
    // is a temporary that closes at the end of its statement, so the full size is on disk before
    // the path is handed out.
    std::string file(const std::string& name, std::size_t size = 10)
    {
        std::string path = folder / name;
        std::ofstream(path, std::ios::binary) << std::string(size, 'x');
        return path;
    }

    // Members are built in this order, so the clock exists before the manager and is destroyed
    // after it.
    test::ManualClock clock;
    filetest::TempFolder folder;
    FileUploadManager manager;
    std::vector<std::string> events;
    std::vector<std::string> reasons;
};

TEST_F(Intake, ExtensionCheckIgnoresCaseAndNeedsAnExtensionAfterANonLeadingDot)
{
    // The last dot decides, so a.b.mov counts as mov. A name that starts with its only dot, or
    // ends with one, has no extension.
    struct Case {
        std::string name;
        bool accepted;
    };
    for (const Case& c : std::vector<Case>{{"clip.MP4", true}, {"a.b.mov", true}, {"photo.JPG", true},
             {".mp4", false}, {"movie", false}, {"movie.", false}, {"notes.txt", false}})
        EXPECT_EQ(manager.acceptsExtension(c.name), c.accepted) << c.name;
}

TEST_F(Intake, DefaultFiltersWriteEachTypeInBothCases)
{
    // Each type appears in lower and upper case, so the five sound types give ten patterns. The
    // description joins them with commas and the filter itself with semicolons.
    auto filters = FileUploadManager::defaultFilters();
    ASSERT_EQ(filters.size(), 4u);
    EXPECT_EQ(filters[3].description, CaptionManager::getCaption("Sounds", "FileUploader")
            + " (*.mp3,*.MP3,*.wav,*.WAV,*.m4a,*.M4A,*.ogg,*.OGG,*.aif,*.AIF)");
    EXPECT_EQ(filters[3].extension, "*.mp3;*.MP3;*.wav;*.WAV;*.m4a;*.M4A;*.ogg;*.OGG;*.aif;*.AIF");
    EXPECT_EQ(filters[0].extension.substr(0, 18), "*.jpg;*.JPG;*.jpeg");
    EXPECT_EQ(FileUploadManager::imageTypes().size(), 7u);
    EXPECT_EQ(FileUploadManager::videoTypes().size(), 19u);
    EXPECT_EQ(FileUploadManager::soundTypes().size(), 5u);
}

TEST_F(Intake, RefusedFilesAreReportedWithTheirReasonAndNeverWait)
{
    // Lowering the shared limit to 100 bytes lets a 101-byte file stand for one that is too big.
    FileInfo::MAX_SIZE = 100;
    manager.uploadFile(platform::files::File(file("big.mp4", 101)));
    manager.uploadFile(platform::files::File(file("notes.txt")));
    // Put back before the checks, because the limit is static and other tests count on 500 MB.
    FileInfo::MAX_SIZE = 500.0 * 1048576;
    EXPECT_EQ(events, (std::vector<std::string>{"fileInvalid", "noFileSelected", "fileInvalid", "noFileSelected"}));
    EXPECT_EQ(reasons, (std::vector<std::string>{CaptionManager::getCaption("AlertBigSizeFile", "FileUploader", {100.0 / 1048576}),
                           FileUploadManager::CAPTION_NOT_SUPPORTED}));
    // Refused files add nothing to the total size, yet both stay in the list of selected files.
    EXPECT_EQ(manager.totalSize(), 0);
    EXPECT_EQ(manager.selectedFiles().size(), 2u);
}

TEST_F(Intake, TheFileBrowserReportsItsChoiceOnceAndBlocksAnotherBrowser)
{
    auto browser = std::make_shared<platform::files::testing::ScriptedFileBrowser>();
    platform::runtime::Services::Scoped<platform::files::IFileBrowserBackend> installed(browser);
    FileUploadManager other;
    other.initialize();

    manager.startFileUploader();
    // The second manager opens nothing, because the browsing flag set by the first one is static.
    other.startFileUploader();
    ASSERT_EQ(browser->openings().size(), 1u);
    EXPECT_TRUE(browser->openings()[0].multiple);
    EXPECT_EQ(browser->openings()[0].filters.size(), 4u);

    browser->choose({file("a.mp4"), file("b.txt")});
    // The deferred work has to run before the events are read. Each chosen file is reported in
    // order, then one fileSelected closes the choice although b.txt was refused; only the 10 bytes
    // of a.mp4 count.
    clock.runDeferred();
    EXPECT_EQ(events, (std::vector<std::string>{"fileValid", "fileInvalid", "fileSelected"}));
    EXPECT_FALSE(FileUploadManager::IS_BROWSING);
    EXPECT_EQ(manager.totalSize(), 10);

    manager.startFileUploader();
    // Cancelling must also release the flag, and it adds none of the four recorded events.
    browser->cancel();
    clock.runDeferred();
    EXPECT_FALSE(FileUploadManager::IS_BROWSING);
    EXPECT_EQ(events.size(), 3u);
}

TEST(UploadNames, HeaderAndBodyNamesCannotBreakTheRequest)
{
    // In a header, bytes outside ASCII, line breaks and the percent sign itself are escaped, while
    // spaces stay. In the body, quotes and line breaks are escaped and UTF-8 bytes pass through.
    EXPECT_EQ(FileReferenceUploadClient::headerSafeName("clip \xC3\xA9t\xC3\xA9 100%.mp4\r\n"),
        "clip %C3%A9t%C3%A9 100%25.mp4%0D%0A");
    EXPECT_EQ(MultipartURLLoader::bodySafeName("a\"b\r\nc.mp4"), "a%22b%0D%0Ac.mp4");
    EXPECT_EQ(MultipartURLLoader::bodySafeName("\xC3\xA9.mp4"), "\xC3\xA9.mp4");
}

TEST(UploadNames, PartBodyAddsFourHundredAndOneBytesAndTwiceTheName)
{
    MultipartURLLoader loader;
    // The path names no file, so the size has to come from the arguments: 1000 + 401 + 2 * 8 =
    // 1417 bytes.
    loader.addFile("clip.mp4", "/nonexistent", 0, 1000);
    EXPECT_EQ(loader.body()->size(), 1000u + 401u + 2 * 8u);
    EXPECT_EQ(loader.boundary().size(), 32u);
    // The allowed letters run from a to y; a z would fail this check.
    EXPECT_EQ(loader.boundary().find_first_not_of("abcdefghijklmnopqrstuvwxy"), std::string::npos);
}

TEST(UploadStatusManager, ListsAreWrittenFromTheLastIdAndEscaped)
{
    // Ids are joined in reverse order. A comma inside an id becomes %2C, so it cannot be taken for
    // a separator.
    EXPECT_EQ(UploadStatusManager::listParameter({"A", "B", "C"}), "C,B,A");
    EXPECT_EQ(UploadStatusManager::listParameter({}), "");
    EXPECT_EQ(UploadStatusManager::listParameter({"a b", "c,d"}), "c%2Cd,a%20b");
}

}  // namespace
