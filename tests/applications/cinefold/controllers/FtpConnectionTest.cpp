#include "applications/cinefold/controllers/SocialConnectionFixture.h"

#include "applications/cms/commands/Commands.h"
#include "applications/cms/components/AddFtpConnectionForm.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/codecs/Base64.h"
#include "platform/codecs/JSON.h"
#include "platform/ui/TextInput.h"

#include <gtest/gtest.h>

namespace {

using applications::cinefold::controllers::SocialConnectionManager;
using applications::cms::commands::Commands;
using applications::cms::components::AddFtpConnectionForm;
using platform::codecs::Base64;
using platform::core::Variant;

std::string decode(const std::string& text)
{
    auto bytes = Base64::decode(text).value();
    return std::string(bytes.begin(), bytes.end());
}

class FtpConnectionTest : public socialtest::SocialConnectionFixture<SocialConnectionManager> {
protected:
    void SetUp() override
    {
        SocialConnectionFixture::SetUp();
        workspace->setFtpAvailable(true);
        workspace->addEventListener(SocialConnectionManager::FTP_REFRESHED, [this](platform::core::Event&) {
            ++ftpRefreshed;
            ftpLoadedAtRefresh = workspace->ftp()->updated();
        });
    }

    int ftpRefreshed = 0;
    bool ftpLoadedAtRefresh = false;
};

TEST_F(FtpConnectionTest, TheEnteredDestinationIsRegisteredTwiceEncodedAndThenRefreshed)
{
    endpoint().answer("registerFTPConnectionInformation", test::AmfAnswer::result(true));
    endpoint().answer("getSocialDelegationUserInfo", linkAnswer(true));
    execute(Commands::EDIT_FTP_CONNECTION);
    auto form = std::dynamic_pointer_cast<AddFtpConnectionForm>(manager->currentForm());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->title(), foundation::kernel::captions::CaptionManager::getCaption("EditFtpConnection"));
    EXPECT_EQ(form->width(), 400);
    EXPECT_EQ(form->height(), 300);

    // Long enough that both passes break their lines.
    const std::string password = "s3cret-Pa55word";
    form->hostNameField()->setText("ftp.example.com");
    form->usernameField()->setText("uploader-account-with-a-long-name");
    form->passwordField()->setText(password);
    form->confirmedPasswordField()->setText(password);
    form->destinationField()->setText("/incoming/videos/from/the/mobile/application");
    form->ok()(form->value());
    EXPECT_EQ(manager->currentForm(), nullptr);

    runUntil([&] { return ftpRefreshed == 1; });
    auto sent = callsOf("registerFTPConnectionInformation");
    ASSERT_EQ(sent.size(), 1u);
    const std::string data = sent[0].arguments.asArray().at(0).toString();
    const std::string json = R"({"host":"ftp.example.com","username":"uploader-account-with-a-long-name",)"
                             R"("password":"s3cret-Pa55word","destinationdirectory":"/incoming/videos/from/the/mobile/application"})";
    EXPECT_EQ(decode(decode(data)), json);
    // Each pass breaks its output into lines of 76 characters.
    const std::string once = Base64::encodeText(json, Base64::TextBytes::LOW_EIGHT_BITS, 76);
    ASSERT_NE(once.find('\n'), std::string::npos);
    EXPECT_EQ(once.find('\n'), 76u);
    EXPECT_EQ(data, Base64::encodeText(once, Base64::TextBytes::LOW_EIGHT_BITS, 76));
    EXPECT_EQ(data.find('\n'), 76u);
    EXPECT_EQ(SocialConnectionManager::encodeFtpData(form->value()), data);

    // After the server's confirmation the FTP record is reloaded, then "exportToFtp" runs.
    EXPECT_EQ(reads(), std::vector<std::string>{"FTP"});
    EXPECT_TRUE(ftpLoadedAtRefresh);
    EXPECT_TRUE(workspace->ftp()->active());
    EXPECT_FALSE(log->containing("{UNREGISTERED_COMMAND_exportToFtp}").empty());

    // The password reaches no log line, in the clear or encoded.
    for (const std::string& secret : {password, data, once, data.substr(0, 40), once.substr(0, 40)})
        EXPECT_TRUE(log->containing(secret).empty()) << secret;
}

TEST_F(FtpConnectionTest, TheRefreshEndsWithTheAnswerToItsOwnCallOnly)
{
    // The FTP answer comes late; another link's answer arrives first.
    endpoint().enqueue("getSocialDelegationUserInfo", linkAnswer(true).after(300));
    endpoint().enqueue("getSocialDelegationUserInfo", linkAnswer(true));
    execute(Commands::FTP_REFRESH);
    waitForCalls(1);
    projectManager->updateSocialConnection(user(), workspace->youtube(), false);
    runUntil([&] { return workspace->youtube()->active(); });
    EXPECT_EQ(ftpRefreshed, 0);
    runUntil([&] { return ftpRefreshed == 1; });
    EXPECT_TRUE(ftpLoadedAtRefresh);
    EXPECT_EQ(held("FetchSocialConnection"), 0);

    // A later answer of any link announces nothing more.
    endpoint().answer("getSocialDelegationUserInfo", linkAnswer(true));
    projectManager->updateSocialConnection(user(), workspace->vimeo(), false);
    waitForAnswers();
    EXPECT_EQ(ftpRefreshed, 1);
}

TEST_F(FtpConnectionTest, RemovingRefreshesAtOnceWithoutWaiting)
{
    endpoint().answer("removeSocialDelegationUserCredentials", test::AmfAnswer::result(true).after(300));
    endpoint().answer("getSocialDelegationUserInfo", linkAnswer(true));
    execute(Commands::REMOVE_FTP_CONNECTION);
    auto removal = callsOf("removeSocialDelegationUserCredentials");
    runUntil([&] { return ftpRefreshed == 1; });
    removal = callsOf("removeSocialDelegationUserCredentials");
    ASSERT_EQ(removal.size(), 1u);
    EXPECT_EQ(removal[0].arguments.asArray().at(0).toNumber(), 5);
    EXPECT_EQ(removal[0].arguments.asArray().at(1).toString(), "FTP");
    // The refresh may report the state from before the removal.
    EXPECT_TRUE(workspace->ftp()->active());
    waitForAnswers();
}

TEST_F(FtpConnectionTest, WithoutAnFtpConnectionTheFtpCommandsReadNothing)
{
    workspace->setFtpAvailable(false);
    execute(Commands::FTP_REFRESH);
    settle(100);
    EXPECT_TRUE(reads().empty());
    EXPECT_EQ(ftpRefreshed, 0);
}

}  // namespace
