/*
 * Checks how FeedbackUtils scores a quiz slide and builds its feedback rows, how it flattens views
 * and shapes through groups, embedded slides and text boxes, and how InteractionGlobalPoints
 * stores scores per slide and adds them up per branch. Most tests build a QuizSlide, put
 * interactions with a preset verdict on its shapes, and compare the pair of points scored and
 * maximum along with the rows. The slide type decides which scoring rule applies, so similar
 * interactions give different totals on different slides. The points live in a singleton, which
 * has to be emptied around each test that uses it. The remaining tests cover the models for
 * feedback rows and verdict texts, group labels and inline controllers.
 */
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/kernel/captions/PlatformResourceManager.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/resources/ResourceManager.h"
#include "riaFramework/Branchet/views/IBranchArtCanvas.h"
#include "riaFramework/data/FeedbackModel.h"
#include "riaFramework/data/ResultsPageModel.h"
#include "riaFramework/data/ShapeCanvas.h"
#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/data/interactions/InteractionFeedback.h"
#include "riaFramework/enums/BranchetSlideTypes.h"
#include "riaFramework/enums/DrawingModes.h"
#include "riaFramework/enums/SlideLayerTypes.h"
#include "riaFramework/enums/InteractionConstants.h"
#include "riaFramework/events/InteractionEvent.h"
#include "riaFramework/interaction/Action.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/views/FeedbackUtils.h"
#include "riaFramework/utils/InteractionGlobalPoints.h"
#include "riaFramework/views/shapes/IShapeViewCanvas.h"
#include "riaFramework/views/shapes/IShapeViewGroup.h"
#include "riaFramework/views/shapes/ITextViewContainer.h"
#include "support/riaFramework/CanvasDouble.h"
#include "support/riaFramework/FrameworkFactoryDouble.h"
#include "support/riaFramework/InteractionDoubles.h"

#include "support/riaFramework/ShippedCaptions.h"

#include <gtest/gtest.h>

#include <filesystem>

using foundation::kernel::captions::CaptionManager;
using platform::core::Variant;
using riaFramework::data::FeedbackModel;
using riaFramework::data::IShape;
using riaFramework::data::ShapeRectangle;
using riaFramework::data::interactions::InteractionFeedback;
using riaFramework::enums::BranchetSlideTypes;
using riaFramework::enums::InteractionConstants;
using riaFramework::views::FeedbackUtils;
using riaFramework::utils::InteractionGlobalPoints;
using Types = riaFramework::enums::BranchetSlideTypes;

namespace {

const std::string CORRECT = InteractionConstants::VALUE_CORRECT;
const std::string WRONG = InteractionConstants::VALUE_WRONG;

// A group view double: its member views are its display children too.
class GroupViewDouble : public test::ShapeViewDouble, public riaFramework::views::shapes::IShapeViewGroup {
public:
    using ShapeViewDouble::ShapeViewDouble;
    std::vector<std::shared_ptr<IShapeView>> groupedShapeViews() const override { return members; }
    void add(const std::shared_ptr<test::ShapeViewDouble>& member)
    {
        // Both lists are needed: the walk down through groups reads the members, while the walk up
        // from a view to its canvas follows display parents.
        members.push_back(member);
        addChild(member);
    }
    std::vector<std::shared_ptr<IShapeView>> members;
};

// A view that shows an embedded slide.
class EmbeddedViewDouble : public test::ShapeViewDouble, public riaFramework::views::shapes::IShapeViewCanvas {
public:
    using ShapeViewDouble::ShapeViewDouble;
};

// A text view that holds views placed inline in its text.
class TextContainerViewDouble : public test::ShapeViewDouble, public riaFramework::views::shapes::ITextViewContainer {
public:
    using ShapeViewDouble::ShapeViewDouble;
    Views innerTextViews() const override { return inner; }
    Views inner;
};

// A quiz slide of one type on a canvas double whose views are its display children.
struct QuizSlide {
    explicit QuizSlide(const std::string& type, double scorePerAnswer = 1)
        : slide(std::make_shared<test::BranchetSlideDouble>(canvas, type, "slide-" + type))
    {
        // The score per answer sits on the slide's model, not on the slide, so a test can change
        // it later or share it with another slide.
        slide->model->interactionFeedback()->setScoreForEveryCorrectAnswer(scorePerAnswer);
    }

    std::shared_ptr<ShapeRectangle> shape()
    {
        return std::make_shared<ShapeRectangle>(10, 10, 50, 50);
    }
    // A shape with the interaction, its view placed on the canvas.
    template <class Interaction>
    std::shared_ptr<Interaction> add(const std::shared_ptr<Interaction>& interaction, std::shared_ptr<IShape> on = nullptr)
    {
        // Callers that need the shape afterwards, for instance to give it a player side, pass
        // their own; the others get a fresh rectangle.
        if (!on)
            on = shape();
        on->setInteraction(interaction);
        place(on);
        return interaction;
    }
    std::shared_ptr<test::ShapeViewDouble> place(const std::shared_ptr<IShape>& on)
    {
        // The canvas keeps its list of views apart from its display children. Scoring reads the
        // list, but finding the canvas parent of a view needs the display link, so the view is
        // entered in both.
        auto view = canvas->addShape(on);
        canvas->addChild(view);
        return view;
    }
    // The defaults describe an answer that is shown and has no feedback text. A hidden answer can
    // still raise the maximum, but it gives no row and no points.
    std::shared_ptr<test::InteractionDouble> interaction(const std::string& value, bool shown = true,
        const std::string& feedback = {})
    {
        auto made = std::make_shared<test::InteractionDouble>();
        made->setValue(value);
        made->setShowAnswer(shown);
        made->setFeedback(feedback);
        return made;
    }
    // A correct matching interaction relating a and b, on a shape whose player side joined start and end.
    std::shared_ptr<test::PlayerInteractionDouble> addMatching(const std::shared_ptr<IShape>& a,
        const std::shared_ptr<IShape>& b, const std::shared_ptr<IShape>& start, const std::shared_ptr<IShape>& end)
    {
        auto matching = interaction(InteractionConstants::VALUE_CORRECT, true, "joined");
        // The pair that belongs together is stored on the interaction, and the pair the player
        // joined on the player side; scoring compares the two.
        matching->related = test::relatedShapes({a, b});
        auto on = shape();
        auto player = std::make_shared<test::PlayerInteractionDouble>();
        player->setStartShape(start);
        player->setEndShape(end);
        on->setPlayerInteraction(player);
        add(matching, on);
        // Returned so that a test can put the same player-side state on a second shape. The shapes
        // a and b are not placed here; a caller that wants a row to point at a view places them
        // itself.
        return player;
    }
    FeedbackUtils::Feedbacks score() const { return FeedbackUtils::getFeedbacksDataProvider(slide); }

    // Must stay declared before the slide: members are initialised in order of declaration, and
    // the slide's initialiser uses the canvas.
    std::shared_ptr<test::CanvasDouble> canvas = std::make_shared<test::CanvasDouble>();
    std::shared_ptr<test::BranchetSlideDouble> slide;
};

// Drops the rows and keeps scored and maximum, in that order, so a test can compare both numbers
// at once.
FeedbackUtils::Score scoreOf(const FeedbackUtils::Feedbacks& feedbacks)
{
    return {feedbacks.scored, feedbacks.maximum};
}

// The shipped caption bundles in one locale.
class VerdictCaptions : public testing::Test {
protected:
    // Runs once before the first test of the suite, whereas the locale is chosen inside a test and
    // reset after each one.
    static void SetUpTestSuite()
    {
        test::ShippedCaptions::load();
    }
    void install(const std::string& locale)
    {
        test::ShippedCaptions::use(locale);
    }
    void TearDown() override
    {
        test::ShippedCaptions::reset();
    }
};

}  // namespace

TEST_F(VerdictCaptions, AnEmptyAnswerTakesTheVerdictCaptionOnceInBothLocales)
{
    struct Case {
        std::string locale, trueCaption, falseCaption;
    };
    for (const auto& c : {Case{"en_US", "Correct", "Wrong"}, Case{"no_NO", "Riktig", "Feil"}}) {
        install(c.locale);
        FeedbackModel row;
        EXPECT_EQ(row.answer(), std::optional<std::string>("")) << "a new row's answer is the empty text";
        // Setting the value is enough to fill an empty answer. The caption is stored as ordinary
        // text, which is why the next change of value does not swap it.
        row.setValue(false);
        EXPECT_EQ(row.answer(), c.falseCaption) << c.locale;
        row.setValue(true);
        EXPECT_EQ(row.answer(), c.falseCaption) << "a filled answer is never replaced";
        // The value is already true here, so writing an empty answer is filled at once with the
        // true caption.
        row.setAnswer(std::string());
        EXPECT_EQ(row.answer(), c.trueCaption) << "writing the answer again fills it by the value";
        row.setAnswer("typed");
        EXPECT_EQ(row.answer(), "typed");
        // Null and empty differ: an empty answer asks for a caption, a null one does not, even
        // when the value is set afterwards.
        row.setAnswer(std::nullopt);
        row.setValue(false);
        EXPECT_EQ(row.answer(), std::nullopt) << "a null answer stays null";
    }
}

TEST(FeedbackModel, ReplacingTheAnswerRowsNotifies)
{
    FeedbackModel row;
    ASSERT_TRUE(row.answers());
    EXPECT_EQ(row.answers()->length(), 0);
    std::vector<std::string> changed;
    auto handle = row.addEventListener(platform::core::PropertyChangeEvent::PROPERTY_CHANGE,
        [&](platform::core::Event& event) {
            changed.push_back(static_cast<platform::core::PropertyChangeEvent&>(event).property());
        });
    auto answer = std::make_shared<FeedbackModel>();
    row.setAnswerRows({answer});
    // The rows are announced under the property name "answers", which differs from the name of the
    // setter; a listener has to compare with that.
    EXPECT_EQ(changed, std::vector<std::string>{"answers"});
    ASSERT_EQ(row.answerRows().size(), 1u);
    EXPECT_EQ(row.answerRows()[0], answer);
}

TEST(InteractionFeedback, DefaultsNotificationsAndCopy)
{
    auto feedback = std::make_shared<InteractionFeedback>();
    EXPECT_EQ(feedback->scoreForEveryCorrectAnswer(), 1);
    EXPECT_EQ(feedback->unansweredScore(), 0);
    EXPECT_EQ(InteractionFeedback::FEEDBACK_PARTIALLY_CORRECT, "feedback_partially_correct");
    std::vector<std::string> changed;
    auto handle = feedback->addEventListener(platform::core::PropertyChangeEvent::PROPERTY_CHANGE,
        [&](platform::core::Event& event) {
            changed.push_back(static_cast<platform::core::PropertyChangeEvent&>(event).property());
        });
    // Each value differs from the default, and the setters run in the order in which the names are
    // expected below.
    feedback->setCorrectText("Well done");
    feedback->setWrongText("Try again");
    feedback->setUnansweredText("Answer first");
    feedback->setPartiallyCorrectText("Almost");
    feedback->setUnansweredScore(-1);
    feedback->setScoreForEveryCorrectAnswer(2.5);
    feedback->setCorrectSoundFeedback(std::make_shared<riaFramework::interaction::Action>(1, 2));
    EXPECT_EQ(changed, (std::vector<std::string>{"correctText", "wrongText", "unansweredText", "partiallyCorrectText",
                           "unansweredScore", "scoreForEveryCorrectAnswer", "correctSoundFeedback"}));

    // Texts and scores carry over to the copy, but the sound set above does not, so a caller that
    // needs it must set it again.
    auto copy = feedback->clone();
    EXPECT_EQ(copy->correctText(), "Well done");
    EXPECT_EQ(copy->wrongText(), "Try again");
    EXPECT_EQ(copy->unansweredText(), "Answer first");
    EXPECT_EQ(copy->partiallyCorrectText(), "Almost");
    EXPECT_EQ(copy->unansweredScore(), -1);
    EXPECT_EQ(copy->scoreForEveryCorrectAnswer(), 2.5);
    EXPECT_EQ(copy->correctSoundFeedback(), nullptr) << "the copy has no sound actions";
}

TEST(FeedbackUtils, MatchingSlidesHalveTheirScoreTruncated)
{
    // Each pair has one shape with an interaction worth 1 point. Three pairs give 3 / 2 = 1.5, cut
    // to 1, and four give 4 / 2 = 2; score and maximum are halved alike.
    for (const auto& [pairs, expected] : std::vector<std::pair<int, FeedbackUtils::Score>>{{3, {1, 1}}, {4, {2, 2}}}) {
        QuizSlide quiz(Types::MATCHING_INTERACTION);
        for (int i = 0; i < pairs; ++i) {
            auto a = quiz.shape();
            auto b = quiz.shape();
            quiz.place(a);
            // The related pair is (a, b) but the player joined b to a, so these points also show
            // that direction does not matter.
            quiz.addMatching(a, b, b, a);  // joined either way round
        }
        auto feedbacks = quiz.score();
        EXPECT_EQ(scoreOf(feedbacks), expected) << pairs << " pairs";
        ASSERT_EQ(feedbacks.rows.size(), static_cast<size_t>(pairs));
        const auto answer = feedbacks.rows[0]->answerRows().at(0);
        EXPECT_TRUE(answer->value());
        EXPECT_EQ(answer->title(), "joined");
        // In each round a is placed before the shape with the interaction, so the first view on
        // the canvas is that of the first pair's a.
        EXPECT_EQ(feedbacks.rows[0]->view(), quiz.canvas->shapeViewList()[0]) << "points at the first shape's view";
    }
}

TEST(FeedbackUtils, AnUnmatchedPairIsWrongWithoutTitle)
{
    QuizSlide quiz(Types::MATCHING_INTERACTION);
    auto a = quiz.shape();
    // The player starts at the right shape but ends at one outside the pair, so the match fails
    // even though the interaction's own value is correct.
    auto player = quiz.addMatching(a, quiz.shape(), a, quiz.shape());
    auto second = quiz.shape();
    // Two shapes with interactions share one player side. They count as 2 / 2 = 1 towards the
    // maximum, and the shared state is reported in a single row.
    second->setPlayerInteraction(player);
    quiz.add(quiz.interaction(CORRECT), second);

    auto feedbacks = quiz.score();
    EXPECT_EQ(scoreOf(feedbacks), (FeedbackUtils::Score{0, 1}));
    ASSERT_EQ(feedbacks.rows.size(), 1u) << "one row per player-side state";
    EXPECT_FALSE(feedbacks.rows[0]->answerRows().at(0)->value());
    EXPECT_EQ(feedbacks.rows[0]->answerRows().at(0)->title(), "");
}

TEST(FeedbackUtils, EssaysScoreOneOfOneAndUnknownTypesNothing)
{
    QuizSlide essay(Types::ESSAY_INTERACTION, 5);
    // Three hidden wrong answers at 5 points each would change the result if essays were counted
    // like other slides; the result stays 1 of 1.
    for (int i = 0; i < 3; ++i)
        essay.add(essay.interaction(WRONG, false));
    EXPECT_EQ(scoreOf(essay.score()), (FeedbackUtils::Score{1, 1}));
    EXPECT_TRUE(essay.score().rows.empty());

    // The interaction is correct and shown, so it is the slide type alone that keeps the score and
    // the rows empty.
    QuizSlide other(Types::PRESENTATION_SLIDE);
    other.add(other.interaction(CORRECT));
    auto feedbacks = other.score();
    EXPECT_EQ(scoreOf(feedbacks), (FeedbackUtils::Score{0, 0}));
    EXPECT_TRUE(feedbacks.rows.empty());
    EXPECT_EQ(scoreOf(FeedbackUtils::getFeedbacksDataProvider(nullptr)), (FeedbackUtils::Score{0, 0}));
}

TEST(FeedbackUtils, EveryAdditionIsTruncatedTowardZero)
{
    struct Case {
        double scorePerAnswer;
        FeedbackUtils::Score expected;
    };
    // Two gaps, one answered correctly and shown.
    for (const auto& c : {Case{1, {1, 2}}, Case{0.5, {0, 0}}, Case{1.5, {1, 2}}, Case{2.5, {2, 4}}, Case{0, {1, 2}},
             Case{-3, {1, 2}}}) {
        QuizSlide quiz(Types::FILL_IN_INTERACTION, c.scorePerAnswer);
        quiz.add(quiz.interaction(CORRECT, true));
        quiz.add(quiz.interaction(WRONG, false));
        EXPECT_EQ(scoreOf(quiz.score()), c.expected) << "score per answer " << c.scorePerAnswer;
    }
}

TEST(FeedbackUtils, APlainSlideScoresOnePerAnswer)
{
    auto factory = std::make_shared<test::FrameworkFactoryDouble>();
    // This slide comes from the general factory and is given no score per answer, so each hotspot
    // counts for 1.
    auto slide = factory->createSlideData("Quiz", "", Types::HOTSPOT_INTERACTION);
    auto canvas = std::dynamic_pointer_cast<test::CanvasDouble>(slide->view());
    for (int i = 0; i < 2; ++i) {
        auto shape = std::make_shared<ShapeRectangle>(0, 0, 10, 10);
        auto hotspot = std::make_shared<test::InteractionDouble>();
        hotspot->setValue(CORRECT);
        hotspot->setShowAnswer(i == 0);
        shape->setInteraction(hotspot);
        // No display child is added here: scoring goes by the canvas's own list of views.
        canvas->addShape(shape);
    }
    EXPECT_EQ(FeedbackUtils::getScoreFromSlide(slide), (FeedbackUtils::Score{1, 2}));
}

TEST(FeedbackUtils, HotspotsAndGapsGiveARowPerShownAnswer)
{
    QuizSlide hotspots(Types::HOTSPOT_INTERACTION);
    hotspots.add(hotspots.interaction(CORRECT, true, "found it"));
    hotspots.add(hotspots.interaction(WRONG, true, "missed"));
    // Correct but hidden: it raises the maximum to 2 yet earns nothing and gets no row. The wrong,
    // shown one above does the opposite, giving a row without touching the maximum.
    hotspots.add(hotspots.interaction(CORRECT, false));
    auto feedbacks = hotspots.score();
    EXPECT_EQ(scoreOf(feedbacks), (FeedbackUtils::Score{1, 2})) << "only correct hotspots count towards the maximum";
    ASSERT_EQ(feedbacks.rows.size(), 2u);
    EXPECT_EQ(feedbacks.rows[0]->view(), hotspots.canvas->shapeViewList()[0]);
    EXPECT_EQ(feedbacks.rows[0]->answerRows().at(0)->title(), "found it");
    EXPECT_TRUE(feedbacks.rows[0]->answerRows().at(0)->value());
    EXPECT_EQ(feedbacks.rows[1]->answerRows().at(0)->title(), "missed");
    EXPECT_FALSE(feedbacks.rows[1]->answerRows().at(0)->value());

    QuizSlide gaps(Types::FILL_IN_INTERACTION);
    auto gap = std::make_shared<test::TextInteractionDouble>();
    gap->setValue(WRONG);
    gap->setShowAnswer(true);
    // A text interaction supplies its own feedback for the given answer, and that text ends up in
    // the row's answer, not in its title.
    gap->feedbackOnAnswer = "It is Oslo";
    gaps.add(gap);
    feedbacks = gaps.score();
    // Unlike a wrong hotspot, a wrong gap does count towards the maximum, hence 0 of 1.
    EXPECT_EQ(scoreOf(feedbacks), (FeedbackUtils::Score{0, 1}));
    ASSERT_EQ(feedbacks.rows.size(), 1u);
    EXPECT_EQ(feedbacks.rows[0]->answerRows().at(0)->answer(), "It is Oslo");
}

TEST(FeedbackUtils, DragAndDropCountsEachFirstShapeOnceTowardsTheMaximum)
{
    QuizSlide quiz(Types::DRAG_DROP_INTERACTION, 2);
    auto dragged = quiz.shape();
    auto otherDragged = quiz.shape();
    // Makes one drag relation from a first shape to a new target. The forced flag marks a relation
    // that is evaluated without counting as a right answer.
    auto sub = [&](const std::shared_ptr<IShape>& first, const std::string& value, bool shown, bool forced) {
        auto made = quiz.interaction(value, shown, "onto the box");
        made->setForceEvaluate(forced);
        made->related = test::relatedShapes({first, quiz.shape()});
        return made;
    };
    auto dragDrop = quiz.interaction(CORRECT);
    // At 2 points each, the two distinct first shapes give a maximum of 4. The first two relations
    // score 2 each; the third is correct but forced and scores nothing; the fourth is hidden, so
    // it gives no row. That leaves three rows.
    dragDrop->related = test::Relations{sub(dragged, CORRECT, true, false), sub(dragged, CORRECT, true, false),
        sub(otherDragged, CORRECT, true, true), sub(otherDragged, WRONG, false, false)};
    // The first shapes need views of their own, because a row points at the view of the shape that
    // was dragged, not at the one carrying the interaction.
    auto draggedView = quiz.place(dragged);
    auto otherView = quiz.place(otherDragged);
    quiz.add(dragDrop);

    auto feedbacks = quiz.score();
    EXPECT_EQ(scoreOf(feedbacks), (FeedbackUtils::Score{4, 4}))
        << "two first shapes in the maximum; the two unforced correct ones in the score";
    ASSERT_EQ(feedbacks.rows.size(), 3u);
    EXPECT_EQ(feedbacks.rows[0]->view(), draggedView);
    EXPECT_EQ(feedbacks.rows[2]->view(), otherView);
    EXPECT_TRUE(feedbacks.rows[0]->answerRows().at(0)->value());
    EXPECT_FALSE(feedbacks.rows[2]->answerRows().at(0)->value()) << "a forced evaluation is not a right answer";
}

TEST(FeedbackUtils, MultipleChoiceRowsListTheSelectedAnswers)
{
    QuizSlide quiz(Types::COMPOSITE_EDITOR_INTERACTION, 2);
    auto question = std::make_shared<test::MpcInteractionDouble>();
    question->setShowAnswer(true);
    // The flags are correct, then selected. Of these four answers two are correct, and just the
    // first is both correct and selected. Bergen is selected but wrong, so it appears in the rows
    // without earning points.
    question->setAnswers({std::make_shared<test::AnswerDouble>("Oslo", true, true, "Yes"),
        std::make_shared<test::AnswerDouble>("Bergen", false, true, "No"),
        std::make_shared<test::AnswerDouble>("Norway's capital", true, false),
        std::make_shared<test::AnswerDouble>("Paris", false, false)});
    quiz.add(question);
    // Not set to show its answer, this question still adds its one correct answer to the maximum:
    // 3 * 2 = 6 in all. Its selected right answer earns nothing.
    auto hidden = std::make_shared<test::MpcInteractionDouble>();
    hidden->setAnswers({std::make_shared<test::AnswerDouble>("Oslo", true, true)});
    quiz.add(hidden);

    auto feedbacks = quiz.score();
    EXPECT_EQ(scoreOf(feedbacks), (FeedbackUtils::Score{2, 6}))
        << "three correct answers in all; the one selected and shown scores";
    ASSERT_EQ(feedbacks.rows.size(), 1u) << "a question that does not show its answer gives no row";
    const auto answers = feedbacks.rows[0]->answerRows();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]->title(), "Oslo");
    EXPECT_TRUE(answers[0]->value());
    EXPECT_EQ(answers[0]->answer(), "Yes");
    EXPECT_EQ(answers[1]->title(), "Bergen");
    EXPECT_FALSE(answers[1]->value());
}

TEST(FeedbackUtils, ScoringAColouringSlideSetsTheVerdictAndUpdatesTheShape)
{
    struct Case {
        std::string name;
        // The definition holds the colours that are right and the flag for whether an object is
        // asked about; chosen holds the colours the player used.
        test::DrawObjects definition, chosen;
        bool right;
        size_t answerRows;
    };
    auto object = [](std::string name, uint32_t color, bool asked = true) {
        return std::make_shared<test::DrawObjectDouble>(std::move(name), color, asked);
    };
    // Objects that are not asked about are left out of both the verdict and the rows: the sun has
    // the wrong colour in the second case and the picture is still right. With nothing asked, the
    // verdict is right and no answer rows appear.
    const std::vector<Case> cases{
        {"nothing asked", {object("sky", 0x0000ff, false)}, {object("sky", 0xff0000)}, true, 0},
        {"all right", {object("sky", 0x0000ff), object("sun", 0xffff00, false)},
            {object("sky", 0x0000ff), object("sun", 0x000000)}, true, 1},
        {"one wrong", {object("sky", 0x0000ff), object("sea", 0x00ffff)},
            {object("sky", 0x0000ff), object("sea", 0x000000)}, false, 2},
    };
    for (const auto& c : cases) {
        QuizSlide quiz(Types::COLORING_INTERACTION, 3);
        auto picture = std::make_shared<test::ColoringInteractionDouble>();
        picture->objects = c.definition;
        picture->setFeedback("Colour the sky");
        auto shape = quiz.shape();
        auto player = std::make_shared<test::ColoringPlayerDouble>();
        player->objects = c.chosen;
        shape->setPlayerInteraction(player);
        int updates = 0;
        // The handler counts through a reference to a local variable, so the count has to live as
        // long as the listener does.
        auto handle = shape->addEventListener(riaFramework::events::InteractionEvent::INTERACTION_UPDATED,
            [&](platform::core::Event&) { ++updates; });
        quiz.add(picture, shape);
        // Clears whatever the set-up may have raised, so that the count below covers scoring
        // alone.
        updates = 0;

        auto feedbacks = quiz.score();
        // The picture is scored as a whole. In the last case one of two objects is right, and the
        // result is 0 of 3, not a share of it.
        EXPECT_EQ(scoreOf(feedbacks), (FeedbackUtils::Score{c.right ? 3 : 0, 3})) << c.name;
        // Scoring a colouring slide is not a pure read: it writes the verdict to the interaction
        // and raises an update on the shape.
        EXPECT_EQ(picture->value().toString(), c.right ? CORRECT : WRONG) << c.name;
        EXPECT_EQ(updates, 1) << c.name;
        ASSERT_EQ(feedbacks.rows.size(), 1u) << c.name;
        EXPECT_EQ(feedbacks.rows[0]->title(), "Colour the sky");
        EXPECT_EQ(feedbacks.rows[0]->value(), c.right) << c.name;
        const auto answers = feedbacks.rows[0]->answerRows();
        ASSERT_EQ(answers.size(), c.answerRows) << c.name;
        if (!answers.empty()) {
            EXPECT_TRUE(answers[0]->value()) << c.name;
        }
        if (answers.size() > 1) {
            EXPECT_EQ(answers[1]->title(), "sea");
            EXPECT_FALSE(answers[1]->value());
        }

        quiz.score();
        EXPECT_EQ(updates, 2) << "every run scores again";
    }

    // Without a player side there is nothing to judge, so no verdict is written either and the
    // interaction keeps the value it had.
    QuizSlide unplayed(Types::COLORING_INTERACTION);
    auto picture = unplayed.add(std::make_shared<test::ColoringInteractionDouble>());
    auto feedbacks = unplayed.score();
    EXPECT_EQ(scoreOf(feedbacks), (FeedbackUtils::Score{0, 1})) << "without a player side only the maximum grows";
    EXPECT_TRUE(feedbacks.rows.empty());
    EXPECT_EQ(picture->valueWrites, 0);
}

TEST(FeedbackUtils, GroupLabelsByNumberingStyle)
{
    // The label starts with the title of the first-level group. Deeper groups are labelled by
    // their position among their siblings, so their titles must not show up in any label.
    auto three = std::make_shared<test::SlideGroupDouble>("3", 1);
    auto first = three->add(std::make_shared<test::SlideGroupDouble>("unused", 2));
    auto second = three->add(std::make_shared<test::SlideGroupDouble>("unused", 2));
    auto deep = second->add(std::make_shared<test::SlideGroupDouble>("unused", 3));
    // Takes the second place under its parent, which makes the next group the third and gives it
    // the label 3.b.3.
    second->add(std::make_shared<test::SlideGroupDouble>("unused", 3));
    auto deeper = second->add(std::make_shared<test::SlideGroupDouble>("unused", 3));
    auto late = std::make_shared<test::SlideGroupDouble>("unused", 2);
    three->add(late);
    // Letters are counted on from the first one, so index 26 leads to the character after "z" in
    // the character table, which is "{".
    late->indexOverride = 26;
    riaFramework::data::ResultsPageModel properties;
    struct Case {
        std::string style;
        std::shared_ptr<test::SlideGroupDouble> group;
        std::string label;
    };
    // The style shapes the second level, as 3.1, 3.a or 3.A, while the third level stays a number
    // in all three. A style outside these gives an empty label.
    for (const auto& c : std::vector<Case>{{"1.1", three, "3"}, {"1.1", first, "3.1"}, {"1.a", first, "3.a"},
             {"1.A", first, "3.A"}, {"1.1", deep, "3.2.1"}, {"1.a", deeper, "3.b.3"}, {"1.A", deeper, "3.B.3"},
             {"1.a", late, "3.{"}, {"i.", first, ""}}) {
        properties.setNumberingStyle(c.style);
        EXPECT_EQ(FeedbackUtils::createGroupLabel(*c.group, properties), c.label) << c.style;
    }
}

namespace {

// A canvas double that branches to other slides.
class BranchCanvasDouble : public test::CanvasDouble, public riaFramework::Branchet::views::IBranchArtCanvas {
public:
    void checkForBranch() override {}
    std::shared_ptr<riaFramework::data::SlideData> detectNextBranch() const override { return nullptr; }
    // The list is handed out as the test set it, duplicates included, so the caller has to deal
    // with those.
    std::vector<std::shared_ptr<riaFramework::data::SlideData>> branches() const override { return targets; }
    std::vector<std::shared_ptr<riaFramework::data::SlideData>> targets;
};

// A slide manager of its own.
class Slides : public riaFramework::managers::SlideManager {};

// A factory whose drawing manager is in a given mode.
class EditorFactoryDouble : public test::FrameworkFactoryDouble {
public:
    explicit EditorFactoryDouble(const std::string& mode) : drawing(std::make_shared<test::DrawingManagerDouble>(mode)) {}
    std::shared_ptr<riaFramework::managers::IDrawingManager> drawingManager() const override { return drawing; }
    std::shared_ptr<test::DrawingManagerDouble> drawing;
};

// The points are kept in a singleton, so they are emptied before a test as well as after it; a
// test then depends neither on what ran earlier nor on its own clean-up.
class GlobalPoints : public testing::Test {
protected:
    void SetUp() override { InteractionGlobalPoints::instance().resetPoints(); }
    void TearDown() override { InteractionGlobalPoints::instance().resetPoints(); }

    // Five slides; the third is a branch of the first slide's canvas.
    std::vector<std::shared_ptr<riaFramework::data::SlideData>> fiveSlides(Slides& manager)
    {
        std::vector<std::shared_ptr<riaFramework::data::SlideData>> slides;
        auto branching = std::make_shared<BranchCanvasDouble>();
        for (int i = 0; i < 5; ++i)
            slides.push_back(std::make_shared<riaFramework::data::SlideData>(
                i == 0 ? std::shared_ptr<test::CanvasDouble>(branching) : std::make_shared<test::CanvasDouble>()));
        // The same target is listed twice on purpose: two links to one slide must still start a
        // single branch.
        branching->targets = {slides[2], slides[2]};
        for (const auto& slide : slides)
            manager.slides().addItem(Variant::native(slide));
        return slides;
    }
};

}  // namespace

TEST_F(GlobalPoints, BranchesStartAtTheFirstSlideAndAtEveryBranchTarget)
{
    Slides manager;
    // A manager without slides has no first slide to start a branch from, so the list is empty.
    EXPECT_TRUE(InteractionGlobalPoints::instance().getBranches(manager).empty());
    const auto slides = fiveSlides(manager);
    const auto branches = InteractionGlobalPoints::instance().getBranches(manager);
    ASSERT_EQ(branches.size(), 2u);
    EXPECT_EQ(branches[0].first, slides[0]);
    // The five slides are cut at the branch target: the first run ends before slide 2, and the
    // second goes from there to the end.
    EXPECT_EQ(branches[0].second, (InteractionGlobalPoints::Slides{slides[0], slides[1]}));
    EXPECT_EQ(branches[1].first, slides[2]);
    EXPECT_EQ(branches[1].second, (InteractionGlobalPoints::Slides{slides[2], slides[3], slides[4]}));
}

TEST_F(GlobalPoints, StoredPointsAddUpPerBranch)
{
    Slides manager;
    const auto slides = fiveSlides(manager);
    QuizSlide quiz(Types::FILL_IN_INTERACTION, 4);
    // Points are stored under the slide's uid. This slide reuses the quiz canvas but takes the uid
    // of the fourth slide in the manager, which puts its points inside the second branch.
    auto onBranch = std::make_shared<test::BranchetSlideDouble>(quiz.canvas, Types::FILL_IN_INTERACTION, slides[3]->uid());
    // Shares the model of the quiz slide, so changing the score per answer there also changes how
    // this one is scored.
    onBranch->model = quiz.slide->model;
    quiz.add(quiz.interaction(CORRECT, true));
    auto& points = InteractionGlobalPoints::instance();
    points.updateInteractionPointsForSlide(onBranch);
    ASSERT_NE(points.pointsForSlide(slides[3]->uid()), nullptr);
    EXPECT_EQ(*points.pointsForSlide(slides[3]->uid()), 4);

    const auto scores = points.getBranchesScore(manager);
    ASSERT_EQ(scores.size(), 2u);
    // The first branch has no stored points and still gets an entry, with 0.
    EXPECT_EQ(scores[0].second, 0);
    EXPECT_EQ(scores[1].second, 4) << "only the middle slide of the branch has points";
    EXPECT_EQ(points.currentPoints(), 4);

    // The slide now scores 1 * 2. Adding to the earlier entry would give 6; replacing it gives 2.
    quiz.slide->model->interactionFeedback()->setScoreForEveryCorrectAnswer(2);
    points.updateInteractionPointsForSlide(onBranch);
    EXPECT_EQ(points.currentPoints(), 2) << "a slide played again replaces its entry";
    points.resetPoints();
    EXPECT_EQ(points.currentPoints(), 0);
}

TEST_F(GlobalPoints, PointsAreStoredOnlyWhilePlaying)
{
    auto& points = InteractionGlobalPoints::instance();
    struct Case {
        std::string mode;  // empty: the canvas has no factory
        bool stored;
    };
    // An editor mode blocks storing and the navigation mode allows it. A canvas without any
    // factory counts as playing too.
    for (const auto& c : {Case{"selection", false}, Case{riaFramework::enums::DrawingModes::NAVIGATION_MODE, true},
             Case{"", true}}) {
        points.resetPoints();
        QuizSlide quiz(Types::HOTSPOT_INTERACTION);
        if (!c.mode.empty())
            quiz.canvas->setFactory(std::make_shared<EditorFactoryDouble>(c.mode));
        quiz.add(quiz.interaction(CORRECT, true));
        EXPECT_EQ(InteractionGlobalPoints::isPlayerMode(quiz.canvas.get()), c.stored) << c.mode;
        points.updateInteractionPointsForSlide(quiz.slide);
        EXPECT_EQ(points.pointsForSlide(quiz.slide->uid()) != nullptr, c.stored) << c.mode;
    }

    points.resetPoints();
    QuizSlide withoutModel(Types::HOTSPOT_INTERACTION);
    // The canvas has no factory here and so counts as playing; what stops the storing is the
    // missing model.
    withoutModel.slide->model = nullptr;
    points.updateInteractionPointsForSlide(withoutModel.slide);
    auto factory = std::make_shared<test::FrameworkFactoryDouble>();
    points.updateInteractionPointsForSlide(factory->createSlideData("plain", "", Types::HOTSPOT_INTERACTION));
    points.updateInteractionPointsForSlide(nullptr);
    EXPECT_EQ(points.pointsForSlide(withoutModel.slide->uid()), nullptr);
    EXPECT_EQ(points.currentPoints(), 0) << "only branching slides with a slide model are stored";
}

TEST(FeedbackUtils, ViewsFlattenThroughNestedGroups)
{
    QuizSlide quiz(Types::HOTSPOT_INTERACTION);
    auto first = quiz.place(quiz.shape());
    auto group = std::make_shared<GroupViewDouble>(quiz.shape());
    auto inGroup = std::make_shared<test::ShapeViewDouble>(quiz.shape());
    auto nested = std::make_shared<GroupViewDouble>(quiz.shape());
    auto inNested = std::make_shared<test::ShapeViewDouble>(quiz.shape());
    auto afterNested = std::make_shared<test::ShapeViewDouble>(quiz.shape());
    nested->add(inNested);
    group->add(nested);
    group->add(afterNested);
    // Entered in front of the other members but added last as a display child, so the expected
    // order below can come only from the member list.
    group->members.insert(group->members.begin(), inGroup);
    group->addChild(inGroup);
    quiz.canvas->addView(group, riaFramework::enums::SlideLayerTypes::CONTENT);
    quiz.canvas->addChild(group);
    auto last = quiz.place(quiz.shape());

    // Each group comes before its members, and a nested group is finished before the walk goes on
    // to the next member.
    const FeedbackUtils::Views expected{first, group, inGroup, nested, inNested, afterNested, last};
    EXPECT_EQ(FeedbackUtils::allViews(quiz.slide), expected);
    EXPECT_EQ(FeedbackUtils::allViews(nullptr, quiz.canvas), expected);
    // With neither a slide nor a canvas there is nothing to walk, and the result is an empty list.
    EXPECT_TRUE(FeedbackUtils::allViews().empty());

    // The climb goes from the inner view through the nested group to the outer one, and returns
    // the last shape view below the canvas. A view placed directly on the canvas is its own
    // answer.
    EXPECT_EQ(FeedbackUtils::getCanvasParentForShapeView(inNested), group);
    EXPECT_EQ(FeedbackUtils::getCanvasParentForShapeView(first), first);
    EXPECT_EQ(FeedbackUtils::getCanvasParentForShapeView(std::make_shared<test::ShapeViewDouble>()), nullptr)
        << "a view on no canvas";
    // The parent is a plain sprite, neither a shape view nor a canvas, so the climb ends without a
    // result.
    auto loose = std::make_shared<platform::display::Sprite>();
    auto underSprite = std::make_shared<test::ShapeViewDouble>();
    loose->addChild(underSprite);
    EXPECT_EQ(FeedbackUtils::getCanvasParentForShapeView(underSprite), nullptr) << "the walk left the shape views";
}

TEST(FeedbackUtils, ShapesFlattenThroughNestedGroupsDepthFirst)
{
    auto box = [](double x) { return std::make_shared<ShapeRectangle>(x, 0, 10, 10); };
    auto inner = std::make_shared<riaFramework::data::ShapeGroup>();
    auto deep1 = box(0);
    auto deep2 = box(20);
    inner->setGroupedShapes({deep1, deep2});
    auto outer = std::make_shared<riaFramework::data::ShapeGroup>();
    auto before = box(40);
    auto after = box(60);
    outer->setGroupedShapes({before, inner, after});
    auto loose = box(80);

    // A group asked for its shapes does not list itself, whereas in a list of slide shapes the
    // group comes first and its content follows.
    EXPECT_EQ(FeedbackUtils::shapesFromGroup(outer), (FeedbackUtils::Shapes{before, inner, deep1, deep2, after}));
    EXPECT_EQ(FeedbackUtils::allShapesFromSlideShapes({loose, outer, nullptr}),
        (FeedbackUtils::Shapes{loose, outer, before, inner, deep1, deep2, after}));
    EXPECT_TRUE(FeedbackUtils::shapesFromGroup(nullptr).empty());
}

TEST(FeedbackUtils, WalksDescendIntoEmbeddedSlidesButNotFromInsideGroups)
{
    auto factory = std::make_shared<test::FrameworkFactoryDouble>();
    auto embeddedSlide = factory->createSlideData("inner", "", "");
    auto innerCanvas = std::dynamic_pointer_cast<test::CanvasDouble>(embeddedSlide->view());
    auto innerShape = std::make_shared<ShapeRectangle>(0, 0, 5, 5);
    auto hotspot = std::make_shared<test::InteractionDouble>();
    hotspot->setValue(CORRECT);
    hotspot->setShowAnswer(true);
    innerShape->setInteraction(hotspot);
    auto innerView = innerCanvas->addShape(innerShape);
    auto holder = std::make_shared<riaFramework::data::ShapeCanvas>(0, 0, 100, 100);
    // Links the shape to the embedded slide, which is how the walk gets from the holder's view to
    // the views on the inner canvas.
    holder->setSlideData(embeddedSlide);

    QuizSlide quiz(Types::HOTSPOT_INTERACTION);
    auto holderView = std::make_shared<EmbeddedViewDouble>(holder);
    quiz.canvas->addView(holderView, riaFramework::enums::SlideLayerTypes::CONTENT);
    auto group = std::make_shared<GroupViewDouble>(quiz.shape());
    // A second view of the same holder, this time inside a group. It is listed below without the
    // inner view after it, so the hotspot is reached once and scores 1 of 1, not 2 of 2.
    auto groupedHolderView = std::make_shared<EmbeddedViewDouble>(holder);
    group->add(groupedHolderView);
    quiz.canvas->addView(group, riaFramework::enums::SlideLayerTypes::CONTENT);

    EXPECT_EQ(FeedbackUtils::allViews(quiz.slide), (FeedbackUtils::Views{holderView, innerView, group, groupedHolderView}));
    EXPECT_EQ(scoreOf(quiz.score()), (FeedbackUtils::Score{1, 1})) << "the embedded slide's hotspot counts";

    auto loose = std::make_shared<ShapeRectangle>();
    // The walk over shapes takes the embedded content from the holder's own shapes, so they are
    // set separately from the slide data used above.
    holder->setShapes(FeedbackUtils::Shapes{innerShape});
    auto shapeGroup = std::make_shared<riaFramework::data::ShapeGroup>();
    auto inGroup = std::make_shared<ShapeRectangle>(0, 0, 10, 10);
    shapeGroup->setGroupedShapes({inGroup, std::make_shared<riaFramework::data::ShapeCanvas>(20, 0, 10, 10)});
    const auto flat = FeedbackUtils::allShapesFromSlideShapes({holder, loose, shapeGroup});
    // The sixth shape is the canvas shape made inside the group, which has no variable of its own;
    // the five others are compared by identity below.
    ASSERT_EQ(flat.size(), 6u);
    EXPECT_EQ((FeedbackUtils::Shapes{flat[0], flat[1], flat[2], flat[3], flat[4]}),
        (FeedbackUtils::Shapes{holder, innerShape, loose, shapeGroup, inGroup}));
}

TEST(FeedbackUtils, ScoringReachesIntoGroups)
{
    QuizSlide quiz(Types::HOTSPOT_INTERACTION);
    auto group = std::make_shared<GroupViewDouble>(quiz.shape());
    auto shape = quiz.shape();
    shape->setInteraction(quiz.interaction(CORRECT, true));
    auto member = std::make_shared<test::ShapeViewDouble>(shape);
    group->add(member);
    quiz.canvas->addView(group, riaFramework::enums::SlideLayerTypes::CONTENT);
    quiz.canvas->addChild(group);
    auto feedbacks = quiz.score();
    EXPECT_EQ(scoreOf(feedbacks), (FeedbackUtils::Score{1, 1}));
    ASSERT_EQ(feedbacks.rows.size(), 1u);
    // The row points at the member that holds the interaction, not at the group around it.
    EXPECT_EQ(feedbacks.rows[0]->view(), member);
}

TEST(FeedbackUtils, InlineViewsAndShapes)
{
    // Makes a view whose text interaction sits at the given index in a text. Index 0 is a real
    // position, and -1 means it is not placed in any text.
    auto placed = [](int32_t textIndex) {
        auto shape = std::make_shared<ShapeRectangle>(0, 0, 10, 10);
        auto gap = std::make_shared<test::TextInteractionDouble>();
        gap->setTextIndex(textIndex);
        shape->setInteraction(gap);
        return std::make_shared<test::ShapeViewDouble>(shape);
    };
    auto innerA = placed(3);
    auto innerB = placed(7);
    auto box = std::make_shared<riaFramework::data::ShapeTLFBox>(0, 0, 200, 100);
    // The box lists the inner shapes and the container view lists the inner views. Both are set,
    // because the shape walk and the view walk are checked against the same content.
    box->innerShapes = {innerA->shape(), innerB->shape()};
    auto container = std::make_shared<TextContainerViewDouble>(box);
    container->inner = {innerA, innerB};
    auto emptyContainer = std::make_shared<TextContainerViewDouble>(std::make_shared<ShapeRectangle>(0, 0, 1, 1));
    auto inText = placed(0);
    auto notPlaced = placed(-1);
    auto plain = std::make_shared<test::ShapeViewDouble>(std::make_shared<ShapeRectangle>(0, 0, 1, 1));

    // The container appears twice to show that its content is taken once. The view with index -1
    // and the plain one without an interaction must not appear in either result.
    const FeedbackUtils::Views views{container, inText, notPlaced, container, emptyContainer, plain};
    EXPECT_EQ(FeedbackUtils::getAllInlinesFromViews(views), (FeedbackUtils::Views{inText, innerA, innerB}))
        << "placed views first, then each container's inner views once";
    // Here the order differs from the views above: the container stands first in the input, so its
    // shapes come before the one placed on its own.
    EXPECT_EQ(FeedbackUtils::getAllInlineShapesFromViews(views),
        (FeedbackUtils::Shapes{innerA->shape(), innerB->shape(), inText->shape()}))
        << "in the order met, each box once";
}

TEST(FeedbackUtils, InlineControllerOfFillInAndMultipleChoiceSlides)
{
    auto inlineController = std::make_shared<test::InlineInteractionControllerDouble>();
    struct Case {
        std::string type;
        bool found;
    };
    for (const auto& c : {Case{Types::FILL_IN_INTERACTION, true}, Case{Types::COMPOSITE_EDITOR_INTERACTION, true},
             Case{Types::HOTSPOT_INTERACTION, false}}) {
        QuizSlide quiz(c.type);
        auto editor = std::make_shared<test::BranchetEditorControllerDouble>();
        quiz.slide->editor = editor;
        // The editor is present but has no interactions yet, and the lookup gives null instead of
        // failing.
        EXPECT_EQ(FeedbackUtils::getInteractionControllerBySlideData(quiz.slide), nullptr) << "no interaction controller";
        editor->interactions = inlineController;
        // The hotspot slide has the very same controller, so it is the slide type that decides
        // whether one is returned.
        EXPECT_EQ(FeedbackUtils::getInteractionControllerBySlideData(quiz.slide) != nullptr, c.found) << c.type;
    }
    EXPECT_EQ(FeedbackUtils::getInteractionControllerBySlideData(nullptr), nullptr);
}

TEST(FeedbackUtils, IsMatchEitherWayRound)
{
    auto a = std::make_shared<ShapeRectangle>();
    auto b = std::make_shared<ShapeRectangle>();
    EXPECT_TRUE(FeedbackUtils::isMatch(a, b, a, b));
    EXPECT_TRUE(FeedbackUtils::isMatch(a, b, b, a));
    // Both ends on the same shape is no match, even though that shape belongs to the pair; each of
    // the two has to be met once.
    EXPECT_FALSE(FeedbackUtils::isMatch(a, b, a, a));
    // A line the player has not finished, with one end still null, is no match either.
    EXPECT_FALSE(FeedbackUtils::isMatch(a, b, a, nullptr));
}
