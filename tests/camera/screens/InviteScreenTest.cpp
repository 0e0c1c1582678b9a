/*
 * Drives the invite screen through taps and typed text, then checks the commands it sends, its
 * notices, its list rows and some rendered pixels. The fixture registers recording commands on the
 * context, so what the screen asks for lands as text in one vector, which a test drains before the
 * step it wants to observe. The contacts refresh also does real work: it reads a JSON file through
 * the contacts manager and puts the result into the context. Captions, file and commands have to
 * be in place before the screen is added, because showing it asks for the contacts at once.
 */
#include "camera/screens/ScreensFixture.h"

#include "applications/cms/contacts/UserSearchToken.h"
#include "applications/mobile/managers/MobileContactsManager.h"
#include "projects/cinefoldMobile/utils/LumacutCameraConstants.h"
#include "camera/factories/CameraViewFactory.h"
#include "camera/models/CMSContext.h"
#include "camera/views/ContactsInviteView.h"
#include "camera/views/EmailsInviteView.h"
#include "camera/views/InviteView.h"
#include "camera/views/UsersInviteView.h"
#include "foundation/applications/cms/commands/CommandFactory.h"
#include "platform/core/ObservableList.h"
#include "platform/device/DesktopExtensionHost.h"
#include "platform/device/NativeExtension.h"
#include "platform/runtime/Services.h"
#include "platform/text/TextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/List.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ToggleButton.h"
#include "projects/cinefoldMobile/forms/NotificationForm.h"
#include "projects/cinefoldMobile/utils/Commands.h"
#include "projects/cinefoldMobile/views/TempViewStack.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/models/User.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace screenstest {
namespace {

using camera::views::InviteView;
using platform::core::Variant;
using projects::cinefoldMobile::utils::Commands;

// The invite screen with the application's context; the device contacts come from the desktop contacts
// extension through the application's contacts manager, as the application controller fetches them.
class InviteScreen : public ScreensFixture {
protected:
    void SetUp() override
    {
        ScreensFixture::SetUp();
        captions->texts["SearchTermTooShort"] = "Type at least 4 characters";
        captions->texts["EmailInvalid"] = "Type an e-mail address";
        captions->texts["EmailHint"] = "name@example.com";
        // Zed is listed before Ada, so a list that starts with Ada proves the sorting. The third
        // contact has an empty address, which gives a row that can be tapped but not invited. The
        // temporary stream closes at the end of this statement, so the file is complete before
        // anything reads it.
        std::ofstream(contactsFile) << R"([
            {"_id":"2","display_name":"Zed","data1":"zed@example.com","photo_id":"","in_visible_group":1},
            {"_id":"1","display_name":"Ada","data1":"ada@example.com","photo_id":"","in_visible_group":1},
            {"_id":"4","display_name":"Nomail","data1":"","photo_id":"","in_visible_group":1}])";
        platform::device::DesktopExtensionHost::CONTACTS_FILE = contactsFile.string();
        context->initialize();
        root->setContext(context);
        using Factory = foundation::applications::cms::commands::CommandFactory;
        // The handler copies the name, because the reference passed in does not outlive the
        // registration loop. It records first and then, for the refresh alone, fills the context
        // during the same call, so the list has its data as soon as the screen has asked.
        auto record = [this](const std::string& name) {
            context->commandManager()->registerCommand(
                Factory::create(name, std::shared_ptr<void>(), [this, name](const std::optional<Variant>& argument) {
                    commands.push_back(name + (argument ? ":" + describe(*argument) : ""));
                    if (name == Commands::REFRESH_LOCAL_CONTACTS)
                        context->setLocalContacts(contacts.getLocalContacts());
                }));
        };
        for (const auto& name : {Commands::REFRESH_LOCAL_CONTACTS, Commands::INVITE, Commands::SEARCH_USERS,
                 Commands::INVITE_EXISTING_USER})
            record(name);

        screen = std::dynamic_pointer_cast<InviteView>(
            camera::factories::CameraViewFactory().createView(projects::cinefoldMobile::utils::LumacutCameraConstants::INVITE));
        // A fatal assertion, as the lines below dereference the screen; a view of another type
        // would leave the pointer null after the cast.
        ASSERT_TRUE(screen);
        screen->setPercentWidth(100);
        screen->setPercentHeight(100);
        root->group->addElement(screen);
        clock.runDeferred();
    }
    void TearDown() override
    {
        // The path is a static shared by the whole process, so it is cleared here rather than left
        // pointing at a file that is about to be deleted.
        platform::device::DesktopExtensionHost::CONTACTS_FILE.clear();
        std::filesystem::remove(contactsFile);
        ScreensFixture::TearDown();
    }

    // Turns a command's argument into comparable text. Users and search tokens travel as native
    // objects and are tried first; anything else, such as an address, uses its own text. The
    // brackets around a term make its blanks visible: " abcd " is recorded as "searchUsers:[ abcd
    // ]".
    static std::string describe(const Variant& argument)
    {
        if (auto user = argument.asNative<services::rpc::models::User>())
            return "user " + user->toString();
        if (auto token = argument.asNative<applications::cms::contacts::UserSearchToken>())
            return "[" + token->term() + "]";
        return argument.toString();
    }
    void selectTab(int index)
    {
        tap(*screen->tabBar()->buttonAt(index));
    }
    void tapRow(platform::ui::List& list, int index)
    {
        tap(*list.rendererAt(index));
    }
    // The message of the notice on the screen, closed by its OK; empty when none is up.
    std::string noticeShown()
    {
        auto form = std::dynamic_pointer_cast<projects::cinefoldMobile::forms::NotificationForm>(
            factory->notificationForm());
        // The factory may still hold a form that is no longer displayed, so being on a stage, not
        // merely existing, decides whether a notice is up.
        if (!form || !form->stage())
            return {};
        // The message is copied before OK is run, so the result does not depend on what closing
        // does to the form.
        const std::string message = form->message();
        if (form->ok())
            form->ok()(Variant());
        clock.runDeferred();
        // A notice that survives its OK comes back with a prefix, so the comparison in the test
        // fails and names the cause.
        return form->stage() ? "still shown: " + message : message;
    }
    // Hands over the commands recorded since the last call and starts again from nothing. The
    // explicit clear matters: a moved-from vector is valid, but its content is unspecified.
    std::vector<std::string> taken()
    {
        auto out = std::move(commands);
        commands.clear();
        return out;
    }

    // Members are built in this order and destroyed in reverse, so the extension host exists
    // before the context and the contacts manager and outlives both.
    platform::runtime::Services::Scoped<platform::device::IExtensionHost> host{
        std::make_shared<platform::device::DesktopExtensionHost>()};
    // The process id keeps test processes that run side by side from overwriting each other's
    // contacts.
    std::filesystem::path contactsFile = std::filesystem::temp_directory_path() / ("invite_contacts_" + std::to_string(getpid()) + ".json");
    std::shared_ptr<camera::models::CMSContext> context = std::make_shared<camera::models::CMSContext>();
    applications::mobile::managers::MobileContactsManager contacts{services::rpc::RPCConnection::getInstance()};
    std::shared_ptr<InviteView> screen;
    std::vector<std::string> commands;
};

TEST_F(InviteScreen, ContactsAreReadAtOnceAndAChosenAddressIsInvitedOnce)
{
    // The fixture has already shown the screen, so this fetch was recorded before the test body
    // began.
    EXPECT_EQ(taken(), (std::vector<std::string>{"fetchLocalContacts"}));
    ASSERT_EQ(screen->tabBar()->numButtons(), 3);
    EXPECT_EQ(screen->tabBar()->selectedIndex(), 0);
    EXPECT_EQ(screen->stack()->selectedIndex(), 0);
    auto& list = *screen->contactsView()->list();
    ASSERT_EQ(list.dataProvider()->length(), 3);
    EXPECT_EQ(list.rendererAt(0)->height(), 80);

    // The tabs: the selected one open at the bottom, the others filled; frame lines below the tabs.
    auto frame = stage->render();
    auto tabs = screen->tabBar();
    // The frame is addressed in stage pixels, so each button's own origin is converted first; the
    // offsets below count from its top left corner.
    const auto first = tabs->buttonAt(0)->localToGlobal({0, 0});
    const auto second = tabs->buttonAt(1)->localToGlobal({0, 0});
    const int tabHeight = static_cast<int>(tabs->buttonAt(0)->height());
    EXPECT_EQ(tabHeight, 60);
    EXPECT_TRUE(test::pixelIs(*frame, static_cast<int>(first.x) + 20, static_cast<int>(first.y) + 30, 0xFF000000));
    EXPECT_TRUE(test::pixelIs(*frame, static_cast<int>(first.x) + 1, static_cast<int>(first.y) + 30, 0xFFFFFFFF));
    EXPECT_TRUE(test::pixelIs(*frame, static_cast<int>(second.x) + 20, static_cast<int>(second.y) + 30, 0xFF333333));
    // With a height of 60 this is row 59, the last of the tab: an unselected tab is closed by the
    // line, while the selected one has none.
    EXPECT_TRUE(test::pixelIs(*frame, static_cast<int>(second.x) + 20, static_cast<int>(second.y) + tabHeight - 1, 0xFFFFFFFF));
    // Two pixels left of the second tab lies the gap between the tabs.
    EXPECT_TRUE(test::pixelIs(*frame, static_cast<int>(second.x) - 2, static_cast<int>(second.y) + tabHeight - 1, 0xFFFFFFFF))
        << "the bottom line runs across the gap";
    const auto body = screen->stack()->localToGlobal({0, 0});
    EXPECT_TRUE(test::pixelIs(*frame, 20, static_cast<int>(body.y) + 100, 0xFFFFFFFF)) << "left frame line";

    // Rows by name, as the extension sorts them; a chosen contact is invited, again only after another was chosen.
    tapRow(list, 0);
    tapRow(list, 0);
    tapRow(list, 2);
    tapRow(list, 0);
    tapRow(list, 1);  // no address: nothing asked
    EXPECT_EQ(taken(), (std::vector<std::string>{"invite:ada@example.com", "invite:zed@example.com", "invite:ada@example.com"}));

    // Leaving the tab and coming back reads the contacts again and clears the choice.
    selectTab(1);
    EXPECT_EQ(screen->stack()->selectedIndex(), 1);
    EXPECT_TRUE(taken().empty());
    // Tapping the tab that is already open must not count as a change; the single fetch expected
    // below covers this tap too.
    selectTab(1);
    selectTab(0);
    EXPECT_EQ(taken(), (std::vector<std::string>{"fetchLocalContacts"}));
    EXPECT_EQ(list.selectedIndex(), -1);
}

TEST_F(InviteScreen, MissingContactsGiveAnEmptyList)
{
    // The context still holds the three contacts read during set-up, so the tabs are switched
    // there and back to make the screen fetch again. The manager answers a missing file with an
    // empty list, not a null one.
    std::filesystem::remove(contactsFile);
    auto none = contacts.getLocalContacts();
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    selectTab(1);
    selectTab(0);
    EXPECT_EQ(screen->contactsView()->list()->dataProvider()->length(), 0);
}

TEST_F(InviteScreen, EmailNeedsTwoCharactersBeforeTheAtSign)
{
    struct Case {
        std::string text;
        bool sent;
    };
    // What counts is the position of the at sign, which must be at least 2. A leading blank counts
    // as a character, so " a@b" passes, and nothing is required after the sign, so "ab@" passes
    // too.
    for (const auto& c : {Case{"ab@c", true}, Case{"a@bc", false}, Case{"abc", false}, Case{"@abc", false},
             Case{" a@b", true}, Case{"ab@", true}})
        EXPECT_EQ(camera::views::EmailsInviteView::acceptable(c.text), c.sent) << c.text;

    taken();
    selectTab(1);
    auto& tab = *screen->emailsView();
    EXPECT_EQ(tab.emailField()->text(), "");
    EXPECT_FALSE(tab.emailField()->prompt().empty()) << "the field has a hint";
    tap(*tab.emailField());
    type("a@b.org");
    tap(*tab.sendButton());
    EXPECT_EQ(noticeShown(), "Type an e-mail address");
    // Removes the refused text, so the next address is not typed onto it.
    tab.emailField()->setText("");
    tap(*tab.emailField());
    type("bo@example.org");
    tap(*tab.sendButton());
    // The commands were last drained before the tab was opened, so this also proves that the
    // refused address sent nothing.
    EXPECT_EQ(taken(), (std::vector<std::string>{"invite:bo@example.org"}));
    EXPECT_EQ(tab.emailField()->text(), "bo@example.org") << "the field keeps its text";
    EXPECT_EQ(noticeShown(), "");
}

TEST_F(InviteScreen, UserSearchTakesFourCharactersAndNeverTheHint)
{
    selectTab(2);
    // Drains after the tab change, so the fetch from set-up cannot be mistaken for a search.
    taken();
    auto& tab = *screen->usersView();
    auto& field = *tab.searchField();
    EXPECT_EQ(field.text(), "") << "the hint is no text of the field";
    EXPECT_EQ(field.prompt(), "Find people");
    tap(*tab.searchButton());
    EXPECT_TRUE(taken().empty()) << "the hint is never searched";
    EXPECT_EQ(noticeShown(), "Type at least 4 characters");
    tap(field);
    type("abc");
    tap(*tab.searchButton());
    EXPECT_TRUE(taken().empty()) << "three characters do not search";
    EXPECT_EQ(noticeShown(), "Type at least 4 characters");
    field.setText(" abcd ");
    tap(*tab.searchButton());
    EXPECT_EQ(taken(), (std::vector<std::string>{"searchUsers:[ abcd ]"})) << "sent with its blanks";
    EXPECT_EQ(noticeShown(), "");

    // Erasing the term while the field has the focus shows the hint over an empty field: what is typed
    // next is the whole term.
    stage->setFocus(nullptr);
    tap(field);
    EXPECT_EQ(field.text(), "") << "the focus empties the field";
    type("x");
    // The backspace removes the "x", leaving the field empty but still focused.
    input.key(8, 8);
    clock.runDeferred();
    EXPECT_EQ(field.text(), "");
    type("Archer");
    EXPECT_EQ(field.text(), "Archer");
    tap(*tab.searchButton());
    EXPECT_EQ(taken(), (std::vector<std::string>{"searchUsers:[Archer]"}));
    stage->setFocus(nullptr);
    EXPECT_EQ(field.text(), "Archer") << "a typed term stays when the focus leaves";

    // The found users show by their full name; choosing one invites that user.
    auto found = std::make_shared<services::rpc::models::User>();
    found->setFirstName("Ada");
    found->setLastName("Lovelace");
    // The search command here only records, so the test puts the result into the token's user list
    // itself; the tab's list shows that collection.
    tab.token()->users()->addItem(Variant::native(found));
    clock.runDeferred();
    ASSERT_EQ(tab.list()->dataProvider()->length(), 1);
    EXPECT_EQ(tab.list()->itemToLabel(tab.list()->dataProvider()->getItemAt(0)), "Ada Lovelace");
    tapRow(*tab.list(), 0);
    // The second tap on the same row repeats the choice and must not invite again.
    tapRow(*tab.list(), 0);
    EXPECT_EQ(taken(), (std::vector<std::string>{"inviteExistingUser:user Ada Lovelace"}));
}

}  // namespace
}  // namespace screenstest
