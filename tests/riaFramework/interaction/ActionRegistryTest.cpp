/*
 * Pins down what the action registry offers: the order of triggers and actions, which triggers go
 * with an action, event-name bindings and localized labels. Most tests read the process-wide
 * registry from instance(), so state left by one test can reach the next; setInstance(nullptr)
 * drops that registry and the following instance() call yields a fresh one. The trigger exclusions
 * live apart from it in a static table that registries share. A registry takes its labels when it
 * is made, which is why the fixture chooses a locale first and replaces the registry afterwards.
 */
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/kernel/captions/PlatformResourceManager.h"
#include "platform/resources/ResourceManager.h"
#include "riaFramework/interaction/ActionRegistry.h"

#include "support/riaFramework/ShippedCaptions.h"

#include <gtest/gtest.h>

#include <filesystem>

using foundation::kernel::captions::CaptionManager;
using riaFramework::interaction::ActionInfo;
using riaFramework::interaction::ActionRegistry;
using R = riaFramework::interaction::ActionRegistry;

namespace {

// Reduces the infos to their codes, in list order, so the comparisons below do not depend on
// labels or on the locale in use.
std::vector<int32_t> codes(const ActionRegistry::Infos& infos)
{
    std::vector<int32_t> out;
    for (const auto& info : infos)
        out.push_back(info.value);
    return out;
}

// Gives a test access to the shared exclusion table.
class TableAccess : public ActionRegistry {
public:
    static void drop() { exclusionTable().reset(); }
    static bool exists() { return exclusionTable().has_value(); }
};

// The shipped caption bundles in one locale, and a fresh registry that took its labels from them.
class ShippedCaptions : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        test::ShippedCaptions::load();
    }
    void install(const std::string& locale)
    {
        test::ShippedCaptions::use(locale);
        // A registry that already exists keeps the labels of its old locale, so it has to go
        // before the new locale can show.
        ActionRegistry::setInstance(nullptr);
    }
    void TearDown() override
    {
        // Keeps a registry with this locale's labels from reaching tests outside the fixture.
        ActionRegistry::setInstance(nullptr);
        test::ShippedCaptions::reset();
    }
};

}  // namespace

TEST(ActionRegistry, OffersTriggersAndActionsInTheirOrder)
{
    const auto& registry = ActionRegistry::instance();
    EXPECT_EQ(codes(registry.availableTriggers), (std::vector<int32_t>{6, 7, 5, 13, 1, 2, 3, 4, 8, 9, 10, 11}));
    // The order is not numeric: 6 and 7 lead, and 30 stands between 26 and 27.
    EXPECT_EQ(codes(registry.availableActions),
        (std::vector<int32_t>{6, 7, 4, 5, 2, 3, 1, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
            24, 25, 26, 30, 27, 28, 29}));
    // The same order as above with 8, 9, 10 and 11 left out.
    EXPECT_EQ(codes(registry.getNonMediaTriggers()), (std::vector<int32_t>{6, 7, 5, 13, 1, 2, 3, 4}));
    // The dashboard list drops 22, 23, 25, 26, 28, 29 and 30 and keeps the remaining actions in
    // place.
    EXPECT_EQ(codes(registry.getFilteredActions(registry.EXCLUDED_ACTIONS_FROM_DASHBOARD)),
        (std::vector<int32_t>{6, 7, 4, 5, 2, 3, 1, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 24, 27}));
    const ActionRegistry::Infos given{{"b", 2}, {"a", 1}, {"c", 3}};
    // A second argument replaces the registry's own actions as the list to filter: excluding 1
    // from 2, 1, 3 leaves 2, 3.
    EXPECT_EQ(codes(registry.getFilteredActions({1}, &given)), (std::vector<int32_t>{2, 3})) << "the given order";
}

TEST(ActionRegistry, TriggersEachActionMayBePairedWith)
{
    const auto& registry = ActionRegistry::instance();
    const auto* offered = &registry.availableTriggers;
    // The offered triggers in their order without 13, the drag trigger, which among these rows is
    // left to cloning a shape and to the unlisted code 99.
    const std::vector<int32_t> allButDrag{6, 7, 5, 1, 2, 3, 4, 8, 9, 10, 11};
    struct Case {
        int32_t action;
        std::vector<int32_t> triggers;
    };
    // Code 99 is not an offered action and has no exclusions, so it keeps the full list, 13
    // included.
    const Case cases[] = {
        {R::ACTION_CLONE_SHAPE, {R::TRIGGER_MOUSE_DRAG}},
        {R::ACTION_USE_MAGNIFYING_MODE, {R::TRIGGER_ENTER}},
        {R::ACTION_USE_SPOTLIGHT, {R::TRIGGER_MOUSE_CLICK}},
        {R::ACTION_SAVE_SCREENSHOT, {R::TRIGGER_MOUSE_CLICK}},
        {R::ACTION_SAVE_SCREENSHOT_SECTION, {R::TRIGGER_MOUSE_CLICK}},
        {R::ACTION_RANDOMIZE_STACK, {R::TRIGGER_MOUSE_CLICK, R::TRIGGER_MOUSE_OVER}},
        {R::ACTION_SHOW, allButDrag},
        {R::ACTION_NONE, allButDrag},
        {R::ACTION_TOGGLE_FULLSCREEN, allButDrag},
        {R::ACTION_OPEN_COLORING_MENU, allButDrag},
        {R::ACTION_RESET_DRAWING, allButDrag},
        {99, {6, 7, 5, 13, 1, 2, 3, 4, 8, 9, 10, 11}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(codes(registry.getAvailableTriggersForActionType(c.action, offered)), c.triggers) << c.action;
    // A null list gives an empty result; it does not fall back to the registry's own triggers.
    EXPECT_TRUE(registry.getAvailableTriggersForActionType(R::ACTION_SHOW, nullptr).empty());
}

TEST(ActionRegistry, WithoutTheSharedTableNothingIsFiltered)
{
    // An earlier test may have called instance() and so filled the table, which would hide the
    // unfiltered case.
    TableAccess::drop();
    ActionRegistry made;  // not through instance
    EXPECT_FALSE(TableAccess::exists());
    EXPECT_EQ(codes(made.getAvailableTriggersForActionType(R::ACTION_CLONE_SHAPE, &made.availableTriggers)),
        codes(made.availableTriggers));
    // instance() brings the table back, and the registry made before it filters at once, because
    // the table is looked up on the call and not held per registry.
    ActionRegistry::instance();
    EXPECT_TRUE(TableAccess::exists());
    EXPECT_EQ(codes(made.getAvailableTriggersForActionType(R::ACTION_CLONE_SHAPE, &made.availableTriggers)),
        (std::vector<int32_t>{13}));
}

TEST(ActionRegistry, BindsTriggersToEventNamesPerRegistry)
{
    // Starts without bindings that another test may have left on the shared registry.
    ActionRegistry::setInstance(nullptr);
    auto& registry = ActionRegistry::instance();
    // An unbound name answers -1, while an unbound trigger answers an empty optional.
    EXPECT_EQ(registry.getTriggerByListener("slideEnter"), -1);
    EXPECT_EQ(registry.getListenerByTrigger(R::TRIGGER_ENTER), std::nullopt);
    registry.registerListener(R::TRIGGER_ENTER, "slideEnter");
    registry.registerListener(R::TRIGGER_EXIT, "slideExit");
    EXPECT_EQ(registry.getTriggerByListener("slideEnter"), 1);
    EXPECT_EQ(registry.getListenerByTrigger(R::TRIGGER_EXIT), "slideExit");
    // A trigger holds one event name, so after this the old name no longer leads back to it.
    registry.registerListener(R::TRIGGER_ENTER, "somethingElse");
    EXPECT_EQ(registry.getTriggerByListener("slideEnter"), -1) << "a binding is replaced";

    auto installed = std::make_shared<ActionRegistry>();
    ActionRegistry::setInstance(installed);
    EXPECT_EQ(&ActionRegistry::instance(), installed.get());
    EXPECT_EQ(ActionRegistry::instance().getTriggerByListener("slideExit"), -1) << "a new registry has no bindings";
    ActionRegistry::setInstance(nullptr);
    // The local pointer still owns the old registry, so its address cannot be reused and the
    // comparison really shows a different object.
    EXPECT_NE(&ActionRegistry::instance(), installed.get());
}

TEST_F(ShippedCaptions, LabelsComeFromTheShippedBundles)
{
    for (const std::string locale : {"en_US", "no_NO"}) {
        install(locale);
        const auto& registry = ActionRegistry::instance();
        for (const auto* list : {&registry.availableTriggers, &registry.availableActions})
            for (const ActionInfo& info : *list) {
                EXPECT_FALSE(info.label.empty()) << locale << " " << info.value;
                // An asterisk in a label is taken as the sign of a caption that the bundle lacks.
                EXPECT_EQ(info.label.find('*'), std::string::npos) << locale << " misses " << info.label;
            }
    }
    install("en_US");
    const auto& registry = ActionRegistry::instance();
    EXPECT_EQ(registry.getCaptionForTrigger(R::TRIGGER_MOUSE_CLICK), "On click");
    EXPECT_EQ(registry.getCaptionForAction(R::ACTION_NEXT_SLIDE), "Go to next slide");
    EXPECT_EQ(registry.getTriggerInfoByType(R::TRIGGER_MEDIA_TIME), ActionInfo("At media time", 11));
    EXPECT_EQ(registry.getActionInfoByType(R::ACTION_RANDOMIZE_STACK), ActionInfo("Shuffle stack", 27));
    // The registry has to be fetched again after install, since the one referred to above has been
    // dropped and carried the English labels.
    install("no_NO");
    EXPECT_EQ(ActionRegistry::instance().getCaptionForAction(R::ACTION_NEXT_SLIDE), "Gå til neste lysbilde");
}

// These codes have constants but are missing from the offered lists that captions and infos are
// looked up in, so the text is empty and the info is an empty optional.
TEST(ActionRegistry, CodesThatAreNotOfferedHaveNoCaptionOrInfo)
{
    const auto& registry = ActionRegistry::instance();
    EXPECT_EQ(registry.getCaptionForTrigger(R::TRIGGER_MOUSE_OUT), "");
    EXPECT_EQ(registry.getCaptionForTrigger(R::TRIGGER_EVALUATE_INTERACTION), "");
    EXPECT_EQ(registry.getCaptionForAction(R::ACTION_NONE), "");
    EXPECT_EQ(registry.getTriggerInfoByType(R::TRIGGER_EVALUATE_INTERACTION), std::nullopt);
    EXPECT_EQ(registry.getActionInfoByType(R::ACTION_NONE), std::nullopt);
}
