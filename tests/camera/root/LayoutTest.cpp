/*
 * Brings up the application's screens one after another, saves a picture of each and runs a layout
 * check over the stage. The whole set runs once at 160 and once at 320 dpi. Most tests start with
 * signedIn(), which fills the context by hand instead of talking to a server, then select a slot,
 * supply the data that screen shows and call check(). The themes test also loads a package from
 * disk, and the share test talks to a loopback server; both wait for the results before checking.
 */
#include "camera/root/RootFixture.h"

#include "support/layout/LayoutCheck.h"

#include "support/amf/AmfAnswer.h"
#include "support/amf/AmfEndpoint.h"
#include "support/display/InputInjector.h"
#include "support/server/LoopbackServer.h"

#include "fixtures/ThemesPackage.h"

#include "application/fileUploader/FileInfo.h"
#include "application/fileUploader/FileReferenceTicket.h"
#include "application/fileUploader/FileReferenceTicketList.h"
#include "application/fileUploader/enums/FileUploadConstants.h"
#include "applications/cms/events/FileEvent.h"
#include "applications/mobile/views/MobileFileUploadProgress.h"
#include "applications/cms/forms/ICMSFormFactory.h"
#include "applications/cms/loading/LoadingFactory.h"
#include "applications/cms/models/CMSFile.h"
#include "applications/cms/models/Folder.h"
#include "applications/cms/models/Project.h"
#include "applications/contacts/Contact.h"
#include "projects/cinefoldMobile/utils/LumacutCameraConstants.h"
#include "camera/models/CMSContext.h"
#include "camera/skins/NewProjectItemRenderer.h"
#include "camera/views/HeaderView.h"
#include "camera/views/HomeScreenView.h"
#include "camera/views/InviteView.h"
#include "camera/views/MobileMenuWithOwner.h"
#include "camera/views/ProjectList.h"
#include "camera/views/ExportOptionItemRenderer.h"
#include "camera/views/ShareView.h"
#include "camera/views/ThemesView.h"
#include "projects/cinefoldMobile/views/MobileMediaPlayer.h"
#include "projects/cinefoldMobile/views/MobileMediaPlayerController.h"
#include "kernel/content/NewContentImage.h"
#include "camera/views/UploadProgressView.h"
#include "applications/cinefold/managers/ThemesManager.h"
#include "kernel/integration/StructureImportEvent.h"
#include "foundation/application/ApplicationParameters.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/RemoteObjectFactory.h"
#include "services/rpc/models/FlexApplicationContext.h"
#include "projects/cinefoldMobile/models/ShareToken.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/core/ObservableList.h"
#include "platform/device/DesktopMediaPicker.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PictureDecoder.h"
#include "platform/net/IPictureDecoder.h"
#include "platform/runtime/Services.h"
#include "platform/files/File.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/List.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/ToggleButton.h"
#include "projects/cinefoldMobile/utils/Commands.h"
#include "projects/cinefoldMobile/utils/LumacutCameraSettings.h"
#include "projects/cinefoldMobile/views/TempViewStack.h"
#include "services/rpc/models/ContentItem.h"
#include "services/rpc/models/User.h"

#include <QImage>
#include <QString>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace roottest {
namespace {

using projects::cinefoldMobile::utils::LumacutCameraConstants;
using platform::core::Variant;

// Findings the check may make on purpose, each with its reason.
const std::map<std::string, std::string> EXCEPTIONS = {
    {"overlap: 'New project' in NewProjectItemRenderer and Button in NewProjectItemRenderer",
        "the new-project tile's add button covers the whole tile, its caption included, as one tap target"},
    {"overlap: 'Create new project' in ProjectItemRendererButton and Button in NewProjectItemRenderer",
        "the same tap target"},
    {"contrast: 'Invite' in IconButtonSkin",
        "a project of another user takes no invitations: its Invite is disabled and faded on purpose"},
    {"in ProjectItemRenderer * runs past its container's edge",
        "the project strip scrolls sideways at 320 dpi: the tile at its right edge shows in part"},
    {"'Add media' in IconButtonSkin * runs past its container's edge",
        "the same strip: the caption of the tile at its right edge shows in part"},
    {"in UploadProgressItemRenderer * runs past its container's edge",
        "the upload list scrolls: at 320 dpi the row at its lower edge shows in part"},
};

// The first object of type T under `from`, depth first.
template <class T>
std::shared_ptr<T> find(const std::shared_ptr<platform::display::DisplayObject>& from)
{
    // The starting object itself counts as a match, and a null start falls through to the null
    // result. Children are searched in index order, each one's whole subtree before the next, so
    // with several matches the lowest branch wins.
    if (auto found = std::dynamic_pointer_cast<T>(from))
        return found;
    if (auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(from))
        for (int i = 0; i < container->numChildren(); ++i)
            if (auto found = find<T>(container->getChildAt(i)))
                return found;
    return nullptr;
}

// The owner's id decides how the project is treated: signedIn() makes user 7 the current one, so a
// project of owner 9 belongs to somebody else and shows its Invite disabled.
std::shared_ptr<applications::cms::models::Project> project(const std::string& name, double ownerId)
{
    auto item = std::make_shared<services::rpc::models::ContentItem>();
    auto owner = std::make_shared<services::rpc::models::User>();
    owner->setId(ownerId);
    item->setOwner(owner);
    auto made = std::make_shared<applications::cms::models::Project>(item);
    made->setCollaborationSpaceName(name);
    return made;
}

// Every screen of the application at both densities, drawn and checked; each is saved for review.
class LayoutTest : public RootFixture, public testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        RootFixture::SetUp();
        // The parameter is the density in dpi, and check() puts the same number into the picture's
        // name.
        start(GetParam());
        header = root->headerView();
        stack = root->viewStack();
    }

    std::shared_ptr<camera::models::CMSContext> context() const
    {
        return std::dynamic_pointer_cast<camera::models::CMSContext>(root->context());
    }
    std::shared_ptr<applications::cms::forms::ICMSFormFactory> forms() const { return root->cmsFormFactory(); }
    // Three frames by default, so that a change has been laid out and drawn before anything is
    // read.
    void frames(int count = 3) { clock.advanceFrames(count); }
    // Clicks the centre of the object's bounds in stage coordinates: bounds at x 100 with a width
    // of 40 give a click at 120. The click is aimed at a point, not at the object, so the object
    // has to be on the stage and uncovered there.
    void tap(const platform::display::DisplayObject& object)
    {
        const auto bounds = object.getBounds(stage.get());
        test::InputInjector(stage).click(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        frames();
    }
    // Puts the application into the state after a sign-in without a server. The login form goes
    // first, as it would lie over every screen; then come the user, the projects folder with three
    // projects, HOME, and last the refresh event.
    void signedIn()
    {
        forms()->popupManager()->removePopup(forms()->loginForm()->formComponent());
        // Two of the projects below carry this id as their owner and the third does not, so HOME
        // shows both kinds of tile.
        context()->users()->currentUser()->setId(7);
        auto folder = std::make_shared<applications::cms::models::Folder>();
        context()->setProjectsRoot(folder);
        std::vector<Variant> files;
        for (const auto& made : {project("Holiday", 7), project("Birthday", 7), project("Team offsite in the mountains", 9)})
            files.push_back(applications::cms::models::CMSFile::toVariant(made));
        folder->setFiles(std::make_shared<platform::core::ObservableList>(std::move(files)));
        select(LumacutCameraConstants::HOME);
        // Sent only once the folder holds its files and HOME is selected, so that whoever reacts
        // to the event finds the complete list.
        context()->dispatchEvent(std::make_shared<applications::cms::events::FileEvent>(
            applications::cms::events::FileEvent::FOLDER_REFRESHED, folder));
        frames();
    }
    // Goes through the CHANGE_VIEW command instead of setting the stack's index, so whatever the
    // application does on a change of view happens here too.
    void select(int slot)
    {
        context()->commandManager()->execute(projects::cinefoldMobile::utils::Commands::CHANGE_VIEW, Variant(slot));
        frames(4);
    }
    void openMenu()
    {
        // The assertion needs a function that returns void, so this helper hands nothing back.
        tap(*header->menuButton());
        ASSERT_TRUE(header->menu()->visible());
    }
    // Draws the stage into the screenshot folder and checks it.
    void check(const std::string& screen)
    {
        // Lets changes made just before the call reach the stage, so that picture and check see
        // the same settled state.
        frames();
        // The density keeps the two runs apart: "home" is saved as "home-160" and "home-320".
        const std::string name = screen + "-" + std::to_string(GetParam());
        screenshot(name);
        std::string all;
        // Findings are joined into one text, so a single failure lists everything wrong with the
        // screen. Those matching EXCEPTIONS are accepted.
        for (const auto& finding : test::LayoutCheck::run(*stage, EXCEPTIONS))
            all += "\n  " + finding;
        EXPECT_TRUE(all.empty()) << name << ":" << all;
    }

    std::shared_ptr<camera::views::HeaderView> header;
    std::shared_ptr<projects::cinefoldMobile::views::TempViewStack> stack;
};

TEST_P(LayoutTest, SignIn)
{
    // This test leaves out signedIn(), because the login form is already up after the start.
    check("sign-in");
    forms()->loginForm()->setType("error");
    forms()->loginForm()->setDescription(Variant(
        foundation::kernel::captions::CaptionManager::getCaption("LoginWindowTryAgain")));
    check("sign-in-error");
}

TEST_P(LayoutTest, Loading)
{
    signedIn();
    // The loading box is reached through a shared factory, the same one the application uses, so
    // nothing has to be added to the stage here.
    auto& loading = applications::cms::loading::LoadingFactory::instance()->loading();
    ASSERT_TRUE(loading);
    loading->setAlpha(1);  // as a sign-in leaves it; under the login form it is faded
    loading->block(foundation::kernel::captions::CaptionManager::getCaption("Loading"));
    check("loading");
    // Balances the block() above with the same caption; the box is shared and would otherwise stay
    // blocked after this test.
    loading->unblock(foundation::kernel::captions::CaptionManager::getCaption("Loading"));
}

TEST_P(LayoutTest, HomeAndItsMenu)
{
    signedIn();
    check("home");
    // Screens are looked up by type inside the stack, so the test does not depend on how deep the
    // stack nests them.
    auto home = find<camera::views::HomeScreenView>(stack);
    ASSERT_TRUE(home);
    tap(*home->projectList()->newProjectRenderer());
    check("new-project");
    // The tap has led away from HOME, and the menu is wanted over it, so the view is changed back
    // first.
    select(LumacutCameraConstants::HOME);
    openMenu();
    check("menu-over-home");
}

TEST_P(LayoutTest, AddMedia)
{
    signedIn();
    select(LumacutCameraConstants::ADD_MEDIA);
    check("add-media");
}

TEST_P(LayoutTest, InviteTabsAndTheMenu)
{
    signedIn();
    auto contacts = std::make_shared<camera::models::ContactList>();
    contacts->push_back(std::make_shared<applications::contacts::Contact>("1", "Ann Archer", "ann@sandbox.invalid", ""));
    contacts->push_back(std::make_shared<applications::contacts::Contact>("2", "Bob Baker", "bob@sandbox.invalid", ""));
    select(LumacutCameraConstants::INVITE);
    // The contacts arrive after the screen is already selected, so it has to pick them up from the
    // change in the context.
    context()->setLocalContacts(contacts);
    auto invite = find<camera::views::InviteView>(stack);
    ASSERT_TRUE(invite);
    check("invite-contacts");
    // The contacts tab, index 0, is the one showing at first; 1 is e-mail and 2 is users.
    tap(*invite->tabBar()->buttonAt(1));
    check("invite-email");
    tap(*invite->tabBar()->buttonAt(2));
    check("invite-users");
    openMenu();
    check("menu-over-invite");
}

TEST_P(LayoutTest, ConfirmationAndNotification)
{
    signedIn();
    auto confirmation = forms()->confirmationForm();
    confirmation->setMessage("You're about to send an email invitation to ann@sandbox.invalid. Are you sure you want to proceed?");
    forms()->popupManager()->addPopup(confirmation->formComponent(), root, true);
    check("confirmation");
    // Taken down before the notification goes up, so that each picture shows one form only.
    forms()->popupManager()->removePopup(confirmation->formComponent());
    auto notice = forms()->notificationForm();
    notice->setMessage(foundation::kernel::captions::CaptionManager::getCaption("InvitationSent", {}, {"ann@sandbox.invalid"}));
    forms()->popupManager()->addPopup(notice->formComponent(), root, true);
    check("notification");
    forms()->popupManager()->removePopup(notice->formComponent());
}

// One row in each state the upload list shows.
TEST_P(LayoutTest, UploadList)
{
    signedIn();
    context()->setCurrentProject(project("Holiday", 7));
    select(LumacutCameraConstants::UPLOAD);
    auto screen = find<camera::views::UploadProgressView>(stack);
    ASSERT_TRUE(screen);
    using application::fileUploader::enums::FileUploadConstants;
    using foundation::kernel::captions::CaptionManager;
    // The list is put together by hand and given straight to the view. No upload runs, so the rows
    // keep exactly the state set here.
    auto queue = std::make_shared<application::fileUploader::FileReferenceTicketList>();
    // The uploaded value goes to setUploadProgress(), from 0 for a queued file to 100 for one
    // fully sent.
    struct Row {
        std::string name, status;
        double uploaded;
        bool cancelable;
    };
    // A full progress does not mean finished: the row being uploaded is at 100 and still
    // cancelable, while the stored, shared and published ones are not. The failed row stops at 40
    // and can still be cancelled. The long first name tests how a row fits its text.
    const Row rows[] = {
        {"beach-walk-in-the-evening-light.mp4", FileUploadConstants::CAPTION_QUEUED, 0, true},
        {"dunes.jpg", FileUploadConstants::CAPTION_UPLOADING_FILE, 100, true},
        {"harbour.mp4", FileUploadConstants::CAPTION_STORING, 100, false},
        {"lighthouse.jpg", CaptionManager::getCaption("Shared"), 100, false},
        {"sunset.jpg", CaptionManager::getCaption("Published"), 100, false},
        {"broken.mp4", FileUploadConstants::IO_ERROR, 40, true},
    };
    for (const auto& row : rows) {
        // The size is 12,582,912 bytes; the label that the row shows is set separately and is not
        // worked out from it here.
        auto info = std::make_shared<application::fileUploader::FileInfo>(row.name, 12 * 1024 * 1024);
        info->setSizeLabel("12 MB");
        auto ticket = std::make_shared<application::fileUploader::FileReferenceTicket>(info);
        ticket->setName(row.name);
        ticket->setUploadProgress(row.uploaded);
        ticket->setIsCancelable(row.cancelable);
        ticket->setStatus(row.status);
        queue->items.push_back(ticket);
    }
    // Handed over only when it is complete, so the view sees all six rows at once.
    screen->uploadProgress()->setUploadList(queue);
    check("upload-list");
}

// The desktop's device-library picker over ADD_MEDIA, with the application's actions.
TEST_P(LayoutTest, Picker)
{
    signedIn();
    select(LumacutCameraConstants::ADD_MEDIA);
    // The process id in the name keeps test runs that go on side by side out of each other's
    // folder.
    const auto folder = std::filesystem::temp_directory_path() / ("layout_picker_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::vector<platform::files::File> files;
    for (const char* name : {"beach.png", "harbour-at-night-with-the-boats-coming-in.png"}) {
        // Real picture files are written, so the picker has something to load; the second name is
        // long enough to strain its caption.
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(0xFF2A6FB0);
        ASSERT_TRUE(picture.save(QString::fromStdString((folder / name).string())));
        files.emplace_back((folder / name).string());
    }
    // The callback stays empty because no action is tapped; only the look of the picker matters
    // here.
    auto picker = std::make_shared<platform::device::DesktopMediaPicker>(
        std::vector<platform::device::DesktopMediaPicker::Action>{
            {"upload", "Upload to 'Holiday'"}, {"share", "Style & share"}, {"cancel", "Cancel"}},
        files, [](const std::string&, const platform::files::File&) {});
    platform::ui::PopUpManager::instance().addPopUp(picker, nullptr, true);
    // The picker is given the full size of the stage by hand, since it is added without a parent
    // to take a size from.
    picker->setWidth(stage->stageWidth());
    picker->setHeight(stage->stageHeight());
    check("picker");
    // The pop-up manager is shared by the whole process, so a picker left in it would lie over
    // later screens.
    platform::ui::PopUpManager::instance().removePopUp(picker);
    std::filesystem::remove_all(folder);
}

// THEMES over a picture on its way to a share, with a themes package of three groups loaded from a file,
// as the application loads the one it keeps.
TEST_P(LayoutTest, Themes)
{
    // The decoder has to be in place before the picture is loaded further down, and this object
    // holds it there until the test ends.
    platform::runtime::Services::Scoped<platform::net::IPictureDecoder> decoder{
        std::make_shared<platform::display::PictureDecoder>()};
    signedIn();
    using P = fixtures::ThemesPackage;
    P package;
    package.setGroups({
        P::node("Sunny", {P::node("101", {P::colour("20;10;-30")}), P::node("102", {P::colour("10;5;-10")})}),
        P::node("Frame", {P::node("201", {P::colour("-10;0;20")})}),
        P::node("Blue", {P::node("301", {P::colour("-20;0;30")})}),
    });
    const auto folder = std::filesystem::temp_directory_path() / ("layout_themes_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto zip = folder / "themes.zip";
    {
        const std::string bytes = package.zip();
        // The stream is a temporary and closes at the end of the statement, so the package is
        // completely on disk before the loader opens it.
        std::ofstream(zip, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    auto& themes = applications::cinefold::managers::ThemesManager::getInstance();
    std::string imported;
    // Registered before the load begins, so that the event cannot be missed. The stored event type
    // doubles as the flag: empty means the import is not done.
    auto done = themes.addEventListener(kernel::integration::StructureImportEvent::IMPORT_DONE,
        [&imported](platform::core::Event& e) { imported = e.type(); });
    // The catalogue's own loader: the application's cache folder is not the test's to fill.
    themes.ThemesManager::loadThemesClipart("file://" + zip.string());
    ASSERT_TRUE(clock.runUntil([&imported] { return !imported.empty(); }, 10000));
    // The manager outlives this test and the listener refers to a local variable, so the listener
    // has to go before that variable does.
    themes.removeEventListener(kernel::integration::StructureImportEvent::IMPORT_DONE, done);

    QImage picture(640, 360, QImage::Format_RGB32);
    picture.fill(0xFF7A9CC6);
    const auto path = folder / "beach.png";
    ASSERT_TRUE(picture.save(QString::fromStdString(path.string())));
    // Share, snapshot and preview are all set before THEMES is selected, so the screen finds its
    // picture when it opens.
    context()->setCurrentShare(std::make_shared<projects::cinefoldMobile::models::ShareToken>());
    context()->setSnapshot(Variant("file://" + path.string()));
    context()->commandManager()->execute(projects::cinefoldMobile::utils::Commands::UPDATE_CURRENT_PREVIEW_MODEL,
        Variant::native(std::make_shared<platform::files::File>(path.string())));
    select(LumacutCameraConstants::THEMES);
    auto screen = find<camera::views::ThemesView>(stack);
    ASSERT_TRUE(screen);
    // The cast is to a reference, so a controller of another class throws instead of giving null.
    auto& player = dynamic_cast<projects::cinefoldMobile::views::MobileMediaPlayerController&>(*screen->player()->controller());
    // The preview image may not exist yet, so null counts as "not ready" and the wait goes on
    // until the picture is initialised or the limit is reached.
    EXPECT_TRUE(clock.runUntil([&player] {
        auto image = player.previewImage();
        return image && image->isInitialized();
    }, 10000));
    // The package has three groups, Sunny, Frame and Blue, and the list holds one entry more than
    // that.
    ASSERT_EQ(screen->themesList()->dataProvider()->length(), 4);
    // The loaded picture fills the player's picture area, whatever size that had when the load began.
    frames();
    auto surface = screen->player()->mediaContainer();
    ASSERT_TRUE(surface);
    const auto area = surface->correctBounds();
    // Measured in the surface's own coordinates, so that it can be compared with the area
    // directly, at either density.
    const auto shown = player.previewImage()->getBounds(dynamic_cast<platform::display::DisplayObject*>(surface.get()));
    // Without this an area of zero and a picture of zero width would agree and the comparison
    // would pass.
    EXPECT_GT(area.width, 0);
    EXPECT_NEAR(shown.width, area.width, 1);
    EXPECT_NEAR(shown.height, area.height, 1);
    check("themes");
    std::filesystem::remove_all(folder);
}

// SHARE with a signed-in session on the loopback content server, which answers the link states the
// screen asks for as it opens: YouTube and Facebook linked, Vimeo and Twitter not.
TEST_P(LayoutTest, Share)
{
    // Server and endpoint are static: the first density creates them and the second uses them
    // again, so both the connection mode and the recorded calls have to be set afresh on each run.
    static test::LoopbackServer server;
    static test::AmfEndpoint endpoint(server);
    server.setConnectionMode(test::LoopbackServer::ConnectionMode::Accept);
    // The wait below counts recorded calls up to exactly four, so calls from the previous density
    // must not be left over.
    endpoint.reset();
    auto& parameters = foundation::application::ApplicationParameters::getInstance();
    // The channel's id and address have to be known before init() is called on the connection.
    parameters.set(services::rpc::RemoteObjectFactory::AMF_CHANNEL_ID, "layout-amf");
    parameters.set(services::rpc::RemoteObjectFactory::AMF_CHANNEL_URL, endpoint.url());
    endpoint.answer("keepAlive", test::AmfAnswer::result(nullptr));
    // The screen asks for Facebook, Twitter, YouTube and Vimeo, in that order.
    for (bool linked : {true, false, true, false})
        endpoint.enqueue("getSocialDelegationUserInfo", test::AmfAnswer::result(linked
            ? Variant::object({{"accessToken", "tok"}, {"hasExpired", 0}}) : Variant::object({{"hasExpired", 0}})));
    auto& connection = services::rpc::RPCConnection::getInstance();
    connection.init();
    // The user id is the same 7 that signedIn() gives the current user, so session and context
    // agree on who is signed in.
    connection.setApplicationContext(std::make_shared<services::rpc::models::FlexApplicationContext>(
        Variant::object({{"userId", 7.0}, {"userName", "demo"}, {"userRootFolderId", 77.0}})));
    signedIn();

    auto share = std::make_shared<projects::cinefoldMobile::models::ShareToken>();
    share->name = "Beach";
    context()->setCurrentShare(share);
    // The snapshot is a bitmap here, where the themes test gives an address; the context accepts
    // both in a Variant.
    context()->setSnapshot(Variant::native(platform::display::BitmapData::create(640, 360, false, 0x7A9CC6)));
    select(LumacutCameraConstants::SHARE);
    auto screen = find<camera::views::ShareView>(stack);
    ASSERT_TRUE(screen);
    // Every link's state has arrived and nothing blocks the screen.
    auto& loading = applications::cms::loading::LoadingFactory::instance()->loading();
    ASSERT_TRUE(loading);
    // Both conditions are needed. The semaphore is also zero before the first request goes out,
    // and four recorded requests do not mean that their answers have been handled. Other calls,
    // such as keepAlive, are not counted.
    ASSERT_TRUE(clock.runUntil([&loading] {
        std::size_t asked = 0;
        for (const auto& call : endpoint.calls())
            asked += call.operation == "getSocialDelegationUserInfo";
        return asked == 4 && loading->semaphore() == 0;
    }, 10000));
    frames();
    for (auto index : {camera::views::ShareView::YOUTUBE, camera::views::ShareView::VIMEO,
             camera::views::ShareView::FACEBOOK, camera::views::ShareView::TWITTER})
        EXPECT_FALSE(screen->row(index)->spinner()) << "the state of link " << index << " is still awaited";
    EXPECT_FALSE(loading->isShown()) << "a \"Loading\" box stayed over SHARE";
    // A form without a parent is not on display.
    EXPECT_FALSE(forms()->loginForm()->formComponent()->parent()) << "the sign-in form came up over SHARE";
    check("share");

    // The connection closes first, while its channel settings still exist and the server still
    // accepts; then the settings go and the server turns to refusing.
    connection.disconnect();
    parameters.remove(services::rpc::RemoteObjectFactory::AMF_CHANNEL_ID);
    parameters.remove(services::rpc::RemoteObjectFactory::AMF_CHANNEL_URL);
    server.setConnectionMode(test::LoopbackServer::ConnectionMode::Refuse);
    // The condition is never true, so this runs for its whole time and lets work left over from
    // the disconnect finish inside this test.
    clock.runUntil([] { return false; }, 20);
}

// Each test appears twice, with endings such as "dpi160" and "dpi320" in place of a plain index.
INSTANTIATE_TEST_SUITE_P(Densities, LayoutTest, testing::Values(160, 320),
    [](const testing::TestParamInfo<int>& info) { return "dpi" + std::to_string(info.param); });

}  // namespace
}  // namespace roottest
