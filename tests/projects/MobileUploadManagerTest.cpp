#include "applications/mobile/share/ShareChainFixture.h"

#include "android/LumacutComponents.h"
#include "android/LumacutComponentsEvent.h"
#include "platform/device/DesktopExtensionHost.h"
#include "platform/device/DesktopMediaPicker.h"
#include "platform/files/TempFolder.h"
#include "platform/text/FontRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/ItemRenderer.h"
#include "platform/ui/List.h"
#include "projects/cinefoldMobile/managers/Notifications.h"
#include "projects/cinefoldMobile/uploader/MobileFileUploadManager.h"
#include "support/display/InputInjector.h"
#include "support/media/TestMedia.h"
#include "support/notifications/FakeNotificationService.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using android::LumacutComponents;
using android::LumacutComponentsEvent;
using platform::device::DesktopExtensionHost;
using projects::cinefoldMobile::managers::Notifications;
using projects::cinefoldMobile::uploader::MobileFileUploadManager;
using platform::core::Variant;
using sharetest::cap;
using test::AmfAnswer;
using test::UploadRoutes;

// The application's upload manager on the share chain, with the storage folder in a temporary folder
// and, where the run has a session bus, the notification service recording what it is shown.
class MobileUploads : public sharetest::ShareChainFixture {
protected:
    void SetUp() override
    {
        platform::files::File::setApplicationStorageDirectory(storage.path().string());
        ShareChainFixture::SetUp();
        Notifications::resetForTests();
        if (test::hasSessionBus()) {
            service = std::make_unique<test::FakeNotificationService>();
            ASSERT_TRUE(service->registered());
        }
        Notifications::instance();
    }
    void TearDown() override
    {
        Notifications::resetForTests();
        service.reset();
        ShareChainFixture::TearDown();
        platform::files::File::setApplicationStorageDirectory("");
    }

    std::shared_ptr<projects::cinefoldMobile::uploader::ShareFileUploadManager> createShareManager() override
    {
        return std::make_shared<MobileFileUploadManager>();
    }
    MobileFileUploadManager& mobile() { return static_cast<MobileFileUploadManager&>(*share); }

    // The bodies of the notifications shown so far: once `count` of them arrived (at most 5 s), or
    // without a count after the bus has had 300 ms to bring any more.
    std::vector<std::string> bodies(std::optional<std::size_t> count = std::nullopt)
    {
        if (count)
            clock.runUntil([&] { return service->shown().size() >= *count; }, 5000);
        else
            clock.runUntil([] { return false; }, 300);
        std::vector<std::string> out;
        for (const auto& shown : service->shown())
            out.push_back(shown.body);
        return out;
    }
    std::string uploadedBody(const std::string& name, const std::string& verb) const
    {
        return "'" + name + "' was succesfully " + verb + " to your Lumacut account.";
    }
    void scriptStoredShare()
    {
        endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(1));
        endpoint().answer("storeFileStart", UploadRoutes::storeFileStartDone(7));
        endpoint().enqueue("shareMediaItemWithCollaborationSpace", AmfAnswer::result(true));
    }

    filetest::TempFolder storage;
    std::unique_ptr<test::FakeNotificationService> service;
};

// The road of a picked video: the desktop picker trims it, the trimmed copy is uploaded and deleted
// once its upload has ended; files outside the trim folder or without "trim" in their name stay.
class PickedUploads : public MobileUploads {
protected:
    void SetUp() override
    {
        MobileUploads::SetUp();
        ASSERT_TRUE(platform::text::FontRegistry::instance().loadDefaultFonts());
        LumacutComponents::resetForTests();
        DesktopExtensionHost::DEVICE_LIBRARY_FOLDER = library.path().string();
        DesktopExtensionHost::TRIM_LIMIT_SECONDS = 2;
        std::filesystem::copy_file(test::media::TestMedia::mp4(), library / "clip.mp4");
        std::filesystem::copy_file(test::media::TestMedia::mp4Sized(160, 120, 1), library / "holiday_trim.mp4");
        share->setShareEnabled(false);
        // What the application's upload manager does with the extension's answers.
        auto& bridge = LumacutComponents::instance();
        handlers.emplace_back(LumacutComponentsEvent::UPLOAD, bridge.addEventListener(LumacutComponentsEvent::UPLOAD, [this](LumacutComponentsEvent& event) {
            if (event.result().has("path"))
                share->uploadFile(platform::files::File(event.result().get("path").toString()));
        }));
        handlers.emplace_back(LumacutComponentsEvent::TRIMMED, bridge.addEventListener(LumacutComponentsEvent::TRIMMED, [this](LumacutComponentsEvent& event) {
            trimmed = event.result().get("path").toString();
            trimmedBytes = read(trimmed);
            share->uploadFile(platform::files::File(trimmed));
        }));
    }
    void TearDown() override
    {
        for (auto& handler : handlers)
            LumacutComponents::instance().removeEventListener(handler.first, handler.second);
        LumacutComponents::resetForTests();
        clock.advanceFrames(2);
        DesktopExtensionHost::DEVICE_LIBRARY_FOLDER.clear();
        DesktopExtensionHost::TRIM_LIMIT_SECONDS = 60;
        MobileUploads::TearDown();
    }

    std::shared_ptr<platform::device::DesktopMediaPicker> picker() const
    {
        auto layer = platform::ui::PopUpManager::instance().popUpLayer(stage.get());
        for (int i = 0; layer && i < layer->numChildren(); ++i)
            if (auto found = std::dynamic_pointer_cast<platform::device::DesktopMediaPicker>(layer->getChildAt(i)))
                return found;
        return nullptr;
    }
    void click(const platform::ui::UIComponent& target)
    {
        auto point = target.localToGlobal({target.width() / 2, target.height() / 2});
        input.click(point.x, point.y);
    }
    // Opens the picker through the bridge and uploads the named file.
    void pickAndUpload(const std::string& name)
    {
        ASSERT_TRUE(LumacutComponents::instance().openSelector({{"upload", "Upload to 'holiday'"}, {"share", "Style & share"}}));
        drive([&] { return picker() != nullptr; });
        clock.advanceFrames(1);
        auto& list = *picker()->list();
        for (int i = 0; i < list.dataGroup()->numRenderers(); ++i)
            if (dynamic_cast<platform::ui::ItemRenderer&>(*list.rendererAt(i)).label() == name)
                click(*list.rendererAt(i));
        click(*picker()->buttons().at(0));
    }

    filetest::TempFolder library;
    platform::runtime::Services::Scoped<platform::device::IExtensionHost> host{
        std::make_shared<DesktopExtensionHost>()};
    test::InputInjector input{stage};
    std::vector<std::pair<std::string, platform::core::Listener>> handlers;
    std::string trimmed;
    std::string trimmedBytes;
};

TEST_F(PickedUploads, TrimmedCopyIsUploadedThenDeleted)
{
    endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(1));
    endpoint().answer("storeFileStart", UploadRoutes::storeFileStartDone(7));
    pickAndUpload("clip.mp4");
    drive([&] { return !trimmed.empty() && entry() != nullptr; });
    EXPECT_TRUE(MobileFileUploadManager::isTrimmedFile(platform::files::File(trimmed)));
    EXPECT_EQ(entry()->name(), "clip_trim.mp4");

    drive([&] { return batchEnds + shareBatchEnds > 0 && !std::filesystem::exists(trimmed); });
    ASSERT_EQ(state.uploads().size(), 1u);
    EXPECT_EQ(state.storedBytes(state.uploads()[0].ticket), trimmedBytes);  // what was uploaded is the copy
    EXPECT_TRUE(std::filesystem::exists(library / "clip.mp4"));
    if (service) {
        EXPECT_EQ(bodies(1), std::vector<std::string>{uploadedBody("clip_trim.mp4", "uploaded")});
    }
}

TEST_F(PickedUploads, FilesThatAreNoTrimmedCopiesStay)
{
    // "trim" in the name, but in the device library: handed over as it is, and kept.
    endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(1));
    endpoint().answer("storeFileStart", UploadRoutes::storeFileStartDone(7));
    pickAndUpload("holiday_trim.mp4");
    drive([&] { return entry() != nullptr; });
    EXPECT_EQ(entry()->name(), "holiday_trim.mp4");
    drive([&] { return shareBatchEnds > 0; });
    EXPECT_TRUE(trimmed.empty());
    EXPECT_TRUE(std::filesystem::exists(library / "holiday_trim.mp4"));

    // In the trim folder, but without "trim" in the name: kept too.
    const auto folder = storage.path() / "trimFolder";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(library / "clip.mp4", folder / "clip.mp4");
    endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(1));
    share->uploadFile(platform::files::File((folder / "clip.mp4").string()));
    drive([&] { return shareBatchEnds > 1; });
    EXPECT_EQ(state.uploads().size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(folder / "clip.mp4"));
}

// When the upload notifications come while sharing is on.
class NotificationTiming : public MobileUploads {
protected:
    void SetUp() override
    {
        MobileUploads::SetUp();
        if (!service)
            GTEST_SKIP() << "no session bus (run inside scripts/with-keyring.sh)";
    }
};

TEST_F(NotificationTiming, ShareWithoutPublishIsAnnouncedOnceAtTheShare)
{
    scriptStoredShare();
    platform::files::File file(makeFile("clip.mp4", 300));
    share->uploadFile(file);
    follow();
    drive([&] { return status() == cap("Shared"); });
    EXPECT_EQ(bodies(1), std::vector<std::string>{uploadedBody("clip.mp4", "shared")});
    clock.advance(6000);
    EXPECT_EQ(bodies().size(), 1u);
}

TEST_F(NotificationTiming, AbandonedPublishIsAnnouncedWhenTheUserLeavesOrAtTheShare)
{
    // Left after the share answered: announced at the moment of leaving.
    scriptStoredShare();
    platform::files::File first(makeFile("first.mp4", 300));
    auto token = publish(first, false);
    share->uploadFile(first);
    follow();
    drive([&] { return status() == cap("Shared"); });
    EXPECT_TRUE(bodies().empty());
    token->active = false;
    share->clearPublish(token);
    EXPECT_EQ(bodies(1), std::vector<std::string>{uploadedBody("first.mp4", "shared")});

    // Left before the share answered: announced at the share's answer.
    scriptStoredShare();
    platform::files::File second(makeFile("second.mp4", 300));
    auto early = publish(second, false);
    early->active = false;
    share->clearPublish(early);
    EXPECT_EQ(bodies().size(), 1u);
    share->uploadFile(second);
    drive([&] { return progress->list->items.size() == 2 && progress->list->items[1]->status() == cap("Shared"); });
    EXPECT_EQ(bodies(2), (std::vector<std::string>{uploadedBody("first.mp4", "shared"), uploadedBody("second.mp4", "shared")}));
}

TEST_F(NotificationTiming, PublishedExportIsAnnouncedInsteadOfTheUpload)
{
    scriptStoredShare();
    endpoint().enqueue("getContentItemObjectData",
        AmfAnswer::result(managertest::itemMap(7, "clip.mp4", "content_video_h264")));
    endpoint().enqueue("enqueueMovieExportJob", AmfAnswer::result(Variant("<r><exportEnqueued>job-1</exportEnqueued></r>")));
    platform::files::File file(makeFile("clip.mp4", 300));
    auto token = publish(file, true);
    share->uploadFile(file);
    follow();
    drive([&] { return token->exportToken->id() == "job-1"; });
    EXPECT_TRUE(bodies().empty());  // shared, but a publish follows

    setExportStatus("<exports><export><jobId>job-1</jobId><percentDone>100</percentDone><status>COMPLETED</status>"
                    "<youtubeURL>https://youtu.be/abc</youtubeURL><vimeoURL>https://vimeo.com/1</vimeoURL></export></exports>");
    clock.advance(5000);
    drive([&] { return status() == cap("Published"); });
    ASSERT_EQ(bodies(1).size(), 1u);
    EXPECT_EQ(bodies().size(), 1u);
    EXPECT_EQ(service->shown()[0].summary, "YouTube export completed");
    EXPECT_EQ(service->shown()[0].body, "Click to view it on YouTube");
}

}  // namespace
