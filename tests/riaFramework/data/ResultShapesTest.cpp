/*
 * Checks the rows of a results list: how a row works out its score from a tree of slide groups,
 * and what refreshing and cloning the list do to its rows. Small hotspot slides with a known score
 * feed the groups, and a row combines its group's level with the number of levels shown to decide
 * whether the groups below count too. The score follows the current state of the slides, so the
 * cases change a slide and read the same row again.
 */
#include "riaFramework/data/ResultsPageModel.h"
#include "riaFramework/data/ShapeFeedbackResults.h"
#include "riaFramework/data/ShapeResultOption.h"
#include "riaFramework/enums/BranchetSlideTypes.h"
#include "riaFramework/enums/InteractionConstants.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/interaction/Action.h"
#include "support/riaFramework/CanvasDouble.h"
#include "support/riaFramework/FrameworkFactoryDouble.h"
#include "support/riaFramework/InteractionDoubles.h"
#include "support/riaFramework/RecordingShapeVisitor.h"

#include <gtest/gtest.h>

using riaFramework::data::ResultsPageModel;
using riaFramework::data::ShapeFeedbackResults;
using riaFramework::data::ShapeRectangle;
using riaFramework::data::ShapeResultOption;
using riaFramework::enums::BranchetSlideTypes;
using riaFramework::events::ShapeEvent;
using test::SlideGroupDouble;

namespace {

// A hotspot slide on which `scored` of `maximum` correct hotspots show their answer.
std::shared_ptr<test::BranchetSlideDouble> hotspotSlide(const std::string& uid, int scored, int maximum,
    std::shared_ptr<riaFramework::factories::FrameworkFactory> factory = nullptr)
{
    auto canvas = std::make_shared<test::CanvasDouble>();
    // The factory is null except in the editing case, which passes one to change what a row reads.
    canvas->setFactory(std::move(factory));
    auto slide = std::make_shared<test::BranchetSlideDouble>(canvas, BranchetSlideTypes::HOTSPOT_INTERACTION, uid);
    for (int i = 0; i < maximum; ++i) {
        auto shape = std::make_shared<riaFramework::data::ShapeRectangle>(0, 0, 10, 10);
        auto hotspot = std::make_shared<test::InteractionDouble>();
        hotspot->setValue(riaFramework::enums::InteractionConstants::VALUE_CORRECT);
        // Every hotspot holds the correct value, so all of them count towards the maximum, and
        // only the first ones show their answer: 2 of 3 gives true, true, false and a score of
        // 2/3.
        hotspot->setShowAnswer(i < scored);
        shape->setInteraction(hotspot);
        canvas->addShape(shape);
    }
    return slide;
}

// Supplies a drawing manager, which is what makes a slide on this factory's canvas count as being
// edited.
class EditorFactory : public test::FrameworkFactoryDouble {
public:
    std::shared_ptr<riaFramework::managers::IDrawingManager> drawingManager() const override
    {
        return std::make_shared<test::DrawingManagerDouble>("selection");
    }
};

// Section 1 (1/2) holds 1.1 (2/3), which holds 1.1.1 (1/1).
struct Sections {
    // The three groups must stay in this order, because members are initialised as declared and
    // each group is added to the one before it.
    std::shared_ptr<SlideGroupDouble> section = std::make_shared<SlideGroupDouble>("1", 1, hotspotSlide("s1", 1, 2));
    std::shared_ptr<SlideGroupDouble> sub = section->add(std::make_shared<SlideGroupDouble>("", 2, hotspotSlide("s11", 2, 3)));
    std::shared_ptr<SlideGroupDouble> leaf = sub->add(std::make_shared<SlideGroupDouble>("", 3, hotspotSlide("s111", 1, 1)));

    std::shared_ptr<ShapeResultOption> row(const std::shared_ptr<SlideGroupDouble>& group, int32_t levels)
    {
        auto made = std::make_shared<ShapeResultOption>(0, 0, 300, 40);
        made->setSlideGroup(group);
        made->setNumberOfLevels(levels);
        return made;
    }
};

}  // namespace

// A group above the deepest level shown counts only its own slide, since its subgroups have rows
// of their own. A group on that level adds up everything below it: with one level shown, section 1
// gives 1/2 + 2/3 + 1/1 = 4/6, and with three levels it gives 1/2.
TEST(ShapeResultOption, ScoreAddsUpTheGroupsOnTheDeepestLevelShown)
{
    Sections sections;
    struct Case {
        std::shared_ptr<SlideGroupDouble> group;
        int32_t levels;
        std::string score;
    };
    for (const auto& c : std::vector<Case>{{sections.section, 1, "4/6"}, {sections.section, 3, "1/2"},
             {sections.sub, 2, "3/4"}, {sections.sub, 3, "2/3"}, {sections.leaf, 1, "1/1"}, {sections.leaf, 3, "1/1"}}) {
        EXPECT_EQ(sections.row(c.group, c.levels)->score(), c.score)
            << "level " << c.group->level() << " of " << c.levels;
    }
    auto odd = std::make_shared<SlideGroupDouble>("", 4, hotspotSlide("s4", 1, 1));
    EXPECT_EQ(sections.row(odd, 3)->score(), "0/0") << "a group of another level counts nothing";
    EXPECT_EQ(std::make_shared<ShapeResultOption>()->score(), ShapeResultOption::INITIAL_SCORE);
}

TEST(ShapeResultOption, RestoredScoresCountWhileTheSlideIsNotLoaded)
{
    auto top = std::make_shared<SlideGroupDouble>("1", 2, hotspotSlide("a", 1, 1));
    auto a = std::dynamic_pointer_cast<test::BranchetSlideDouble>(top->slideData());
    a->setInitialized(false);
    a->model->setScoreWhenAnswersRestored("2/3");
    auto b = hotspotSlide("b", 0, 5);
    b->setInitialized(false);
    b->model->setScoreWhenAnswersRestored("1/1");
    top->add(std::make_shared<SlideGroupDouble>("", 3, b));
    auto row = std::make_shared<ShapeResultOption>();
    row->setSlideGroup(top);
    row->setNumberOfLevels(2);
    // Both slides are unloaded, so the restored scores are added: 2/3 + 1/1 = 3/4. The hotspots,
    // which would give 1/1 and 0/5, are not looked at.
    EXPECT_EQ(row->score(), "3/4");

    a->setInitialized(true);
    EXPECT_EQ(row->score(), "2/2") << "a loaded slide is scored";
    b->model->setScoreWhenAnswersRestored("one of two");
    // Slide a is loaded and gives 1/1, while b falls back to its hotspots with 0/5, which makes
    // 1/6.
    EXPECT_EQ(row->score(), "1/6") << "an unreadable restored score falls back to scoring the slide";
}

TEST(ShapeResultOption, ReadsInitialScoreWhileEditing)
{
    auto group = std::make_shared<SlideGroupDouble>("1", 1, hotspotSlide("e", 1, 1, std::make_shared<EditorFactory>()));
    auto row = std::make_shared<ShapeResultOption>();
    row->setSlideGroup(group);
    // The slide's one hotspot shows its answer and would score 1/1 outside the editor.
    EXPECT_EQ(row->score(), "0/0");
}

TEST(ShapeResultOption, FieldsAndRefresh)
{
    auto rowShape = std::make_shared<ShapeResultOption>(1, 2, 3, 4);
    auto& row = *rowShape;
    EXPECT_EQ(row.slideUID(), "");
    EXPECT_FALSE(row.visited());
    EXPECT_EQ(row.numberOfLevels(), 3);
    EXPECT_EQ(row.numberingStyle(), "1.1");
    row.setNumberingStyle("");
    EXPECT_EQ(row.numberingStyle(), "") << "a row stores any style";
    ResultsPageModel page;
    page.setNumberingStyle("");
    EXPECT_EQ(page.numberingStyle(), "1.1") << "the page ignores an empty style";
    page.setNumberingStyle("1.A");
    EXPECT_EQ(page.numberingStyle(), "1.A");

    auto group = std::make_shared<SlideGroupDouble>("1", 1, hotspotSlide("r", 0, 0));
    group->slideData()->setIsVisited(true);
    row.setSlideGroup(group);
    EXPECT_EQ(row.slideUID(), "r");
    EXPECT_TRUE(row.visited());

    auto list = std::make_shared<ShapeFeedbackResults>(0, 0, 400, 300);
    // This row has no slide group, so refreshing the list also covers a row without a slide to
    // reset.
    auto plain = std::make_shared<ShapeResultOption>();
    list->setDataProvider({rowShape, plain});
    std::vector<std::string> updates;
    auto onList = list->addEventListener(ShapeEvent::SHAPE_UPDATED, [&](platform::core::Event&) { updates.push_back("list"); });
    auto onRow = row.addEventListener(ShapeEvent::SHAPE_UPDATED, [&](platform::core::Event& event) {
        EXPECT_EQ(static_cast<ShapeEvent&>(event).shape, nullptr);
        updates.push_back("row");
    });
    list->refresh();
    EXPECT_FALSE(row.visited()) << "refresh counts the slide as not visited again";
    // The rows announce their update before the list does, so a listener on the list finds them
    // already refreshed.
    EXPECT_EQ(updates, (std::vector<std::string>{"row", "list"}));
}

TEST(ShapeFeedbackResults, ACopyKeepsItsRows)
{
    Sections sections;
    auto list = std::make_shared<ShapeFeedbackResults>(10, 20, 400, 300);
    auto first = sections.row(sections.section, 1);
    first->setNumberingStyle("1.a");
    list->setDataProvider({first, sections.row(sections.leaf, 3)});
    list->setUidDataProvider({"s1", "s111"});
    // The registrations are keyed by the source's row objects, which the copy does not hold
    // because its rows are new.
    auto actions = std::make_shared<ShapeFeedbackResults::ActionsToRegister>();
    (*actions)[first] = std::make_shared<riaFramework::interaction::Action>(1, 2);
    list->setActionsToRegister(actions);

    auto copy = std::dynamic_pointer_cast<ShapeFeedbackResults>(list->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->x(), 10);
    EXPECT_EQ(copy->width(), 400);
    ASSERT_EQ(copy->dataProvider().size(), 2u);
    const auto& row = copy->dataProvider()[0];
    EXPECT_NE(row, first) << "the rows are copies";
    // The slide group is shared with the source row, not cloned.
    EXPECT_EQ(row->slideGroup(), sections.section);
    EXPECT_EQ(row->numberingStyle(), "1.a");
    // This score needs the level count of 1 to be copied as well; with the default of 3 the row
    // would read 1/2.
    EXPECT_EQ(row->score(), "4/6");
    EXPECT_EQ(copy->dataProvider()[1]->slideUID(), "s111");
    EXPECT_EQ(copy->uidDataProvider(), (std::vector<std::string>{"s1", "s111"}));
    EXPECT_EQ(copy->actionsToRegister(), nullptr) << "the loader's registrations are not copied";

    // Cloning a row by itself drops its slide group, so the groups on the copied rows above come
    // from the list's own copying.
    auto rowCopy = std::dynamic_pointer_cast<ShapeResultOption>(first->clone());
    ASSERT_TRUE(rowCopy);
    EXPECT_EQ(rowCopy->slideGroup(), nullptr) << "a row's own copy keeps the placeholder only";
}

TEST(ShapeFeedbackResults, VisitorCalls)
{
    test::RecordingShapeVisitor visitor;
    std::make_shared<ShapeFeedbackResults>()->accept(visitor);
    std::make_shared<ShapeResultOption>()->accept(visitor);
    // A result row has no visitor operation of its own name; it is visited through visitMpcMpr.
    EXPECT_EQ(visitor.operations(), (std::vector<std::string>{"visitFeedbackResults", "visitMpcMpr"}));
}
