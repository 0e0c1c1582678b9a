/*
 * Runs theme-change commands against the shared themes manager, with overlay pictures and a
 * usage-event route served by the test's own server. SetUp imports a small catalogue, hands the
 * manager two sprites to draw into and counts its COMPLETE events. A test executes a command,
 * waits until the running count reaches a given total, then reads the filters on one sprite, the
 * overlay in the other and the events posted. The manager and the event tracker are reached
 * through static accessors, so TearDown has to undo what SetUp installed.
 */
#include "applications/cinefold/commands/ChangeThemeCommand.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/managers/RecordingTransitionManager.h"
#include "applications/cinefold/managers/ThemesFixture.h"
#include "applications/cinefold/timeline/ITimelineEditor.h"

#include "foundation/applications/cms/logging/EventTracker.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/IUploadServer.h"
#include "kernel/content/NewContentImage.h"
#include "platform/codecs/JSON.h"
#include "platform/core/EventTypes.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

using applications::cinefold::commands::ChangeThemeCommand;
using applications::cinefold::data::ThemeDataPtr;
using foundation::applications::cms::logging::EventTracker;
using foundation::applications::cms::logging::EventTrackerFactory;
using themestest::ThemesManager;
using themestest::ThemesPackage;

namespace {

struct LoopbackUploadServer : foundation::applications::cms::logging::IUploadServer {
    // Empty until SetUp fills it in, because the address comes from the fixture's server.
    std::string base;
    std::string uploadServer() const override { return base; }
};

class ChangeThemeCommandTest : public themestest::ThemesFixture {
protected:
    void SetUp() override
    {
        ThemesFixture::SetUp();
        servePicture("/ovl/a.png", themestest::pictureBytes(32, 18, 32, 0xFFFF0000));
        servePicture("/ovl/c.png", themestest::pictureBytes(32, 18, 32, 0xFF0000FF));
        ThemesPackage p;
        p.picture("RA", "ovl_a", imageBucket("/ovl/a.png"), 320, 180);
        p.picture("RC", "ovl_c", imageBucket("/ovl/c.png"), 320, 180);
        using P = ThemesPackage;
        // The inner node names are the numbers the tests pass to command(): 8 leads to part RC and
        // so to "ovl_c", 9 to part RA and so to "ovl_a". The different pictures let shown() tell
        // which theme is on screen. Both sit in the group "Warm", which is the value the usage
        // events carry.
        p.setGroups({P::node("Warm", {P::node("8", {P::colour("10"), P::part("c", "RC")}),
                                         P::node("9", {P::colour("20"), P::part("a", "RA")})})});
        // A fatal failure here ends SetUp and GoogleTest skips the test body, but TearDown still
        // runs.
        ASSERT_EQ(importPackage(p), "importDone");

        server().answer("POST", "/events", test::Response::text(200, "ok"));
        m_upload->base = server().baseUrl();
        EventTracker::setUploadServer(m_upload);
        EventTrackerFactory::setInstance(std::make_shared<EventTracker>());

        auto& themes = ThemesManager::getInstance();
        themes.setFilterContainers({holder});
        themes.setSwfContainer(overlays);
        themes.setContainerBounds(platform::display::geom::Rectangle(0, 0, 320, 180));
        // The lambda captures the fixture while the manager is shared, so the listener is kept in
        // m_completed for TearDown to remove. Left in place, a later COMPLETE would write to a
        // destroyed fixture.
        m_completed = themes.addEventListener(platform::core::EventTypes::COMPLETE, [this](platform::core::Event&) { ++completions; });
    }

    void TearDown() override
    {
        ThemesManager::getInstance().removeEventListener(platform::core::EventTypes::COMPLETE, m_completed);
        EventTrackerFactory::setInstance(nullptr);
        EventTracker::setUploadServer(nullptr);
        ThemesFixture::TearDown();
    }

    // An id of 0 stands for no theme and passes null. Each call builds a new command, so no state
    // carries over from an earlier one.
    std::shared_ptr<ChangeThemeCommand> command(double id) const
    {
        return std::make_shared<ChangeThemeCommand>(ThemesManager::getInstance(), id ? theme(id) : nullptr);
    }

    // The count is a running total for the whole test, not the number since the last wait, which
    // is why the tests ask for 1, then 2, then 3.
    void waitForCompletions(int count)
    {
        runUntil([&] { return completions >= count; });
    }

    // The logical name of the overlay shown, or "" for none.
    std::string shown() const
    {
        if (overlays->numChildren() == 0)
            return "";
        // A child of another type gives "?", which matches no expected name, so the comparison
        // fails instead of a null pointer being followed. Just the first child is examined; a test
        // that cares about stacked overlays checks numChildren itself.
        auto image = std::dynamic_pointer_cast<kernel::content::NewContentImage>(overlays->getChildAt(0));
        return image ? image->logicalName() : "?";
    }

    // The "theme" value of every usage event that reached the upload server.
    std::vector<std::string> trackedThemes()
    {
        std::vector<std::string> values;
        for (const auto& request : server().requests()) {
            // The same server also delivers the pictures, so requests for other paths are passed
            // over.
            if (request.path != "/events")
                continue;
            auto parsed = platform::codecs::JSON::parse(request.body);
            EXPECT_TRUE(parsed.ok());
            // The ASSERT macros cannot be used in a function that returns a value, so a bad body
            // is reported and then skipped by hand.
            if (!parsed.ok())
                continue;
            EXPECT_EQ(parsed.value().get("category"), platform::core::Variant("Timeline"));
            EXPECT_EQ(parsed.value().get("eventType"), platform::core::Variant("ApplyTheme"));
            values.push_back(parsed.value().get("theme").toString());
        }
        return values;
    }

    // Counts without parsing, so it can be polled in a wait without repeating the checks in
    // trackedThemes().
    std::size_t eventsPosted() const
    {
        std::size_t count = 0;
        for (const auto& request : server().requests())
            count += request.path == "/events";
        return count;
    }

    std::shared_ptr<platform::display::Sprite> holder = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<platform::display::Sprite> overlays = std::make_shared<platform::display::Sprite>();
    int completions = 0;

private:
    std::shared_ptr<LoopbackUploadServer> m_upload = std::make_shared<LoopbackUploadServer>();
    platform::core::Listener m_completed;
};

TEST_F(ChangeThemeCommandTest, AThemeIsShownOnceItHasLoadedEvenWhenTheHostLetsTheCommandGo)
{
    auto change = command(8);
    EXPECT_TRUE(change->execute());
    EXPECT_TRUE(change->isWaiting());
    std::weak_ptr<ChangeThemeCommand> weak = change;
    change.reset();
    // The test has dropped its own reference, so the command must be held elsewhere while it waits
    // for the load.
    EXPECT_FALSE(weak.expired());
    EXPECT_EQ(shown(), "");

    waitForCompletions(1);
    EXPECT_EQ(shown(), "ovl_c");
    EXPECT_EQ(holder->filters().size(), 1u);
    EXPECT_TRUE(weak.expired());  // it acted once and let go
    runUntil([&] { return eventsPosted() == 1; });
    EXPECT_EQ(trackedThemes(), std::vector<std::string>{"Warm"});
}

TEST_F(ChangeThemeCommandTest, NoThemeRemovesWhatIsShownAtOnce)
{
    command(8)->execute();
    waitForCompletions(1);
    ASSERT_EQ(shown(), "ovl_c");

    auto none = command(0);
    EXPECT_TRUE(none->execute());
    // Removing a theme needs no load, so the command has finished by the time execute() returns.
    EXPECT_FALSE(none->isWaiting());
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(holder->filters().empty());
    EXPECT_EQ(ThemesManager::getInstance().currentTheme(), nullptr);
    runUntil([&] { return eventsPosted() == 2; });
    auto values = trackedThemes();
    // Sorting makes the comparison independent of the order in which the two posts arrived; the
    // empty string comes first.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<std::string>{"", "Warm"}));
}

TEST_F(ChangeThemeCommandTest, TheCurrentThemeAgainWaitsForALaterLoad)
{
    command(8)->execute();
    waitForCompletions(1);
    auto again = command(8);
    again->execute();
    // The predicate is never true, so the loop runs to its bound of 50 and a wrong completion
    // would have had time to arrive.
    clock.runUntil([] { return false; }, 50);
    EXPECT_TRUE(again->isWaiting());  // the catalogue neither loads nor completes
    EXPECT_EQ(completions, 1);

    // Two commands wait; when the later theme is ready both act and it is what is shown.
    auto later = command(9);
    later->execute();
    waitForCompletions(2);
    // One completion releases both commands, even the one that asked for theme 8. A single overlay
    // child shows that two commands acting on it did not stack pictures.
    EXPECT_FALSE(again->isWaiting());
    EXPECT_FALSE(later->isWaiting());
    EXPECT_EQ(shown(), "ovl_a");
    EXPECT_EQ(overlays->numChildren(), 1);
}

TEST_F(ChangeThemeCommandTest, UndoRestoresTheThemeThatWasCurrent)
{
    auto& themes = ThemesManager::getInstance();
    command(8)->execute();
    waitForCompletions(1);

    auto change = command(9);
    // Remembers theme 8 as the one to go back to, so it has to run before execute() makes theme 9
    // current.
    change->initialize();
    change->execute();
    waitForCompletions(2);
    ASSERT_EQ(shown(), "ovl_a");
    change->unExecute();
    // Going back loads theme 8 again, hence a third completion to wait for.
    waitForCompletions(3);
    EXPECT_EQ(themes.currentTheme(), theme(8));
    EXPECT_EQ(shown(), "ovl_c");

    // Without initialize nor an old theme, undo removes the theme and leaves none current.
    auto bare = command(9);
    bare->execute();
    waitForCompletions(4);
    bare->unExecute();
    EXPECT_EQ(themes.currentTheme(), nullptr);
    EXPECT_EQ(shown(), "");
    runUntil([&] { return eventsPosted() == 3; });  // undo records no usage event
    // Three execute() calls gave three events. The extra wait leaves time for a fourth from one of
    // the two unExecute() calls to show up.
    clock.runUntil([] { return false; }, 50);
    EXPECT_EQ(eventsPosted(), 3u);
}

struct Viewer : applications::cinefold::timeline::ITimelineResourceViewer {
    std::shared_ptr<themestest::RecordingTransitionManager> transitions = std::make_shared<themestest::RecordingTransitionManager>();
    std::shared_ptr<kernel::transitions::ITransitionManager> transitionManager() const override { return transitions; }
};

struct Editor : applications::cinefold::timeline::ITimelineEditor {
    // The same viewer is returned on each call, so the test can read what the command recorded
    // through it.
    std::shared_ptr<Viewer> viewer = std::make_shared<Viewer>();
    std::shared_ptr<applications::cinefold::timeline::ITimelineResourceViewer> resourceViewer() const override
    {
        return viewer;
    }
};

TEST_F(ChangeThemeCommandTest, AnEditorsTransitionPreviewIsDrawnAgainAfterTheChange)
{
    auto& locator = applications::cinefold::data::ModelLocator::getInstance();
    auto fade = std::make_shared<kernel::transitions::TransitionMediaClip>("fade");
    fade->setStartTime(1000);
    locator.setActiveClip(fade);
    locator.setMarkerPosition(1600);
    auto editor = std::make_shared<Editor>();

    auto& themes = ThemesManager::getInstance();
    std::make_shared<ChangeThemeCommand>(themes, theme(8), editor)->execute();
    EXPECT_TRUE(editor->viewer->transitions->applied.empty());  // drawn again once the theme is shown
    waitForCompletions(1);
    // The preview offset is the marker less the clip's start, 1600 - 1000 = 600, whereas the
    // overlay image gets the marker position itself, 1600.
    EXPECT_EQ(editor->viewer->transitions->applied, std::vector<std::string>{"fade at 600"});
    EXPECT_EQ(std::dynamic_pointer_cast<kernel::content::NewContentImage>(overlays->getChildAt(0))->position(), 1600u);

    std::make_shared<ChangeThemeCommand>(themes, nullptr, editor)->execute();  // at once without a theme
    EXPECT_EQ(editor->viewer->transitions->applied.size(), 2u);

    // Only a transition clip is drawn again.
    locator.setActiveClip(std::make_shared<kernel::content::MediaClip>("clip"));
    std::make_shared<ChangeThemeCommand>(themes, theme(9), editor)->execute();
    waitForCompletions(2);
    EXPECT_EQ(editor->viewer->transitions->applied.size(), 2u);
    // The model locator is shared, so the clip and marker are put back for the tests that follow.
    locator.setActiveClip(nullptr);
    locator.setMarkerPosition(0);
}

}  // namespace
