/*
 * Runs the sandbox in process and checks the content it generates through the client classes that
 * consume it, with plain HTTP requests where raw bytes or status codes matter. Each test starts
 * from the freshly seeded server of the fixture, points a client class at one of its folders or
 * URLs, and pumps the fixture's clock until a listener or a poll reports the result. Several of
 * those client classes take their folder, file or server from static settings, so a test sets them
 * after the sandbox has started and they are cleared again before the data folder goes away.
 */
#include "SandboxFixture.h"

#include "application/fileUploader/com/UploadStatusManager.h"
#include "application/fileUploader/events/UploadStatusEvent.h"
#include "applications/cinefold/managers/ThemesManager.h"
#include "applications/contacts/Contact.h"
#include "applications/contacts/Contacts.h"
#include "foundation/applications/cms/logging/EventTracker.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/integration/StructureImportEvent.h"
#include "kernel/integration/ims/IMSImporter.h"
#include "platform/codecs/JSON.h"
#include "platform/device/DesktopExtensionHost.h"
#include "platform/device/DesktopMediaComponents.h"
#include "platform/files/File.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "platform/media/StreamCopy.h"
#include "platform/runtime/Services.h"
#include "platform/xml/XMLDocument.h"
#include "services/rpc/events/ExportEvent.h"
#include "services/rpc/events/RPCEvent.h"
#include "services/rpc/models/FlexApplicationContext.h"

#include <fstream>
#include <regex>

using applications::cinefold::managers::ThemesManager;
using kernel::integration::StructureImportEvent;
using platform::core::Variant;
using platform::files::File;

namespace {

// What the sandbox generates: the device library, the address book, the packages and their media, and
// the upload server's usage events and export status.
class SandboxContentTest : public sandboxtest::SandboxFixture {
protected:
    // The static paths point into this test's data folder, which the base class deletes, so they
    // are cleared first and the base TearDown runs last. Otherwise a later test in the same
    // process would read a folder that is gone.
    void TearDown() override
    {
        kernel::dataModel::ObjectFactory::clearAllObjects();
        platform::device::DesktopExtensionHost::CONTACTS_FILE.clear();
        platform::device::DesktopExtensionHost::DEVICE_LIBRARY_FOLDER.clear();
        SandboxFixture::TearDown();
    }

    // The path is relative to the CDN's root and starts with a slash. The result is false when no
    // reply came at all, which is different from a reply with an error status.
    httplib::Result cdnGet(const std::string& path)
    {
        httplib::Client client("127.0.0.1", sandbox->cdnPort());
        return client.Get(path.c_str());
    }

    // The duration the desktop picker's trimming finds in a library video; NaN when unreadable.
    double probedSeconds(const std::filesystem::path& video)
    {
        // NaN stands for "not probed yet": the wait below ends on the first real number. If none
        // arrives, NaN is returned and the caller's EXPECT_NEAR fails, because no comparison with
        // NaN holds.
        double seconds = std::nan("");
        bool ended = false;
        platform::media::StreamCopy::Handlers handlers;
        handlers.probed = [&](double duration, bool) { seconds = duration; };
        handlers.done = [&](const std::string&) { ended = true; };
        // The copy is declared after the locals its handlers write to, so it is destroyed before
        // them. The wait usually needs just the probe, so the function can return while the
        // copying itself is unfinished.
        platform::media::StreamCopy copy(video.string(), (data / "probe.mp4").string(), 60, handlers);
        // This calls the clock directly instead of the fixture's runUntil, so a timeout is no
        // failure here and shows up as the NaN result.
        clock.runUntil([&] { return ended || !std::isnan(seconds); }, 20000);
        return seconds;
    }

    // The raw JSON of the state page. No reply gives an empty string, so a caller that polls for a
    // word simply goes on waiting.
    std::string stateText()
    {
        httplib::Client client("127.0.0.1", sandbox->contentPort());
        auto reply = client.Get("/sandbox/state");
        return reply ? reply->body : std::string();
    }
};

// Hands the tracker a fixed address, in place of a server looked up at run time. The url is read
// on each call, so it must be set before the first event is tracked.
struct FixedUploadServer : foundation::applications::cms::logging::IUploadServer {
    std::string url;
    std::string uploadServer() const override { return url; }
};

}  // namespace

// Reads the seeded library and contacts through the desktop classes, then restarts the sandbox
// twice on the same data folder to tell a plain start from a reset.
TEST_F(SandboxContentTest, TheResetSeedsTheDeviceLibraryAndTheAddressBook)
{
    using platform::device::DesktopMediaComponents;
    platform::device::DesktopExtensionHost::DEVICE_LIBRARY_FOLDER = sandbox->deviceLibraryFolder().string();
    std::vector<std::string> pictures, videos;
    // The lists keep the order in which libraryFiles() returns the files, and the comparisons
    // below depend on that order. A file that is neither picture nor video would go unnoticed
    // here.
    for (const File& file : DesktopMediaComponents::libraryFiles()) {
        if (DesktopMediaComponents::isPicture(file))
            pictures.push_back(file.name());
        if (DesktopMediaComponents::isVideo(file))
            videos.push_back(file.name());
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{"IMG_0001.jpg", "IMG_0002.jpg"}));
    // Fatal, unlike the picture check, because the next lines open these videos by name and
    // file_size throws when a file is missing.
    ASSERT_EQ(videos, (std::vector<std::string>{"VID_0001.mp4", "VID_0002.mp4"}));
    const auto library = sandbox->deviceLibraryFolder();
    // The size is exact: 12 * 1024 * 1024 is 12582912 bytes.
    EXPECT_EQ(std::filesystem::file_size(library / "VID_0002.mp4"), 12u * 1024 * 1024);
    EXPECT_NEAR(probedSeconds(library / "VID_0001.mp4"), 10, 0.1);
    EXPECT_NEAR(probedSeconds(library / "VID_0002.mp4"), 24, 0.1);
    for (const char* picture : {"IMG_0001.jpg", "IMG_0002.jpg"}) {
        std::ifstream in(library / picture, std::ios::binary);
        // Three zero bytes to start with, so a missing or shorter file leaves zeros behind and
        // fails the comparison with the JPEG start bytes FF D8 FF.
        std::string head(3, '\0');
        in.read(head.data(), 3);
        EXPECT_EQ(head, "\xFF\xD8\xFF") << picture;
    }

    using applications::contacts::Contact;
    using applications::contacts::Contacts;
    // Contacts is a process-wide instance, so it is reset before the query, to drop what another
    // test left, and again after it, so that these entries do not leak into the next test.
    Contacts::resetForTests();
    platform::runtime::Services::Scoped<platform::device::IExtensionHost> desktop(
        std::make_shared<platform::device::DesktopExtensionHost>());
    // Set before the query runs, since the desktop host finds the address book through this static
    // path. The Scoped service above keeps that host installed until the end of the test.
    platform::device::DesktopExtensionHost::CONTACTS_FILE = sandbox->contactsFile().string();
    std::vector<std::string> emails;
    const Variant rows = Contacts::instance().queryEmails();
    for (const auto& row : rows.asArray())
        if (auto contact = row.asNative<Contact>())
            emails.push_back(contact->label + " <" + contact->email + ">");
    Contacts::resetForTests();
    EXPECT_EQ(emails, (std::vector<std::string>{"Ann Archer <ann@sandbox.invalid>", "Bob Baker <bob@sandbox.invalid>",
                          "Carla Cruz <carla@example.com>", "Dan Dorsey <dan@example.com>"}));

    // A restart keeps what the user put into the library; a reset seeds it anew.
    std::ofstream(library / "mine.jpg") << "mine";
    // The old server is destroyed before the new one is built. Without this, the assignment in
    // startSandbox would construct the second server while the first still held the same data
    // folder. The library path was copied earlier, so it stays usable across both restarts.
    sandbox.reset();
    startSandbox(false);
    EXPECT_TRUE(std::filesystem::exists(library / "mine.jpg"));
    sandbox.reset();
    startSandbox(true);
    EXPECT_FALSE(std::filesystem::exists(library / "mine.jpg"));
    EXPECT_TRUE(std::filesystem::exists(library / "VID_0002.mp4"));
}

// Imports the themes package from the CDN with the catalogue's own loader, counts what it read,
// then fetches each medium the themes refer to. The plain importer reads the clipart package at
// the end.
TEST_F(SandboxContentTest, TheCatalogueReadsTheThemesPackageAndEveryMediumItNamesIsOnTheCDN)
{
    auto themes = ThemesManager::make<ThemesManager>();
    // Empty means that the import is still running. Success and failure both store their event
    // type, so a failed import ends the wait at once and is then reported by the comparison.
    std::string result;
    auto done = themes->addEventListener(StructureImportEvent::IMPORT_DONE, [&](platform::core::Event& e) { result = e.type(); });
    auto failed = themes->addEventListener(StructureImportEvent::IMPORT_FAILED, [&](platform::core::Event& e) { result = e.type(); });
    themes->loadThemesClipart(sandbox->cdnUrl() + sandbox::SandboxContent::THEMES_PACKAGE_PATH);
    runUntil([&] { return !result.empty(); });
    ASSERT_EQ(result, "importDone");
    std::vector<std::string> groups;
    std::size_t presets = 0, withMusic = 0, overlays = 0;
    for (const auto& group : themes->themes()) {
        groups.push_back(group->title());
        for (const auto& theme : group->themes()) {
            ++presets;
            // The comparison adds 1 for a preset with music and 0 for one without. With 5 presets
            // and 4 of them with music, exactly one preset is silent.
            withMusic += theme->music() != nullptr;
            overlays += theme->layers().size();
        }
    }
    EXPECT_EQ(groups, (std::vector<std::string>{"Sunny", "Frame", "Blue"}));
    EXPECT_EQ(presets, 5u);
    EXPECT_EQ(withMusic, 4u);
    EXPECT_EQ(overlays, 4u);
    // The listeners write to result, which the clipart import reuses below. A late themes event
    // would otherwise be taken for the clipart's outcome.
    themes->removeEventListener(StructureImportEvent::IMPORT_DONE, done);
    themes->removeEventListener(StructureImportEvent::IMPORT_FAILED, failed);

    // Every medium the package names is on the CDN.
    for (const auto& group : themes->themes())
        for (const auto& theme : group->themes()) {
            std::vector<std::string> urls;
            for (const auto& overlay : theme->layers())
                urls.push_back(overlay->mediaURL());
            if (theme->music())
                urls.push_back(theme->music()->mediaURL());
            for (const auto& url : urls) {
                const std::string prefix = sandbox->cdnUrl();
                // rfind with position 0 tests whether the URL starts with the CDN's address. The
                // check is fatal because substr then cuts off exactly that many characters: the
                // base followed by "/a/b.mp3" leaves "/a/b.mp3" as the path to fetch.
                ASSERT_EQ(url.rfind(prefix, 0), 0u) << url;
                auto reply = cdnGet(url.substr(prefix.size()));
                ASSERT_TRUE(reply) << url;
                EXPECT_EQ(reply->status, 200) << url;
                // A status of 200 alone would also pass for an empty file, so some real content is
                // required as well.
                EXPECT_GT(reply->body.size(), 100u) << url;
            }
        }
    EXPECT_EQ(cdnGet(sandbox::SandboxContent::THEME_MEDIA_PATH + "sandbox.sqlite")->status, 404);
    // %2F is an encoded slash, so this name decodes to one in the folder above the media path. It
    // must be refused with 404 just like the plain name.
    EXPECT_EQ(cdnGet(sandbox::SandboxContent::THEME_MEDIA_PATH + "..%2Fsandbox.sqlite")->status, 404);

    // The clipart package is a content package of the same kind.
    kernel::integration::ims::IMSImporter clipart;
    result.clear();
    auto clipartDone = clipart.addEventListener(StructureImportEvent::IMPORT_DONE, [&](platform::core::Event& e) { result = e.type(); });
    auto clipartFailed = clipart.addEventListener(StructureImportEvent::IMPORT_FAILED, [&](platform::core::Event& e) { result = e.type(); });
    clipart.loadFromUrl(sandbox->cdnUrl() + sandbox::SandboxContent::CLIPART_PACKAGE_PATH);
    runUntil([&] { return !result.empty(); });
    EXPECT_EQ(result, "importDone");
    clipart.removeEventListener(StructureImportEvent::IMPORT_DONE, clipartDone);
    clipart.removeEventListener(StructureImportEvent::IMPORT_FAILED, clipartFailed);
}

// Sends one event through the real tracker to the upload server and reads it back from the content
// server's state page, so it also shows that the two servers share their state.
TEST_F(SandboxContentTest, UsageEventsFromTheTrackerAreRecordedInTheState)
{
    using foundation::applications::cms::logging::EventTracker;
    auto server = std::make_shared<FixedUploadServer>();
    server->url = sandbox->uploadUrl();
    EventTracker::setUploadServer(server);
    {
        // The tracker stays alive until the event has shown up in the state, and the inner block
        // ends it before the static upload server is taken away.
        EventTracker tracker;
        tracker.setInstanceName("lumacut_camera_app");
        tracker.track("CameraApp", "signIn", Variant::object({{"detail", "from the test"}}));
        // Sending is asynchronous and the test has no completion event to wait for, so the state
        // page is fetched again and again until the event type appears in its text.
        runUntil([&] { return stateText().find("signIn") != std::string::npos; });
    }
    EventTracker::setUploadServer(nullptr);
    auto state = platform::codecs::JSON::parse(stateText());
    ASSERT_TRUE(state.ok());
    const Variant events = state.value().get("usageEvents");
    ASSERT_EQ(events.length(), 1u);
    EXPECT_EQ(events.at(0).get("category").toString(), "CameraApp");
    EXPECT_EQ(events.at(0).get("eventType").toString(), "signIn");
    EXPECT_EQ(events.at(0).get("instanceName").toString(), "lumacut_camera_app");
    // The keys of the object passed to track() end up beside category and eventType in the record,
    // not in a nested object.
    EXPECT_EQ(events.at(0).get("detail").toString(), "from the test");

    httplib::Client client("127.0.0.1", sandbox->uploadPort());
    // Posted with a plain client, since the tracker itself would send well-formed JSON. A body
    // that does not parse must be answered with 400, not dropped in silence.
    auto bad = client.Post("/events", "not json", "text/plain");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->status, 400);
}

TEST_F(SandboxContentTest, AnEnqueuedExportIsFollowedToItsEndThroughTheStatusService)
{
    using application::fileUploader::com::UploadStatusManager;
    using application::fileUploader::events::UploadStatusEvent;
    using services::rpc::events::ExportEvent;
    // Signing in comes first: the AMF channel shares the cookies of this HTTP login, and the
    // export is enqueued and later looked up for that user.
    ASSERT_NE(signIn("demo", "demo").find("<success>true</success>"), std::string::npos);
    openConnection();
    // Loaded before the export because the per-user query at the end takes the user id from this
    // context.
    auto context = answer<services::rpc::events::RPCEvent>(
        services::rpc::events::RPCEvent::APPLICATION_CONTEXT, [&] { connection().getApplicationContext(); });
    ASSERT_TRUE(context);
    auto enqueued = answer<ExportEvent>(
        ExportEvent::MOVIE_ENQUEUED, [&] { connection().enqueueMovieExportJob(Variant::object({{"useTheme", true}})); });
    ASSERT_TRUE(enqueued);
    const std::string job = enqueued->jobId();
    ASSERT_FALSE(job.empty());

    UploadStatusManager status(sandbox->uploadUrl());
    // Makes one status request and returns the reply as text. The listener is added before asking
    // and removed afterwards, so each call sees its own answer. A reply of another kind becomes
    // "not XML", which is not empty and therefore ends the wait with a readable failure.
    auto poll = [&](const std::function<void()>& ask) {
        std::string xml;
        auto listener = status.addEventListener(UploadStatusEvent::EXPORTS_STATUS_COMPLETE, [&](platform::core::Event& e) {
            auto& reply = static_cast<UploadStatusEvent&>(e);
            xml = reply.detail.isXML() ? reply.detail.asXML()->toString() : "not XML";
        });
        ask();
        runUntil([&] { return !xml.empty(); });
        status.removeEventListener(UploadStatusEvent::EXPORTS_STATUS_COMPLETE, listener);
        return xml;
    };
    auto statusOf = [](const std::string& xml) {
        std::smatch match;
        std::regex_search(xml, match, std::regex("<percentDone>(\\d+)</percentDone><status>([A-Z_]+)</status>"));
        // A match holds three entries: the whole text and the two groups. So percentDone 50 with
        // status PROCESSING becomes "50 PROCESSING". Without a match the full XML is returned,
        // which puts the reply into the failure message.
        return match.size() > 2 ? match[1].str() + " " + match[2].str() : xml;
    };
    const std::string first = poll([&] { status.getExportsStatus({job}); });
    EXPECT_NE(first.find("<jobId>" + job + "</jobId>"), std::string::npos) << first;
    // The order of the polls matters: the first one sees the job half done, the second finds it
    // completed, and a third must still report it completed instead of losing it or starting over.
    EXPECT_EQ(statusOf(first), "50 PROCESSING");
    EXPECT_EQ(statusOf(poll([&] { status.getExportsStatus({job}); })), "100 COMPLETED");
    EXPECT_EQ(statusOf(poll([&] { status.getExportsStatus({job}); })), "100 COMPLETED");

    const double userId = connection().applicationContext()->userId();
    const std::string mine = poll([&] { status.getExportsStatusForUser(userId); });
    EXPECT_NE(mine.find("<jobId>" + job + "</jobId>"), std::string::npos) << mine;
    // An id that was not enqueued still gets an XML reply, just without any export element. An
    // empty answer would leave poll waiting until it times out.
    EXPECT_EQ(poll([&] { status.getExportsStatus({"999999"}); }).find("<export>"), std::string::npos);
}
