/*
 * Supplies in-memory doubles for quiz interactions, their answers, the slide that carries quiz
 * settings, the slide-group tree and the editor controllers. Most setters and getters are plain
 * pairs over a private field, while the public fields are there for a test to set or read
 * directly. Contract members that a test does not need return a constant, an empty value or null,
 * and their setters do nothing. The interaction doubles are built in layers: a template store
 * takes the contract as its base, an inline store adds the place in the text, and the concrete
 * classes add the rest. A slide leads to its settings model and its editor, and the editor to an
 * interaction controller.
 */
#pragma once

// Quiz interactions, the slide that carries their settings and the slide-group tree: contracts that nothing in
// the system implements, so scoring meets them through these doubles. Each stores what it is given.

#include "riaFramework/common/gui/controls/slideContainer/ISlideGroup.h"
#include "platform/core/EventDispatcher.h"
#include "riaFramework/Branchet/data/IBranchetSlideData.h"
#include "riaFramework/controllers/IEditorController.h"
#include "riaFramework/controllers/IInlineTextInteractionController.h"
#include "riaFramework/controllers/IInteractionEditorController.h"
#include "riaFramework/controllers/IWanderlynxEditorController.h"
#include "riaFramework/data/IDrawObject.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/data/IShapeDecorator.h"
#include "riaFramework/data/interactions/IColoringInteraction.h"
#include "riaFramework/data/interactions/IInteractionAnswer.h"
#include "riaFramework/data/interactions/IInteractionSlideModel.h"
#include "riaFramework/data/interactions/IMpcTextInteraction.h"
#include "riaFramework/data/interactions/IPlayerInteraction.h"
#include "riaFramework/data/interactions/ITextInteraction.h"
#include "riaFramework/data/interactions/InteractionFeedback.h"
#include "riaFramework/events/InteractionEvent.h"
#include "riaFramework/managers/IDrawingManager.h"
#include "riaFramework/views/ArtCanvas.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace test {

namespace ri = riaFramework::data::interactions;

// What a drag-and-drop or matching interaction relates: shapes or sub-interactions.
using Relations = std::vector<std::shared_ptr<platform::core::IEventDispatcher>>;

// Shapes as related objects, each through its shape contract.
inline Relations relatedShapes(const std::vector<std::shared_ptr<riaFramework::data::IShape>>& shapes)
{
    // The range constructor converts each shape pointer to a dispatcher pointer. The result keeps
    // the order and length of the input and shares ownership of the shapes, so an empty list gives
    // an empty one.
    return Relations(shapes.begin(), shapes.end());
}

// The overlay an interaction makes for its shape.
class DecoratorDouble : public riaFramework::data::IShapeDecorator {
public:
    // There is nothing to draw, so a caller has to cope with a null sprite. What a test can see is
    // whether a decorator exists at all.
    std::shared_ptr<platform::display::DisplayObject> sprite() const override { return nullptr; }
    std::string state() const override { return {}; }
    void update() override {}
};

// Every member of the interaction contract, stored and given back; `relations` holds the shapes or
// sub-interactions a drag-and-drop or matching interaction relates. It makes a decorator only when
// `decorates` is set.
template <class Contract>
class InteractionStore : public Contract, public platform::core::EventDispatcher {
public:
    using Variant = platform::core::Variant;
    using Relations = test::Relations;

    // The shape passed in is ignored. Each call makes a new decorator, so two calls with the flag
    // set give two different objects.
    std::shared_ptr<riaFramework::data::IShapeDecorator> createDecorator(riaFramework::data::IShape&) override
    {
        // With the flag off the result is null, which is the default and stands for an interaction
        // without an overlay.
        return decorates ? std::make_shared<DecoratorDouble>() : nullptr;
    }
    // What the interaction raises when its shape must show a change.
    void update()
    {
        // This is the only place in the store that dispatches an event. The setters below change
        // their fields silently, so a test that wants listeners to react must call update() after
        // setting a value.
        dispatchEvent(std::make_shared<riaFramework::events::InteractionEvent>(
            riaFramework::events::InteractionEvent::INTERACTION_UPDATED));
    }
    // Nothing of this interaction is copied over: the target comes back untouched, and a null
    // target gives null. A test of cloning can check which target was passed through, but not the
    // contents of a copy.
    std::shared_ptr<ri::IInteraction> clone(const std::shared_ptr<ri::IInteraction>& target) const override
    {
        return target;
    }
    void targetsClone(const riaFramework::interaction::ClonesMap&, riaFramework::Branchet::views::IBranchetArtCanvas*) override {}
    void setIdentifier(const std::string& v) override { m_identifier = v; }
    std::string identifier() const override { return m_identifier; }
    // The counter goes up on each call, even when the new value equals the old one. Setting the
    // same value twice on a fresh interaction leaves valueWrites at 2, so a test can tell a
    // repeated write from a single one.
    void setValue(const Variant& v) override
    {
        m_value = v;
        ++valueWrites;
    }
    Variant value() const override { return m_value; }
    bool showAnswer() const override { return m_showAnswer; }
    void setShowAnswer(bool v) override { m_showAnswer = v; }
    void setFeedback(const Variant& v) override { m_feedback = v; }
    Variant feedback() const override { return m_feedback; }
    void setScore(const Variant& v) override { m_score = v; }
    Variant score() const override { return m_score; }
    bool isActive() const override { return m_active; }
    void setIsActive(bool v) override { m_active = v; }
    bool isUnderDefinition() const override { return m_underDefinition; }
    void setIsUnderDefinition(bool v) override { m_underDefinition = v; }
    bool playerMode() const override { return m_playerMode; }
    void setPlayerMode(bool v) override { m_playerMode = v; }
    // Comes from the public field `type`, which the contract gives no setter for here; it is empty
    // until the test assigns it.
    std::string interactionType() const override { return type; }
    void setIsSelected(bool v) override { m_selected = v; }
    bool isSelected() const override { return m_selected; }
    // The caller gets a copy of the list but the same objects in it. Adding to the copy does not
    // change `related`, while a change to one of the objects is seen on both sides.
    Relations relations() const override { return related; }
    // Drag and drop targets are always null, so whatever takes part in a drag has to be found
    // through relations().
    std::shared_ptr<riaFramework::data::IShape> dragTarget() const override { return nullptr; }
    std::shared_ptr<riaFramework::data::IShape> dropTarget() const override { return nullptr; }
    void setSoundAction(const std::shared_ptr<riaFramework::interaction::Action>& v) override { m_sound = v; }
    std::shared_ptr<riaFramework::interaction::Action> soundAction() const override { return m_sound; }
    void setForceEvaluate(bool v) override { m_forceEvaluate = v; }
    bool forceEvaluate() const override { return m_forceEvaluate; }

    std::string type;
    // Filled by the test, for shapes most simply with relatedShapes(). The order is kept as given.
    Relations related;
    // Counts calls of setValue() only; the score, feedback and the other setters leave it alone. A
    // test may set it back to 0 between steps.
    int valueWrites = 0;
    bool decorates = false;

private:
    std::string m_identifier;
    Variant m_value;
    bool m_showAnswer = false;
    Variant m_feedback;
    Variant m_score;
    // The one flag that starts as true: a fresh interaction is active without any set-up, and a
    // test of an inactive one must switch it off.
    bool m_active = true;
    bool m_underDefinition = false;
    bool m_playerMode = false;
    bool m_selected = false;
    std::shared_ptr<riaFramework::interaction::Action> m_sound;
    bool m_forceEvaluate = false;
};

// The interaction contract with the members of an interaction placed inline in text.
template <class Contract>
class InlineInteractionStore : public InteractionStore<Contract> {
public:
    platform::display::geom::Point canvasInsertionPoint() const override { return m_point; }
    void setCanvasInsertionPoint(const platform::display::geom::Point& point) override { m_point = point; }
    std::string parentTextContainerUID() const override { return m_parent; }
    void setParentTextContainerUID(const std::string& uid) override { m_parent = uid; }
    int32_t textIndex() const override { return m_textIndex; }
    // Moves the current index into the old one before overwriting it; in the reverse order both
    // would hold the new value. Starting from -1, setting 5 gives old -1 and current 5, then
    // setting 8 gives old 5 and current 8. Setting 8 once more makes both 8, since equal values
    // are not filtered out.
    void setTextIndex(int32_t index) override
    {
        m_oldTextIndex = m_textIndex;
        m_textIndex = index;
    }
    // Has no setter of its own: it changes only as a side effect of setTextIndex() and reaches
    // back one step, not further.
    int32_t oldTextIndex() const override { return m_oldTextIndex; }

private:
    platform::display::geom::Point m_point;
    std::string m_parent;
    // Both indexes start at -1, which cannot be mistaken for the first position, 0.
    int32_t m_textIndex = -1;
    int32_t m_oldTextIndex = -1;
};

// A hotspot, a drag-and-drop interaction or one of its sub-interactions, a matching pair, an essay.
class InteractionDouble : public InteractionStore<ri::IInteraction> {};

// A gap in a text, with the feedback on the typed answer.
class TextInteractionDouble : public InlineInteractionStore<ri::ITextInteraction> {
public:
    void setBaseType(const std::string& v) override { m_baseType = v; }
    std::string baseType() const override { return m_baseType; }
    void setText(const std::string& v) override { m_text = v; }
    std::string text() const override { return m_text; }
    // The list is only stored. Neither this call nor setUserAnswerText() compares the typed text
    // with it, so any judging is left to the code that reads both.
    void setCorrectAnswers(const std::vector<Variant>& v) override { m_correct = v; }
    std::vector<Variant> correctAnswers() const override { return m_correct; }
    void setUserAnswerText(const std::string& v) override { m_user = v; }
    std::string userAnswerText() const override { return m_user; }
    // Kept for the reader of the flag; it changes nothing in how this class stores or returns its
    // texts.
    void setCaseSensitive(bool v) override { m_caseSensitive = v; }
    bool caseSensitive() const override { return m_caseSensitive; }
    std::string answerFeedback() const override { return feedbackOnAnswer; }

    // Returned as it is by answerFeedback(), whatever the user's text and the correct answers are.
    // A test sets it to the outcome it wants the caller to meet.
    std::string feedbackOnAnswer;

private:
    std::string m_baseType;
    std::string m_text;
    std::vector<Variant> m_correct;
    std::string m_user;
    bool m_caseSensitive = false;
};

// A multiple-choice question with its answers.
class MpcInteractionDouble : public InlineInteractionStore<ri::IMpcTextInteraction> {
public:
    using Answers = std::vector<std::shared_ptr<ri::IInteractionAnswer>>;

    // Fixed, with no field behind it: this double stands for a question that allows more than one
    // answer.
    std::string cardinality() const override { return "multiple"; }
    std::string question() const override { return m_question; }
    void setQuestion(const std::string& v) override { m_question = v; }
    // This method hides the public field of the same name in the base store. The two are separate
    // values: setType() changes m_type, while interactionType() still returns the base field,
    // which has to be reached through a qualified name or a reference to the base class.
    std::string type() const override { return m_type; }
    void setType(const std::string& v) override { m_type = v; }
    bool shuffle() const override { return m_shuffle; }
    void setShuffle(bool v) override { m_shuffle = v; }
    // Copies the list but shares the answers, so selecting an answer through the returned list
    // also selects it in the question.
    Answers answers() const override { return m_answers; }
    // Does not tell the answers who their question is. A test that needs parentInteraction() must
    // also call setParentInteraction() on each answer.
    void setAnswers(const Answers& v) override { m_answers = v; }
    // Stays empty even when some answers are marked correct. Which ones are right has to be read
    // from isCorrect() on the answers themselves.
    std::vector<Variant> correctAnswers() const override { return {}; }
    // Leaves the selection of the answers as it stands.
    void restoreUserAnswers() override {}

private:
    std::string m_question;
    std::string m_type;
    bool m_shuffle = false;
    Answers m_answers;
};

// One choice of a multiple-choice question, holding its text and feedback, whether it is right and
// whether the user picked it. The last two are independent, so all four combinations can be set up
// for scoring.
class AnswerDouble : public ri::IInteractionAnswer {
public:
    // Mind the order of the two flags: correct comes first, then selected. AnswerDouble("A", true)
    // is a right answer that was not picked, and AnswerDouble("A", false, true) a wrong one that
    // was.
    explicit AnswerDouble(std::string text = {}, bool correct = false, bool selected = false, std::string feedback = {})
        : m_text(std::move(text)), m_feedback(std::move(feedback)), m_selected(selected), m_correct(correct)
    {
    }
    std::string answerText() const override { return m_text; }
    void setAnswerText(const std::string& v) override { m_text = v; }
    std::string answerFeedback() const override { return m_feedback; }
    void setAnswerFeedback(const std::string& v) override { m_feedback = v; }
    bool isSelected() const override { return m_selected; }
    void setIsSelected(bool v) override { m_selected = v; }
    bool isCorrect() const override { return m_correct; }
    void setIsCorrect(bool v) override { m_correct = v; }
    std::shared_ptr<riaFramework::data::IShapeDecorator> createDecorator(riaFramework::data::IShape&) override
    {
        return decorates ? std::make_shared<DecoratorDouble>() : nullptr;
    }
    // Gives null when no parent was set and also once the question has been destroyed, so a test
    // has to keep the question alive itself.
    std::shared_ptr<ri::IMpcTextInteraction> parentInteraction() const override { return m_parent.lock(); }
    void setParentInteraction(const std::shared_ptr<ri::IMpcTextInteraction>& v) override { m_parent = v; }

    bool decorates = false;

private:
    std::string m_text;
    std::string m_feedback;
    bool m_selected;
    bool m_correct;
    // Weak because the question owns its answers through shared pointers; a shared pointer back
    // would make a cycle and neither would be freed.
    std::weak_ptr<ri::IMpcTextInteraction> m_parent;
};

// One area of a picture to colour. Name and question flag are fixed at construction, and only the
// colour can change afterwards.
class DrawObjectDouble : public riaFramework::data::IDrawObject {
public:
    // An object takes part in the question unless the third argument says otherwise; pass false
    // for one that scoring should see as outside it.
    DrawObjectDouble(std::string name, uint32_t color, bool inQuestion = true)
        : m_name(std::move(name)), m_color(color), m_inQuestion(inQuestion)
    {
    }
    bool isInQuestion() const override { return m_inQuestion; }
    std::vector<platform::core::Variant> areas() const override { return {}; }
    uint32_t color() const override { return m_color; }
    void setColor(uint32_t color) override { m_color = color; }
    std::string name() const override { return m_name; }
    // Derived from the name, so "sky" gives "draw-sky". Two objects with the same name therefore
    // have the same uid, which lets the definition and the player side refer to the same area
    // through separate objects.
    std::string uid() const override { return "draw-" + m_name; }

private:
    std::string m_name;
    uint32_t m_color;
    bool m_inQuestion;
};

using DrawObjects = std::vector<std::shared_ptr<riaFramework::data::IDrawObject>>;

// A picture to colour: the definition side.
class ColoringInteractionDouble : public InteractionStore<ri::IInteraction>, public ri::IColoringInteraction {
public:
    std::vector<platform::core::Variant> drawAreas() const override { return {}; }
    DrawObjects drawObjects() const override { return objects; }

    // Give the definition and the player side separate objects. The list holds shared pointers, so
    // if both sides held the same object, a colour set for the player would change the expected
    // colour as well.
    DrawObjects objects;
};

// What the person taking the quiz did: the pair joined on a matching slide.
class PlayerInteractionDouble : public ri::IPlayerInteraction, public platform::core::EventDispatcher {
public:
    using ShapePtr = std::shared_ptr<riaFramework::data::IShape>;

    void setCurrentPoint(const platform::display::geom::Point& v) override { m_point = v; }
    platform::display::geom::Point currentPoint() const override { return m_point; }
    // Start and end are set independently, may come in either order and are null until then.
    // Setting them dispatches no event, although the class is an event dispatcher.
    void setEndShape(const ShapePtr& v) override { m_end = v; }
    ShapePtr endShape() const override { return m_end; }
    void setStartShape(const ShapePtr& v) override { m_start = v; }
    ShapePtr startShape() const override { return m_start; }
    void setBeforeEvaluateAllInteractions(bool v) override { m_before = v; }
    bool beforeEvaluateAllInteractions() const override { return m_before; }
    // Unlike the interaction store there is no flag to turn this on: the player side never has an
    // overlay.
    std::shared_ptr<riaFramework::data::IShapeDecorator> createDecorator(riaFramework::data::IShape&) override
    {
        return nullptr;
    }

private:
    platform::display::geom::Point m_point;
    ShapePtr m_start;
    ShapePtr m_end;
    bool m_before = false;
};

// The player side of a picture to colour: the colours chosen, position by position.
class ColoringPlayerDouble : public PlayerInteractionDouble, public ri::IColoringInteraction {
public:
    std::vector<platform::core::Variant> drawAreas() const override { return {}; }
    DrawObjects drawObjects() const override { return objects; }

    // Compared by place in the list, so it should follow the order of the definition's objects.
    // With the definition holding sky then grass, the colour chosen for grass belongs at index 1.
    DrawObjects objects;
};

// Quiz settings of one slide. The flags all start as false and the texts empty, so a test sets
// only what its case depends on.
class InteractionSlideModelDouble : public ri::IInteractionSlideModel {
public:
    void setMarkInteractions(bool v) override { m_mark = v; }
    bool markInteractions() const override { return m_mark; }
    void setHideFeedbackBox(bool v) override { m_hide = v; }
    bool hideFeedbackBox() const override { return m_hide; }
    void setInteractionFeedback(const std::shared_ptr<ri::InteractionFeedback>& v) override { m_feedback = v; }
    std::shared_ptr<ri::InteractionFeedback> interactionFeedback() const override { return m_feedback; }
    void setPromptMessage(const std::string& v) override { m_prompt = v; }
    std::string promptMessage() const override { return m_prompt; }
    // Always empty, as are slideType() and the active area flag below; none of these can be set
    // through this double.
    std::string baseType() const override { return {}; }
    void setCardinality(const std::string& v) override { m_cardinality = v; }
    std::string cardinality() const override { return m_cardinality; }
    void setScoreAsset(const std::shared_ptr<riaFramework::interaction::TransactionAsset>& v) override { m_asset = v; }
    std::shared_ptr<riaFramework::interaction::TransactionAsset> scoreAsset() const override { return m_asset; }
    bool hasActiveArea() const override { return false; }
    std::string slideType() const override { return {}; }
    // Hands back the target without writing any setting to it, so a null target gives null.
    std::shared_ptr<ri::IInteractionSlideModel> clone(const std::shared_ptr<ri::IInteractionSlideModel>& target) const override
    {
        return target;
    }
    void setShowFeedback(bool v) override { m_show = v; }
    bool showFeedback() const override { return m_show; }
    void setScoreWhenAnswersRestored(const std::string& v) override { m_restored = v; }
    std::string scoreWhenAnswersRestored() const override { return m_restored; }

private:
    bool m_mark = false;
    bool m_hide = false;
    // Starts as a real object, so code may read the feedback without set-up.
    // setInteractionFeedback() replaces it as a whole and accepts null, which is the way to test a
    // slide without feedback.
    std::shared_ptr<ri::InteractionFeedback> m_feedback = std::make_shared<ri::InteractionFeedback>();
    std::string m_prompt;
    std::string m_cardinality;
    std::shared_ptr<riaFramework::interaction::TransactionAsset> m_asset;
    bool m_show = false;
    std::string m_restored;
};

// A slide of a branching presentation on a given canvas, with quiz settings of its own.
class BranchetSlideDouble : public riaFramework::Branchet::data::IBranchetSlideData {
public:
    using SlideData = riaFramework::data::SlideData;
    using ISlideData = riaFramework::data::ISlideData;

    // Type and uid have no setters, so they stay as given here for the life of the slide. The
    // canvas is shared with the caller and view() returns that same object.
    BranchetSlideDouble(std::shared_ptr<riaFramework::views::ArtCanvas> canvas, std::string type, std::string uid)
        : m_canvas(std::move(canvas)), m_type(std::move(type)), m_uid(std::move(uid))
    {
    }

    std::shared_ptr<SlideData> clone() override { return nullptr; }
    // Null until the test assigns `editor`, normally a BranchetEditorControllerDouble.
    std::shared_ptr<riaFramework::controllers::IEditorController> controller() const override { return editor; }
    // This and the other getters that return a reference point into the slide itself: the
    // reference is valid only while the slide lives and shows later changes made by the setter.
    const std::string& description() const override { return m_description; }
    void setDescription(std::string v) override { m_description = std::move(v); }
    uint32_t index() const override { return m_index; }
    void setIndex(uint32_t v) override { m_index = v; }
    bool initialized() const override { return m_initialized; }
    void setInitialized(bool v) override { m_initialized = v; }
    bool isTheme() const override { return false; }
    void setIsTheme(bool) override {}
    std::shared_ptr<kernel::contentModels::ManifestPageModel> manifestPageModel() const override { return nullptr; }
    void setManifestPageModel(const std::shared_ptr<kernel::contentModels::ManifestPageModel>&) override {}
    // The getters for theme, background and foreground are constants and their setters drop the
    // value. After setShowBackground(false), showBackground() still returns true.
    bool showBackground() const override { return true; }
    void setShowBackground(bool) override {}
    bool showForeground() const override { return true; }
    void setShowForeground(bool) override {}
    std::shared_ptr<ISlideData> themeSlide() const override { return nullptr; }
    const std::string& title() const override { return m_title; }
    void setTitle(std::string v) override { m_title = std::move(v); }
    const std::string& type() const override { return m_type; }
    const std::string& uid() const override { return m_uid; }
    std::shared_ptr<riaFramework::views::ArtCanvas> view() const override { return m_canvas; }
    bool isVisited() const override { return m_visited; }
    void setIsVisited(bool v) override { m_visited = v; }
    const Actions& actions() const override { return m_actions; }
    void setActions(Actions v) override { m_actions = std::move(v); }
    void setFrameRate(double v) override { m_frameRate = v; }
    double frameRate() const override { return m_frameRate; }
    std::shared_ptr<ri::IInteractionSlideModel> interactionSlideModel() const override { return model; }
    void setInteractionSlideModel(const std::shared_ptr<ri::IInteractionSlideModel>& v) override
    {
        // The field has the double's type, so only an InteractionSlideModelDouble is kept. Null or
        // another implementation of the contract leaves the slide without a model, and
        // interactionSlideModel() then returns null.
        model = std::dynamic_pointer_cast<InteractionSlideModelDouble>(v);
    }

    // Present from the start and typed as the double, so a test can change settings through it
    // without a cast while the code under test sees the same object through the interface.
    std::shared_ptr<InteractionSlideModelDouble> model = std::make_shared<InteractionSlideModelDouble>();
    std::shared_ptr<riaFramework::controllers::IEditorController> editor;

private:
    std::shared_ptr<riaFramework::views::ArtCanvas> m_canvas;
    std::string m_type;
    std::string m_uid;
    std::string m_description;
    std::string m_title;
    uint32_t m_index = 0;
    // Starts as true, so a new slide counts as initialized; a test of first-time initialization
    // must clear it.
    bool m_initialized = true;
    bool m_visited = false;
    Actions m_actions;
    double m_frameRate = 24;
};

// One node of a slide-group tree; `add` links a child under it.
class SlideGroupDouble : public applications::common::gui::controls::slideContainer::ISlideGroup,
                         public std::enable_shared_from_this<SlideGroupDouble> {
public:
    using ISlideData = riaFramework::data::ISlideData;
    using GroupPtr = std::shared_ptr<ISlideGroup>;

    // The level is whatever the caller passes. It is not worked out from the place in the tree,
    // and adding the node under a parent does not change it.
    SlideGroupDouble(std::string label, int32_t level, std::shared_ptr<ISlideData> slide = nullptr)
        : m_label(std::move(label)), m_level(level), m_slide(std::move(slide))
    {
    }

    // Returns the child rather than this node, so calls chain downwards: root->add(a)->add(b) puts
    // b under a, not beside it.
    std::shared_ptr<SlideGroupDouble> add(const std::shared_ptr<SlideGroupDouble>& child)
    {
        addGroup(child);
        return child;
    }

    void addGroup(const GroupPtr& group) override { addGroupAt(group, static_cast<int32_t>(m_children.size())); }
    void addGroupAt(const GroupPtr& group, int32_t index) override
    {
        // The index must lie between 0 and the number of children, where that number appends.
        // Inserting at 1 into A, B gives A, new, B.
        m_children.insert(m_children.begin() + index, group);
        // The child needs its parent for index() and parent(). shared_from_this() works only when
        // this node is already owned by a shared pointer, so create nodes with std::make_shared;
        // otherwise the call throws std::bad_weak_ptr.
        group->setParent(shared_from_this());
    }
    // A node holds one slide, so a second call replaces the first. addSlideAt() does the same and
    // ignores its index.
    void addSlide(const std::shared_ptr<ISlideData>& slide) override { m_slide = slide; }
    void addSlideAt(const std::shared_ptr<ISlideData>& slide, int32_t) override { m_slide = slide; }
    GroupPtr clone() override { return nullptr; }
    // An index outside the list throws std::out_of_range. A negative one does too, because the
    // cast turns it into a very large number.
    GroupPtr getGroupAt(int32_t index) override { return m_children.at(static_cast<size_t>(index)); }
    GroupPtr getGroupForSlide(const std::shared_ptr<ISlideData>&, const GroupPtr&) override { return nullptr; }
    // Compares pointers, not labels or slides, and looks only at direct children. A node that is
    // not among them gives -1.
    int32_t getGroupIndex(const GroupPtr& group) override
    {
        auto at = std::find(m_children.begin(), m_children.end(), group);
        return at == m_children.end() ? -1 : static_cast<int32_t>(at - m_children.begin());
    }
    bool isAncestor(const GroupPtr&) override { return false; }
    void removeGroup(const GroupPtr& group) override { std::erase(m_children, group); }
    void removeGroupAt(int32_t index) override { m_children.erase(m_children.begin() + index); }
    void resetOver() override {}
    Groups children() const override { return m_children; }
    // Replaces the list without calling setParent() on the new children. Use add() or addGroup()
    // when parent() and index() of the children matter.
    void setChildren(const Groups& children) override { m_children = children; }
    bool enableLevels() const override { return true; }
    void setEnableLevels(bool) override {}
    // Its place among its parent's children; an explicit index wins.
    int32_t index() const override
    {
        // Zero counts as an explicit index too; only a negative value, as in the default -1, falls
        // through to the search in the parent.
        if (indexOverride >= 0)
            return indexOverride;
        auto parent = m_parent.lock();
        // In a const method shared_from_this() gives a pointer to const, which the parent's lookup
        // does not accept, hence the cast; the node is not changed by it. The third child gets 2,
        // and a node without a living parent gets 0.
        return parent ? parent->getGroupIndex(std::const_pointer_cast<SlideGroupDouble>(shared_from_this())) : 0;
    }
    std::string label() const override { return m_label; }
    void setLabel(const std::string& v) override { m_label = v; }
    int32_t level() const override { return m_level; }
    void setLevel(int32_t v) override { m_level = v; }
    // Reports this node's own level without looking at the children, however deep the tree below
    // it is.
    int32_t maxChildLevel() const override { return m_level; }
    bool overBottom() const override { return false; }
    void setOverBottom(bool) override {}
    bool overTop() const override { return false; }
    void setOverTop(bool) override {}
    GroupPtr parent() const override { return m_parent.lock(); }
    void setParent(const GroupPtr& v) override { m_parent = v; }
    std::shared_ptr<ISlideData> slideData() const override { return m_slide; }
    void setSlideData(const std::shared_ptr<ISlideData>& v) override { m_slide = v; }
    std::shared_ptr<platform::display::BitmapData> thumb() const override { return nullptr; }
    void setThumb(const std::shared_ptr<platform::display::BitmapData>&) override {}
    // Lists all nodes below this one, without the node itself, each child directly followed by its
    // own descendants. A root with children A and B, where A holds A1, gives A, A1, B. A leaf
    // gives an empty list, which ends the recursion.
    Groups allChildren() const override
    {
        Groups all;
        for (const auto& child : m_children) {
            all.push_back(child);
            auto below = child->allChildren();
            all.insert(all.end(), below.begin(), below.end());
        }
        return all;
    }
    bool hasChildren() const override { return !m_children.empty(); }

    int32_t indexOverride = -1;

private:
    std::string m_label;
    int32_t m_level;
    std::shared_ptr<ISlideData> m_slide;
    Groups m_children;
    // Weak, since the parent already owns its children. The test must hold on to the root: once it
    // is gone, its children report no parent and index 0.
    std::weak_ptr<ISlideGroup> m_parent;
};

// A drawing manager in a fixed mode.
class DrawingManagerDouble : public riaFramework::managers::IDrawingManager {
public:
    // In the initializer the inner name is the parameter and the outer one the field, so the text
    // is moved into the field.
    explicit DrawingManagerDouble(std::string mode) : mode(std::move(mode)) {}
    std::string currentDrawingMode() const override { return mode; }
    std::string mode;
};

// The branching editor's controller with an interaction controller that also controls inline text.
class InlineInteractionControllerDouble : public riaFramework::controllers::IInteractionEditorController,
                                          public riaFramework::controllers::IInlineTextInteractionController {
public:
    std::shared_ptr<ri::IInteractionSlideModel> interactionSlideModel() const override { return m_model; }
    // Keeps the given model and nothing more; it is separate from the model a slide double holds,
    // so a test that needs both to agree must set the same object on each.
    void setInteractionSlideModel(std::shared_ptr<ri::IInteractionSlideModel> v) override { m_model = std::move(v); }
    std::shared_ptr<riaFramework::serialization::IInteractionDeserializer> deserializer() const override { return nullptr; }
    void setDeserializer(std::shared_ptr<riaFramework::serialization::IInteractionDeserializer>) override {}
    std::shared_ptr<riaFramework::serialization::IInteractionSerializer> serializer() const override { return nullptr; }
    void setSerializer(std::shared_ptr<riaFramework::serialization::IInteractionSerializer>) override {}

private:
    std::shared_ptr<ri::IInteractionSlideModel> m_model;
};

// Editor controller for a slide double, serving two controller contracts with one object. It only
// hands out the canvas and interaction controller it was given, and it has no selection manager.
class BranchetEditorControllerDouble : public riaFramework::controllers::IEditorController,
                                       public riaFramework::controllers::IWanderlynxEditorController {
public:
    std::shared_ptr<riaFramework::managers::ISelectionManager> selectionManager() const override { return nullptr; }
    std::shared_ptr<riaFramework::views::ArtCanvas> canvas() const override { return m_canvas; }
    void setCanvas(std::shared_ptr<riaFramework::views::ArtCanvas> v) override { m_canvas = std::move(v); }
    std::shared_ptr<riaFramework::controllers::IInteractionEditorController> interactionController() const override
    {
        return interactions;
    }

    // Held through the general controller contract. When an InlineInteractionControllerDouble is
    // assigned, code can reach the inline text contract with a dynamic cast; left null, it stands
    // for an editor without interactions.
    std::shared_ptr<riaFramework::controllers::IInteractionEditorController> interactions;

private:
    std::shared_ptr<riaFramework::views::ArtCanvas> m_canvas;
};

}  // namespace test
