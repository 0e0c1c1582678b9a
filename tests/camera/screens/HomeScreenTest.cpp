/*
 * Drives the home screen through taps, typing and a manual clock, and checks the strip of project
 * tiles and the tile that creates a project. The fixture stands in for the application controller:
 * its command handler only records the requested name, and a test then puts the project into the
 * folder and dispatches the event itself. The strip follows those context events, so a folder must
 * be changed before its event is sent. Timed behaviour, such as the slide-in and the delayed
 * closing, is stepped through in slices of 10 ms.
 */
#include "camera/screens/ScreensFixture.h"

#include "applications/cms/events/FileEvent.h"
#include "applications/cms/models/Folder.h"
#include "applications/cms/models/Project.h"
#include "applications/cms/models/Users.h"
#include "projects/cinefoldMobile/utils/LumacutCameraConstants.h"
#include "camera/events/ProjectEvent.h"
#include "camera/factories/CameraViewFactory.h"
#include "camera/models/CMSContext.h"
#include "camera/skins/NewProjectItemRenderer.h"
#include "camera/views/HomeScreenView.h"
#include "camera/views/ProjectItemRenderer.h"
#include "camera/views/ProjectList.h"
#include "foundation/applications/cms/commands/CommandFactory.h"
#include "platform/core/ObservableList.h"
#include "platform/text/TextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/List.h"
#include "platform/ui/SoftKeyboardEvent.h"
#include "platform/ui/TextArea.h"
#include "projects/cinefoldMobile/components/DefaultTextController.h"
#include "projects/cinefoldMobile/utils/Commands.h"
#include "services/rpc/models/ContentItem.h"
#include "services/rpc/models/User.h"

namespace screenstest {
namespace {

using applications::cms::events::FileEvent;
using applications::cms::models::CMSFile;
using applications::cms::models::Folder;
using applications::cms::models::Project;
using camera::views::HomeScreenView;
using camera::views::ProjectItemRenderer;
using platform::core::Variant;
using NewProjectTile = camera::skins::NewProjectItemRenderer;

// The id given to the current user; a project counts as the user's own when its owner has the same
// id.
constexpr double SIGNED_IN = 42;

// Without an owner id the content item gets no owner at all, which differs from belonging to
// somebody else, though neither may invite.
std::shared_ptr<Project> project(const std::string& name, std::optional<double> ownerId)
{
    auto item = std::make_shared<services::rpc::models::ContentItem>();
    if (ownerId) {
        auto owner = std::make_shared<services::rpc::models::User>();
        owner->setId(*ownerId);
        item->setOwner(owner);
    }
    auto made = std::make_shared<Project>(item);
    made->setCollaborationSpaceName(name);
    return made;
}

// The home screen on the stage, with the application's context: the signed-in user, a projects folder
// and the "newProject" command answered as the application controller does, by putting the new project
// first in the folder and announcing it.
class HomeScreen : public ScreensFixture {
protected:
    void SetUp() override
    {
        ScreensFixture::SetUp();
        // Comes before the calls below, which already use the context's users and its command
        // manager.
        context->initialize();
        context->users()->currentUser()->setId(SIGNED_IN);
        context->setProjectsRoot(folder);
        root->setContext(context);
        using Factory = foundation::applications::cms::commands::CommandFactory;
        context->commandManager()->registerCommand(Factory::create(projects::cinefoldMobile::utils::Commands::NEW_PROJECT,
            std::shared_ptr<void>(), [this](const std::optional<Variant>& record) {
                created.push_back(record ? record->get("name").toString() : "<none>");
            }));
        // Notes the current project at the moment of the event. A tile that dispatched first and
        // switched projects afterwards would leave the wrong name here.
        context->addEventListener(camera::events::ProjectEvent::ADD_MEDIA,
            [this](platform::core::Event& event) { actions.push_back(event.type() + ":" + current()); });
        context->addEventListener(camera::events::ProjectEvent::INVITE_FRIEND,
            [this](platform::core::Event& event) { actions.push_back(event.type() + ":" + current()); });

        screen = std::dynamic_pointer_cast<HomeScreenView>(
            camera::factories::CameraViewFactory().createView(projects::cinefoldMobile::utils::LumacutCameraConstants::HOME));
        ASSERT_TRUE(screen);
        screen->setPercentWidth(100);
        screen->setPercentHeight(100);
        // The screen joins the display last, when user, folder, command and listeners are all in
        // place.
        root->group->addElement(screen);
        clock.runDeferred();
    }

    std::string current() const { return context->currentProject() ? context->currentProject()->name() : "<none>"; }

    // Replaces the folder's whole list and only then announces it, because the strip reads its
    // tiles from the folder when the event arrives.
    void refreshWith(const std::vector<std::shared_ptr<Project>>& projects)
    {
        std::vector<Variant> files;
        for (const auto& p : projects)
            files.push_back(CMSFile::toVariant(p));
        folder->setFiles(std::make_shared<platform::core::ObservableList>(std::move(files)));
        context->dispatchEvent(std::make_shared<FileEvent>(FileEvent::FOLDER_REFRESHED, folder));
        clock.runDeferred();
    }
    camera::views::ProjectList& strip() { return *screen->projectList(); }
    ProjectItemRenderer& tile(int index)
    {
        // The index must belong to a tile that has a renderer, since the result is dereferenced. A
        // renderer of another type makes the reference cast throw, which fails the test.
        return dynamic_cast<ProjectItemRenderer&>(*strip().projectsList()->rendererAt(index));
    }
    NewProjectTile& newTile() { return dynamic_cast<NewProjectTile&>(*strip().newProjectRenderer()); }
    // Reads what the strip displays, not the folder. The two differ while a new project is sliding
    // in.
    std::vector<std::string> shownNames()
    {
        std::vector<std::string> names;
        for (const auto& item : strip().projectsList()->dataProvider()->toArray())
            names.push_back(CMSFile::fromVariant(item)->name());
        return names;
    }
    void frames(double ms)
    {
        // Small steps let timers and animations pass through their intermediate states. A duration
        // that is no multiple of 10 is rounded up to the next step.
        for (double t = 0; t < ms; t += 10)
            clock.advance(10);
        clock.runDeferred();
    }

    std::shared_ptr<camera::models::CMSContext> context = std::make_shared<camera::models::CMSContext>();
    std::shared_ptr<Folder> folder = std::make_shared<Folder>();
    std::shared_ptr<HomeScreenView> screen;
    std::vector<std::string> created;
    std::vector<std::string> actions;
};

TEST_F(HomeScreen, TilesFollowTheFolderAndOnlyOwnProjectsCanInvite)
{
    auto own = project("Trip", SIGNED_IN), foreign = project("Party", 7.0), unowned = project("Old", std::nullopt);
    refreshWith({own, foreign, unowned});
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Trip", "Party", "Old"}));
    // The strip stands right of the motto; the new-project tile first, then the tiles 12 px apart.
    EXPECT_EQ(newTile().width(), 212);
    // Global coordinates are needed because the new-project tile stands outside the list that
    // holds the others.
    const double firstTileX = tile(0).localToGlobal({0, 0}).x;
    EXPECT_EQ(firstTileX, newTile().localToGlobal({0, 0}).x + 212 + 12);
    EXPECT_EQ(tile(1).localToGlobal({0, 0}).x, firstTileX + 212 + 12);

    struct Case {
        int index;
        bool enabled;
        double alpha;
    };
    // The owners are 42, 7 and none, and the signed-in user is 42, so only the first tile may
    // invite. Adding media stays open on all three.
    for (const auto& c : {Case{0, true, 1}, Case{1, false, 0.6}, Case{2, false, 0.6}}) {
        EXPECT_EQ(tile(c.index).inviteButton()->enabled(), c.enabled) << c.index;
        EXPECT_DOUBLE_EQ(tile(c.index).inviteButton()->alpha(), c.alpha) << c.index;
        EXPECT_TRUE(tile(c.index).addMediaButton()->enabled());
        EXPECT_EQ(tile(c.index).addMediaButton()->height(), 100);
    }

    // The tile's border: 0x888888 at 80 % over the black stage.
    auto frame = stage->render();
    const auto corner = tile(0).localToGlobal({0, 0});
    // 0x88 is 136, and 80 % of it over black is 108.8, about 0x6D. The sample sits on the left
    // edge, 5 px below the corner.
    EXPECT_TRUE(test::pixelIs(*frame, static_cast<int>(corner.x), static_cast<int>(corner.y) + 5, 0xFF6D6D6D, 3));

    // A tap on a tile's add-media button makes that project current first; a foreign project's invite
    // button takes no tap. An emptied folder empties the strip.
    tap(*tile(1).addMediaButton());
    // Must leave no entry, so three taps give only two actions. The following tap also has to move
    // the current project from "Party" back to "Trip".
    tap(*tile(1).inviteButton());
    tap(*tile(0).inviteButton());
    EXPECT_EQ(actions, (std::vector<std::string>{"projectAddMedia:Party", "projectInviteFriend:Trip"}));
    // The selection follows the current project: "Trip" became current with its invite and is the
    // first tile.
    EXPECT_EQ(strip().projectsList()->selectedIndex(), 0);
    context->setCurrentProject(nullptr);
    EXPECT_EQ(strip().projectsList()->selectedIndex(), -1) << "no current project, no tile selected";
    refreshWith({});
    EXPECT_TRUE(shownNames().empty());
}

TEST_F(HomeScreen, TypedNameAndEnterCreateTheProjectAndItsTileSlidesIn)
{
    refreshWith({project("Trip", SIGNED_IN), project("Party", 7.0)});
    tap(*newTile().addButton());
    EXPECT_EQ(newTile().currentState(), "save");
    // The focus rests on the input's inner text display, not on the input component, so that is
    // what gets compared.
    EXPECT_EQ(stage->focus().get(), static_cast<platform::display::InteractiveObject*>(newTile().nameField()->textDisplay().get()));
    EXPECT_EQ(newTile().nameField()->text(), "") << "the hint left as the field took the focus";
    EXPECT_FALSE(newTile().saveButton()->enabled());
    type("  ");
    EXPECT_FALSE(newTile().saveButton()->enabled()) << "blanks cannot be saved";
    type("Holiday ");
    EXPECT_TRUE(newTile().saveButton()->enabled());
    enter();
    EXPECT_EQ(created, (std::vector<std::string>{"  Holiday "})) << "sent as typed";
    EXPECT_EQ(newTile().nameField()->text(), "") << "no line break; the tile closed and shows its hint";
    EXPECT_EQ(newTile().nameField()->prompt(), "Name your project");
    EXPECT_EQ(newTile().currentState(), "normal");

    // The controller's answer: the project first in the folder, announced on the context.
    auto made = project("  Holiday ", SIGNED_IN);
    // The folder already holds the new project when the event goes out, yet the strip must go on
    // showing the old tiles until the slide has finished.
    folder->files()->addItemAt(CMSFile::toVariant(made), 0);
    context->dispatchEvent(std::make_shared<FileEvent>(FileEvent::PROJECT_CREATED, made));
    clock.runDeferred();
    ASSERT_TRUE(strip().animating());
    EXPECT_FALSE(strip().mouseChildren()) << "no taps while the tile slides in";
    // Holding the pointer keeps the list alive after the strip takes it off the display, so its
    // missing parent can be checked at the end.
    auto rising = strip().animationList();
    ASSERT_TRUE(rising->parent());
    EXPECT_EQ(rising->localToGlobal({0, 0}).y, 730) << "below the screen";
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"Trip", "Party"}));

    // 500 ms later the list scrolls back one slot in 0.8 s (it stood at its start), then the tile rises in
    // 0.3 s, and the list is filled again with the new project first.
    frames(490);
    // 490 ms is still inside the initial wait of 500 ms, so nothing has scrolled.
    EXPECT_EQ(strip().projectsList()->horizontalScrollPosition(), 0);
    frames(400);
    const double halfway = strip().projectsList()->horizontalScrollPosition();
    // At 890 ms the scroll has run for 390 of its 800 ms. Easing out quadratically covers 1 -
    // 0.5125² = 74 % of the 224 px, about -165, while a linear scroll would stand near -109.
    EXPECT_LT(halfway, -100) << "quadratic ease-out: most of the way after half the time";
    EXPECT_GT(halfway, -224);
    // Brings the total to 1350 ms, just past the end of the scroll at 1300 and early in the 300 ms
    // rise.
    frames(20 + 400 + 40);
    // A negative position opens a gap ahead of the first tile, as wide as one tile of 212 and its
    // spacing of 12.
    EXPECT_EQ(strip().projectsList()->horizontalScrollPosition(), -(12 + 212));
    EXPECT_GT(rising->localToGlobal({0, 0}).y, strip().projectsList()->localToGlobal({0, 0}).y);
    // Reaches 1650 ms, beyond the end of the rise at 1600; the two further frames let the list be
    // filled again.
    frames(300);
    clock.advanceFrames(2);
    clock.runDeferred();
    EXPECT_FALSE(strip().animating());
    EXPECT_FALSE(rising->parent());
    EXPECT_TRUE(strip().mouseChildren());
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"  Holiday ", "Trip", "Party"}));
    // The new project now fills the gap as a real tile, so going from -224 back to 0 leaves the
    // others where they stood.
    EXPECT_EQ(strip().projectsList()->horizontalScrollPosition(), 0);
    EXPECT_TRUE(tile(0).inviteButton()->enabled()) << "a project made here is the user's own";
}

TEST_F(HomeScreen, NameFieldClosesHalfASecondAfterItLosesTheFocusOrAtOnceWithTheKeyboardOverNothing)
{
    refreshWith({});
    tap(*newTile().addButton());
    type("Draft");
    stage->setFocus(nullptr);
    clock.runDeferred();
    // The tile has only begun to close; it stays open until the timer ends.
    EXPECT_TRUE(newTile().closing());
    frames(400);
    tap(*newTile().nameField());  // coming back does not stop the timer
    // 400 + 120 makes 520 ms since the focus was lost, past the limit of 500. Had the tap
    // restarted the timer, only 120 ms would have passed and the tile would still be open.
    frames(120);
    EXPECT_EQ(newTile().currentState(), "normal");
    // Closing by timer discards the typed "Draft" and sends no command.
    EXPECT_TRUE(created.empty());

    // Save within the 500 ms still creates the project.
    tap(*newTile().addButton());
    type("Draft");
    // The clock is not moved on before the checks, so the tile must close through the save itself,
    // not through the timer.
    tap(*newTile().saveButton());
    EXPECT_EQ(created, (std::vector<std::string>{"Draft"}));
    EXPECT_EQ(newTile().currentState(), "normal");

    // The on-screen keyboard closing over an empty field closes the tile; over text it does not.
    tap(*newTile().addButton());
    // Dispatches only the keyboard's event and leaves the focus where it is, so the timer started
    // by a lost focus plays no part in these two cases.
    auto closed = [&] {
        newTile().nameField()->dispatchEvent(std::make_shared<platform::ui::SoftKeyboardEvent>(
            platform::ui::SoftKeyboardEvent::SOFT_KEYBOARD_CLOSED));
        clock.runDeferred();
    };
    type("x");
    closed();
    EXPECT_EQ(newTile().currentState(), "save");
    // Empties the field without a key press or a focus change, so the text is all that differs
    // from the case before.
    newTile().nameField()->setText("");
    closed();
    EXPECT_EQ(newTile().currentState(), "normal");
}

}  // namespace
}  // namespace screenstest
