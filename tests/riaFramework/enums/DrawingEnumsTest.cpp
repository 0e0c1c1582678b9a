/*
 * Pins the values that other code compares against in the drawing enums: constants, the slide
 * content type table, the grid menus built from captions, and the shortcut switches of the
 * factory. Tests that need captions install a stub into CaptionManager, whose settings are static,
 * and take it out again in teardown. What is read from the captions can be kept for the life of
 * the process, so the moment of the first read matters, and one test runs in a child process to
 * get a fresh start. The grid menus and the slide type table are shared as well, and a change made
 * through one access shows through the others.
 */
#include "foundation/kernel/captions/CaptionManager.h"
#include "riaFramework/enums/ArrangeActions.h"
#include "riaFramework/enums/BranchetSlideTypes.h"
#include "riaFramework/enums/Effects.h"
#include "riaFramework/enums/GameMode.h"
#include "riaFramework/enums/GridLineTypeEnum.h"
#include "riaFramework/enums/PlayerMode.h"
#include "riaFramework/enums/Shortcuts.h"
#include "riaFramework/factories/FrameworkFactory.h"

#include "support/riaFramework/FrameworkFactoryDouble.h"

#include "platform/runtime/Driver.h"
#include "platform/runtime/ManualDriver.h"
#include "platform/runtime/Services.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <algorithm>
#include <map>

using foundation::kernel::captions::CaptionManager;
using platform::core::Variant;
using namespace riaFramework::enums;

namespace {

// Bundles answering every key with "<key> text".
class EchoCaptions : public foundation::kernel::captions::IResourceManager {
public:
    // The other three arguments are ignored, so an expected caption depends on the key alone:
    // "GridLineTypeNone" gives "GridLineTypeNone text".
    std::optional<std::string> getString(const std::string&, const std::string& key,
        const std::vector<Variant>&, const std::string&) override
    {
        return key + " text";
    }
    void setLocaleChain(std::vector<std::string>) override {}
};

class WithCaptions : public ::testing::Test {
protected:
    void SetUp() override { install(); }
    void TearDown() override { uninstall(); }

public:
    // Public and static so that the child process of the missing marker test can call it without a
    // fixture object.
    static void install()
    {
        CaptionManager::setResourceManager(std::make_shared<EchoCaptions>());
        CaptionManager::setResourceBundleNames({"Kernel"});
    }
    static void uninstall()
    {
        // Both settings live in statics of CaptionManager and would outlast the test, so both are
        // emptied, not just the manager.
        CaptionManager::setResourceManager(nullptr);
        CaptionManager::setResourceBundleNames({});
    }
};

}  // namespace

TEST_F(WithCaptions, TheGridMenusShareTheirEntriesAndNameTheDrawableGrids)
{
    const auto& small = GridLineTypeEnum::gridLineTypes();
    const auto& middle = GridLineTypeEnum::gridLineTypesUpTo20x20();
    const auto& all = GridLineTypeEnum::gridLineTypesUpToSmallest();
    ASSERT_EQ(small.size(), 5u);
    ASSERT_EQ(middle.size(), 20u);
    ASSERT_EQ(all.size(), 26u);

    const auto& first = small.front();
    EXPECT_EQ(first.get("label").toString(), "GridLineTypeNone text");
    EXPECT_EQ(first.get("data").toString(), "");
    EXPECT_EQ(first.get("type").toString(), "radio");
    EXPECT_EQ(first.get("groupName").toString(), "one");
    EXPECT_TRUE(first.get("toggled").toBoolean());
    // Entries other than the preselected first one lack the key altogether, so readers have to
    // treat a missing "toggled" as off.
    EXPECT_FALSE(small[1].has("toggled"));
    // Index 19 is the last of the 20 entries and index 25 the last of the 26, so these two lines
    // pin where the longer menus end.
    EXPECT_EQ(middle[19].get("label").toString(), "GridLineType20x20 text");
    EXPECT_EQ(all[25].get("data").toString(), "100_100");

    // The menu is const, but copying the Variant copies only a handle to the record. The write
    // therefore lands in the one record that the longer menu also holds.
    Variant(small[2]).set("toggled", true);
    EXPECT_TRUE(all[2].get("toggled").toBoolean()) << "the menus hold the very same records";

    const auto& names = GridLineTypeEnum::drawableGridLineTypesNames();
    // One name fewer than the 26 entries of the longest menu: the list begins with the first real
    // grid, and neither the default nor the none value is in it.
    ASSERT_EQ(names.size(), 25u);
    EXPECT_EQ(names.front(), "2_2");
    EXPECT_EQ(names.back(), "100_100");
    for (const std::string& absent : {GridLineTypeEnum::GRID_LINES_DEFAULT, GridLineTypeEnum::GRID_LINES_NONE})
        EXPECT_EQ(std::count(names.begin(), names.end(), absent), 0) << absent;

    // A record with a label but no "data" gives the empty string, not an error.
    EXPECT_EQ(GridLineTypeEnum::objectToData(Variant::object({{"label", "x"}}), 0, all), "");
    EXPECT_EQ(GridLineTypeEnum::objectToData(all[3], 3, all), "4_4");
}

TEST_F(WithCaptions, PlayerModesAreTheCaptionsOfTheirKeys)
{
    // These reads give captions only if the first read of any mode in this process comes after
    // install, because the first result is kept.
    EXPECT_EQ(PlayerMode::NORMAL(), "PlayerModeNormal text");
    EXPECT_EQ(PlayerMode::INTERACTIVE(), "PlayerModeInteractive text");
    EXPECT_EQ(PlayerMode::TIMED(), "PlayerModeTimed text");
}

TEST(DrawingEnums, PlayerModesReadBeforeTheCaptionsStayTheMissingMarkers)
{
    // The modes are read once per process: check in a fresh one, whatever ran before in this one. The child
    // gets no per-test driver from the test listeners, so it makes its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Only NORMAL is read before the captions exist, yet INTERACTIVE and TIMED stay markers after
    // install, so the first read fixes all three modes together. The getCaption check in between
    // shows that captions do resolve by then, which leaves the kept values as the source of the
    // markers. The outcome leaves the child as its exit code, 0 if all checks held, and _Exit ends
    // it without running exit handlers or static destructors.
    EXPECT_EXIT(
        {
            platform::runtime::Services::set<platform::runtime::Driver>(platform::runtime::ManualDriver::create());
            bool kept = PlayerMode::NORMAL() == "*PlayerModeNormal*";
            WithCaptions::install();
            kept = kept && CaptionManager::getCaption(PlayerMode::INTERACTIVE_KEY) == "PlayerModeInteractive text";
            kept = kept && PlayerMode::INTERACTIVE() == "*PlayerModeInteractive*";
            kept = kept && PlayerMode::TIMED() == "*PlayerModeTimed*";
            WithCaptions::uninstall();
            std::_Exit(kept ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(DrawingEnums, SlideTypesMapToTheirContentTypes)
{
    // Bound by reference because the erase further down has to reach the global map itself.
    auto& map = BranchetSlideTypes::slideContentTypesMap();
    const std::map<std::string, std::string> expected{{"BranchetSlide", "content_drawing"},
        {"ThemeSlide", "content_drawing"}, {"InformationPage", "content_drawing"},
        {"PresentationSlide", "content_drawing"}, {"BranchSlide", "content_drawing"},
        {"HotspotInteraction", "content_question_qti2_hotspot"},
        {"DragDropInteraction", "content_question_qti2_graphicgapmatch"},
        {"MatchingInteraction", "content_question_qti2_match"},
        {"FillInInteraction", "content_question_qti2_xml_fill_in"},
        {"EssayInteraction", "content_question_qti2_extendedtext"},
        {"CompositeEditorInteraction", "content_question_qti2_composite_editor"},
        {"ColoringInteraction", "content_question_qti2_coloring"}, {"TableOfContentsSlide", "content_drawing"},
        {"ResultPage", "content_drawing"}, {"FormPage", "content_drawing"}};
    // Copying into a std::map makes the comparison independent of the order of the source, and an
    // extra entry fails it just as a missing one does.
    EXPECT_EQ((std::map<std::string, std::string>(map.begin(), map.end())), expected);
    // These two types have no content type, so a lookup must allow for a miss. Using count also
    // avoids the insertion that operator[] would cause.
    EXPECT_EQ(map.count(BranchetSlideTypes::RANDOMIZING_SLIDE), 0u);
    EXPECT_EQ(map.count(BranchetSlideTypes::AUTOMATIC_EVALUATION), 0u);

    // The erase lasts as long as the global map does, so the comparison with the full table has to
    // come before it.
    map.erase(BranchetSlideTypes::FORM_PAGE);
    EXPECT_EQ(BranchetSlideTypes::initSlideConentTypesMap().count("FormPage"), 1u) << "a fresh map at each call";
    EXPECT_EQ(BranchetSlideTypes::slideContentTypesMap().count("FormPage"), 0u) << "the global map is kept";
}

TEST(DrawingEnums, ValuesTheLandedCallersCompareAgainst)
{
    EXPECT_EQ(Effects::NONE, 0);
    EXPECT_EQ(Effects::DROP_SHADOW, 2);
    EXPECT_EQ(Effects::SILHOUETTE, 5);
    EXPECT_EQ(ArrangeActions::BRING_TO_FRONT, "bringToFront");
    EXPECT_EQ(ArrangeActions::UNGROUP, "ungroup");
    EXPECT_EQ(GameMode::MODE, "editor");
    EXPECT_EQ(GameMode::CURRENT_EDITOR_MODE, "selection");
}

TEST(DrawingEnums, TheFactoryStartsWithEveryShortcutEnabled)
{
    test::FrameworkFactoryDouble factory;
    EXPECT_EQ(Shortcuts::names.size(), 26u);
    for (const auto& name : Shortcuts::names)
        EXPECT_TRUE(factory.isShortcutEnabled(name)) << name;
    // The switch is set through the constant and read through the literal, which shows that both
    // name the same entry. The check on "ctrl+y" shows that its neighbours are left alone.
    factory.enableShortcut(Shortcuts::CTRL_Z, false);
    EXPECT_FALSE(factory.isShortcutEnabled("ctrl+z"));
    EXPECT_TRUE(factory.isShortcutEnabled("ctrl+y"));
    factory.enableShortcut(Shortcuts::CTRL_Z, true);
    EXPECT_TRUE(factory.isShortcutEnabled("ctrl+z"));
    // Every listed name was found enabled above, so this one is not listed: an unknown shortcut
    // counts as disabled.
    EXPECT_FALSE(factory.isShortcutEnabled("ctrl+q"));
}
