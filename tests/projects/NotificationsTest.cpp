/*
 * Checks which notices the manager sends for uploads and exports, and what selecting a notice
 * does. The tests build entries and tokens by hand, pass them to the manager's singleton and run
 * the manual clock until the fake service on the session bus has recorded the expected number of
 * calls. A recording URL opener stands in for the real one, so an address that would be opened
 * ends up in a list. The singleton is reset around each test, because one of them needs it to
 * start with no service on the bus.
 */
#include "application/fileUploader/FileInfo.h"
#include "applications/cinefold/controllers/ExportToken.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "support/notifications/FakeNotificationService.h"
#include "platform/device/Notifications.h"
#include "platform/device/URLOpener.h"
#include "platform/logging/ILogTarget.h"
#include "platform/logging/LogEvent.h"
#include "platform/runtime/Services.h"
#include "projects/cinefoldMobile/managers/Notifications.h"
#include "projects/cinefoldMobile/uploader/ShareFileReferenceTicket.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

namespace {

// Keeps the formatted text of each log event, so that a test can search for a line by a part of
// it.
class LogLines : public platform::logging::ILogTarget {
public:
    std::vector<std::string> messages;
    void logEvent(const platform::logging::LogEvent& event) override { messages.push_back(event.formattedMessage()); }
    bool has(const std::string& part) const
    {
        for (const auto& message : messages)
            if (message.find(part) != std::string::npos)
                return true;
        return false;
    }
};

using applications::cinefold::controllers::ExportToken;
using projects::cinefoldMobile::managers::Notifications;

class NotificationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!test::hasSessionBus())
            GTEST_SKIP() << "no session bus (run inside scripts/with-keyring.sh)";
        // The singleton must not carry its manager over from an earlier test: two tests need one
        // that talks to their own fake service, and the last expects manager() to be null.
        Notifications::resetForTests();
    }
    // GoogleTest runs this after a skip in SetUp too, so the reset has to work without a session
    // bus.
    void TearDown() override { Notifications::resetForTests(); }

    static application::fileUploader::FileReferenceTicketPtr plainEntry(const std::string& name)
    {
        auto entry = std::make_shared<application::fileUploader::FileReferenceTicket>(
            std::make_shared<application::fileUploader::FileInfo>(name, 10));
        entry->setName(name);
        return entry;
    }
    // Differs from plainEntry in the types of the ticket and its file info. That is what turns
    // "uploaded" into "shared" in the upload text.
    static application::fileUploader::FileReferenceTicketPtr shareEntry(const std::string& name)
    {
        auto entry = std::make_shared<projects::cinefoldMobile::uploader::ShareFileReferenceTicket>(
            std::make_shared<projects::cinefoldMobile::uploader::ShareFileInfo>(name, 10));
        entry->setName(name);
        return entry;
    }

    test::ManualClock clock;
    std::shared_ptr<platform::device::RecordingURLOpener> opener = std::make_shared<platform::device::RecordingURLOpener>();
    // Declared after opener because members are initialised in order of declaration, and the scope
    // takes the pointer that opener already holds.
    platform::runtime::Services::Scoped<platform::device::URLOpener> openerScope{opener};
};

TEST_F(NotificationsTest, UploadAndExportTextsReachTheService)
{
    test::FakeNotificationService service;
    ASSERT_TRUE(service.registered());
    auto& notifications = Notifications::instance();
    ASSERT_TRUE(notifications.manager());

    notifications.notifyUpload(plainEntry("a.mp4"));
    notifications.notifyUpload(shareEntry("b.mp4"));
    ExportToken plain("movie", 1);
    notifications.notifyExport(shareEntry("c.mp4"), plain);
    // With both addresses set the YouTube one wins, so one export still gives one notice.
    ExportToken both("movie", 1);
    both.setYoutubeURL("https://youtu.be/x");
    both.setVimeoURL("https://vimeo.com/1");
    notifications.notifyExport(shareEntry("d.mp4"), both);
    // A YouTube address of spaces counts as none, so this export is announced as a Vimeo one.
    ExportToken blankYoutube("movie", 1);
    blankYoutube.setYoutubeURL("   ");
    blankYoutube.setVimeoURL("https://vimeo.com/2");
    notifications.notifyExport(shareEntry("e.mp4"), blankYoutube);
    // The calls travel over the bus and arrive later. The assertion also stops the test before
    // shown[4] is read from a shorter list.
    ASSERT_TRUE(clock.runUntil([&] { return service.shown().size() == 5; }));

    const auto& shown = service.shown();
    EXPECT_EQ(shown[0].summary, "Lumacut upload completed");
    EXPECT_EQ(shown[0].tickerText, "Lumacut upload completed");
    EXPECT_EQ(shown[0].body, "'a.mp4' was succesfully uploaded to your Lumacut account.");
    EXPECT_EQ(shown[1].body, "'b.mp4' was succesfully shared to your Lumacut account.");
    EXPECT_EQ(shown[2].summary, "Lumacut export completed");
    EXPECT_EQ(shown[2].body, "'c.mp4' was succesfully exported to your Lumacut account.");
    EXPECT_EQ(shown[3].summary, "YouTube export completed");
    EXPECT_EQ(shown[3].body, "Click to view it on YouTube");
    EXPECT_EQ(shown[4].summary, "Vimeo export completed");
    EXPECT_EQ(shown[4].body, "Click to view it on Vimeo");
    EXPECT_EQ(shown[0].icon, "text-x-generic");
    ASSERT_FALSE(shown[0].actions.empty());
    EXPECT_EQ(shown[0].actions[0], "default");

    // Selecting the YouTube one opens its address and removes it; an upload one is only removed.
    service.invokeAction(shown[3].id);
    ASSERT_TRUE(clock.runUntil([&] { return !service.closeRequests().empty(); }));
    EXPECT_EQ(service.closeRequests().back(), shown[3].id);
    EXPECT_EQ(opener->opened, (std::vector<std::string>{"https://youtu.be/x"}));
    service.invokeAction(shown[0].id);
    ASSERT_TRUE(clock.runUntil([&] { return service.closeRequests().size() == 2; }));
    EXPECT_EQ(service.closeRequests().back(), shown[0].id);
    // Still the one address from the YouTube notice: selecting the upload notice added nothing.
    EXPECT_EQ(opener->opened.size(), 1u);
}

TEST_F(NotificationsTest, OnlyWebAddressesAreOpened)
{
    test::FakeNotificationService service;
    ASSERT_TRUE(service.registered());
    ExportToken token("movie", 1);
    // The notice is shown and closed like any other, but its address has neither the http nor the
    // https scheme, so the opener is not called.
    token.setYoutubeURL("file:///etc/passwd");
    Notifications::instance().notifyExport(shareEntry("x.mp4"), token);
    ASSERT_TRUE(clock.runUntil([&] { return service.shown().size() == 1; }));
    service.invokeAction(service.shown()[0].id);
    ASSERT_TRUE(clock.runUntil([&] { return service.closeRequests().size() == 1; }));
    EXPECT_TRUE(opener->opened.empty());

    for (const auto& [url, web] : std::vector<std::pair<std::string, bool>>{{"https://vimeo.com/1", true},
             {"http://example.com/a?b=c", true}, {"javascript:alert(1)", false}, {"ftp://host/x", false},
             {"https://", false}, {"mailto:a@b", false}})
        EXPECT_EQ(platform::device::URLOpener::isWebAddress(url), web) << url;
}

TEST_F(NotificationsTest, WithoutAServiceTheNoSupportLineAppearsAndNotifyDoesNothing)
{
    auto log = std::make_shared<LogLines>();
    // The logger is shared by the whole process, so the target is taken off again at the end. The
    // checks in between are EXPECT ones, which let the test run on to that line when they fail.
    foundation::utils::logging::CustomLogger::getInstance().addTarget(log);
    EXPECT_THROW(platform::device::NotificationManager::create(), platform::device::ArgumentError);
    auto& notifications = Notifications::instance();
    EXPECT_FALSE(notifications.manager());
    EXPECT_NO_THROW(notifications.notifyUpload(plainEntry("a.mp4")));
    EXPECT_TRUE(log->has("The notification native extension has no support for this platform."));
    foundation::utils::logging::CustomLogger::getInstance().removeTarget(log);
}

}  // namespace
