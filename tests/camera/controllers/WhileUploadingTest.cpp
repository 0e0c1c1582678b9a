/*
 * Checks that leaving the application while a file is still uploading asks for confirmation first,
 * both for sign-out and for exit. The fixture sends the upload to a loopback server scripted so
 * that storing never completes, which keeps the upload manager busy until something cancels it. A
 * small caption source provides fixed texts, so the tests can compare the question word for word.
 * Each test runs a command, reads the confirmation form, taps one of its buttons and then looks at
 * what happened.
 */
#include "camera/controllers/ControllerFixture.h"

#include "application/fileUploader/enums/FileUploadServer.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/kernel/captions/IResourceManager.h"
#include "platform/files/TempFolder.h"
#include "platform/logging/LogEvent.h"
#include "platform/ui/Button.h"
#include "projects/cinefoldMobile/controllers/UploadController.h"
#include "support/upload/UploadRoutes.h"
#include "support/upload/UploadServerState.h"

#include <fstream>

namespace controllertest {
namespace {

using foundation::kernel::captions::CaptionManager;

// One bundle of the three captions the question is made of.
class Captions : public foundation::kernel::captions::IResourceManager {
public:
    // Only the key and the parameters count. An unknown key gives nullopt; a known one has its
    // placeholders filled, so "ExitWarning" with the parameter "exit" becomes "Uploads are still
    // running. exit anyway?".
    std::optional<std::string> getString(const std::string&, const std::string& key,
        const std::vector<Variant>& parameters, const std::string&) override
    {
        static const std::map<std::string, std::string> texts = {
            {"ExitWarning", "Uploads are still running. {0} anyway?"}, {"SignOut", "Sign Out"}, {"Exit", "Exit"}};
        auto found = texts.find(key);
        if (found == texts.end())
            return std::nullopt;
        return platform::logging::fillPlaceholders(found->second, parameters);
    }
    void setLocaleChain(std::vector<std::string>) override {}
};

// A batch whose file is uploaded but never reported stored, so the queue stays busy.
class WhileUploadingTest : public ControllerFixture {
protected:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        CaptionManager::setResourceManager(std::make_shared<Captions>());
        CaptionManager::setResourceBundleNames({"Main"});
        application::fileUploader::enums::FileUploadServer::UPLOAD_SERVER = routes.baseUrl();
        // A GET of /login is what the tests count as a logout reaching the server.
        server().handle("GET", "/login", [this](const test::Request&) {
            ++logouts;
            return test::Response();
        });
        signIn(Variant::list({projectMap(56, "holiday")}));

        endpoint().enqueue("getFileUploadTickets", routes.ticketsAnswer(1));
        // Both the start of storing and each later status query answer "pending", so isUploading()
        // stays true for as long as a test needs it.
        endpoint().answer("storeFileStart", test::UploadRoutes::storeFileStartPending());
        endpoint().answer("getStoreFileStatusForEC2", AmfAnswer::result("<pending/>"));
        const std::string path = folder / "clip.mp4";
        std::ofstream(path, std::ios::binary) << std::string(300, 'v');
        controller->uploadController()->upload(platform::files::File(path));
        // Each round waits briefly for the upload to start and, failing that, moves the clock on
        // by 100 so that timers come due. The 400 rounds are a limit: the assertion below then
        // fails instead of the test hanging.
        for (int i = 0; i < 400 && !controller->uploadController()->fileUploadManager()->isUploading(); ++i)
            if (!clock.runUntil([&] { return controller->uploadController()->fileUploadManager()->isUploading(); }, 20))
                clock.advance(100);
        ASSERT_TRUE(controller->uploadController()->fileUploadManager()->isUploading());
        EXPECT_TRUE(appContext->isUploading());
    }
    void TearDown() override
    {
        // The caption source and the upload address are static and outlive the test, so they are
        // put back here.
        CaptionManager::setResourceManager(nullptr);
        CaptionManager::setResourceBundleNames({});
        application::fileUploader::enums::FileUploadServer::UPLOAD_SERVER.clear();
        ControllerFixture::TearDown();
    }
    std::string question() const { return mobileRoot->forms->confirmation->messageText()->text(); }

    filetest::TempFolder folder;
    filetest::TempFolder serverFolder;
    // Declaration order matters: state needs the path of serverFolder and routes needs state, and
    // members are constructed from top to bottom.
    test::UploadServerState state{serverFolder.path().string()};
    test::UploadRoutes routes{server(), state};
    std::atomic<int> logouts{0};
};

TEST_F(WhileUploadingTest, SignOutAsksFirstAndCancelKeepsEverything)
{
    execute(Commands::SIGN_OUT);
    ASSERT_TRUE(confirmationShown());
    // The caption reads "Sign Out", but the question must carry it in lower case.
    EXPECT_EQ(question(), "Uploads are still running. sign out anyway?");
    click(*mobileRoot->forms->confirmation->cancelButton());
    EXPECT_FALSE(confirmationShown());
    // Leaves time for a logout request to arrive; without the wait a count of zero would prove
    // little.
    settle(100);
    EXPECT_EQ(logouts.load(), 0);
    EXPECT_TRUE(controller->uploadController()->fileUploadManager()->isUploading());

    execute(Commands::SIGN_OUT);
    click(*mobileRoot->forms->confirmation->okButton());
    EXPECT_FALSE(confirmationShown());
    // Sign-out does not finish within the tap, so the counts below are read only after "signOut"
    // has been seen.
    runUntil([&] { return std::count(seen.begin(), seen.end(), "signOut") > 0; });
    EXPECT_EQ(logouts.load(), 1);
    EXPECT_FALSE(controller->uploadController()->fileUploadManager()->isUploading()) << "the uploads were cancelled";
}

TEST_F(WhileUploadingTest, ExitAsksWithItsOwnWordAndLeavesOnOk)
{
    execute(Commands::EXIT);
    ASSERT_TRUE(confirmationShown());
    EXPECT_EQ(question(), "Uploads are still running. exit anyway?");
    EXPECT_EQ(mobileRoot->mobile->exits, 0);
    click(*mobileRoot->forms->confirmation->okButton());
    EXPECT_EQ(mobileRoot->mobile->exits, 1);
    EXPECT_FALSE(confirmationShown());
}

}  // namespace
}  // namespace controllertest
