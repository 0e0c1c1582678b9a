/*
 * Turns the interactions on a slide into feedback rows and a score, and gathers the nested views
 * and shapes that this and other callers need. Scoring flattens the slide's views, passes them one
 * by one to a SlideScorer that branches on the slide type, and collects the totals in finish. It
 * is not a pure read: a colouring slide has its interaction values rewritten and an event sent,
 * and multiple choice leaves its counts in static members. The remaining functions find the canvas
 * or inline items of views, label groups and look up a slide's controller.
 */
#include "riaFramework/views/FeedbackUtils.h"

#include "riaFramework/common/gui/controls/slideContainer/ISlideGroup.h"
#include "platform/display/DisplayObjectContainer.h"
#include "riaFramework/Branchet/data/IBranchetSlideData.h"
#include "riaFramework/controllers/IEditorController.h"
#include "riaFramework/controllers/IInlineTextInteractionController.h"
#include "riaFramework/controllers/IInteractionEditorController.h"
#include "riaFramework/controllers/IWanderlynxEditorController.h"
#include "riaFramework/data/FeedbackModel.h"
#include "riaFramework/data/IDrawObject.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/data/ITableOfContentsProperties.h"
#include "riaFramework/data/ShapeCanvas.h"
#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/data/interactions/IColoringInteraction.h"
#include "riaFramework/data/interactions/IInteractionAnswer.h"
#include "riaFramework/data/interactions/IInteractionSlideModel.h"
#include "riaFramework/data/interactions/IMpcTextInteraction.h"
#include "riaFramework/data/interactions/IPlayerInteraction.h"
#include "riaFramework/data/interactions/ITextInteraction.h"
#include "riaFramework/data/interactions/InteractionFeedback.h"
#include "riaFramework/enums/BranchetSlideTypes.h"
#include "riaFramework/enums/InteractionConstants.h"
#include "riaFramework/events/InteractionEvent.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeViewCanvas.h"
#include "riaFramework/views/shapes/IShapeViewGroup.h"
#include "riaFramework/views/shapes/ITextViewContainer.h"

#include <algorithm>
#include <set>

namespace riaFramework::views {

namespace {

namespace ri = data::interactions;
using enums::BranchetSlideTypes;
using enums::InteractionConstants;
using platform::core::Variant;
using Group = applications::common::gui::controls::slideContainer::ISlideGroup;

bool isCorrect(const Variant& value)
{
    // A value that is not a string is never correct, even if its text would match.
    return value.isString() && value.asString() == InteractionConstants::VALUE_CORRECT;
}

// Feedback and other authored values are shown as text; null and undefined as nothing.
std::string asText(const Variant& value)
{
    return value.isNullOrUndefined() ? std::string() : value.toString();
}

template <class T>
bool contains(const std::vector<T>& items, const T& item)
{
    return std::find(items.begin(), items.end(), item) != items.end();
}

std::shared_ptr<data::FeedbackModel> answerRow(bool value, std::string title)
{
    auto row = std::make_shared<data::FeedbackModel>();
    row->setValue(value);
    row->setTitle(std::move(title));
    return row;
}

std::shared_ptr<data::FeedbackModel> resultRow(FeedbackUtils::ViewPtr view, const FeedbackUtils::Rows& answers)
{
    auto row = std::make_shared<data::FeedbackModel>();
    row->setView(std::move(view));
    row->setAnswerRows(answers);
    return row;
}

FeedbackUtils::ViewPtr viewOnCanvasOf(const FeedbackUtils::ViewPtr& view, const std::shared_ptr<data::IShape>& shape)
{
    // Null when the view stands on no canvas or the shape is missing; the feedback row is then
    // made without a view.
    auto* canvas = FeedbackUtils::canvasOfView(view);
    return canvas && shape ? canvas->getViewForShape(shape) : nullptr;
}

// The score per answer of the slide: the slide model's, where it has a positive one.
double scorePerAnswer(const FeedbackUtils::SlidePtr& slide)
{
    auto branchet = std::dynamic_pointer_cast<Branchet::data::IBranchetSlideData>(slide);
    auto model = branchet ? branchet->interactionSlideModel() : nullptr;
    auto feedback = model ? model->interactionFeedback() : nullptr;
    // A missing model or a score of zero or less falls back to one point per answer.
    if (!feedback || !(feedback->scoreForEveryCorrectAnswer() > 0))
        return 1;
    return feedback->scoreForEveryCorrectAnswer();
}

// Each addition is made in reals and truncated toward zero.
void add(int32_t& total, double amount)
{
    // Fractions are lost at each step, not at the end: adding 1.5 three times to 0 gives 1, 2, 3
    // and not 4.
    total = static_cast<int32_t>(static_cast<double>(total) + amount);
}

// Scores one slide: the running totals and rows, and what has been counted once on it.
class SlideScorer {
public:
    SlideScorer(const std::string& type, double score) : m_type(type), m_s(score) {}

    void score(const FeedbackUtils::ViewPtr& view)
    {
        // Views without an interaction, and slide types not named below, change neither the totals
        // nor the rows.
        auto shape = view->shape();
        auto interaction = shape ? shape->interaction() : nullptr;
        if (!interaction)
            return;
        if (m_type == BranchetSlideTypes::HOTSPOT_INTERACTION) {
            // A wrong hotspot does not raise the maximum; if its answer is shown it still gets a
            // row, but no points.
            if (isCorrect(interaction->value())) {
                add(m_result.maximum, m_s);
                if (interaction->showAnswer())
                    add(m_result.scored, m_s);
            }
            shownAnswerRow(view, *interaction);
        } else if (m_type == BranchetSlideTypes::FILL_IN_INTERACTION) {
            // Here the maximum grows for a wrong or unanswered field as well, unlike for hotspots.
            add(m_result.maximum, m_s);
            if (interaction->showAnswer() && isCorrect(interaction->value()))
                add(m_result.scored, m_s);
            shownAnswerRow(view, *interaction);
        } else if (m_type == BranchetSlideTypes::DRAG_DROP_INTERACTION) {
            dragDrop(view, *interaction);
        } else if (m_type == BranchetSlideTypes::MATCHING_INTERACTION) {
            matching(view, *shape, *interaction);
        } else if (m_type == BranchetSlideTypes::COMPOSITE_EDITOR_INTERACTION) {
            if (auto question = std::dynamic_pointer_cast<ri::IMpcTextInteraction>(interaction))
                multipleChoice(view, *question);
        } else if (m_type == BranchetSlideTypes::ESSAY_INTERACTION) {
            // Set and not added, so an essay slide scores 1 of 1 whatever the number of its
            // interactions or the score per answer.
            m_result.maximum = 1;
            m_result.scored = 1;
        } else if (m_type == BranchetSlideTypes::COLORING_INTERACTION) {
            coloring(view, *shape, interaction);
        }
    }

    FeedbackUtils::Feedbacks finish()
    {
        if (m_type == BranchetSlideTypes::MATCHING_INTERACTION) {
            // Whole-number division: totals of 4 and 6 become 2 and 3, and an odd 5 becomes 2. It
            // must happen once, after the last view.
            m_result.scored /= 2;
            m_result.maximum /= 2;
        }
        // The result is moved out, so the scorer is spent after this call.
        return std::move(m_result);
    }

private:
    void shownAnswerRow(const FeedbackUtils::ViewPtr& view, ri::IInteraction& interaction)
    {
        if (!interaction.showAnswer())
            return;
        auto answer = answerRow(isCorrect(interaction.value()), asText(interaction.feedback()));
        // Text interactions carry a separate answer feedback, which goes into the row beside the
        // general feedback used as its title.
        if (auto text = dynamic_cast<ri::ITextInteraction*>(&interaction))
            answer->setAnswer(text->answerFeedback());
        m_result.rows.push_back(resultRow(view, {answer}));
    }

    void dragDrop(const FeedbackUtils::ViewPtr& view, ri::IInteraction& interaction)
    {
        for (const auto& relation : interaction.relations()) {
            auto sub = std::dynamic_pointer_cast<ri::IInteraction>(relation);
            if (!sub)
                continue;
            const auto related = sub->relations();
            // The first related shape identifies the answer; relations that are not interactions
            // were skipped above.
            auto first = related.empty() ? nullptr : std::dynamic_pointer_cast<data::IShape>(related.front());
            const bool correct = isCorrect(sub->value());
            if (correct) {
                // The maximum counts a shape once, however many correct relations begin with it.
                // Two correct relations for one shape at 1 point raise it by 1, not 2. A missing
                // shape is remembered in the same way, as one entry.
                if (!contains(m_countedFirstShapes, first)) {
                    m_countedFirstShapes.push_back(first);
                    add(m_result.maximum, m_s);
                }
                // A relation with forceEvaluate set earns nothing, and its row below is marked
                // wrong even when its value is correct.
                if (sub->showAnswer() && !sub->forceEvaluate())
                    add(m_result.scored, m_s);
            }
            if (sub->showAnswer())
                m_result.rows.push_back(resultRow(viewOnCanvasOf(view, first),
                    {answerRow(correct && !sub->forceEvaluate(), asText(sub->feedback()))}));
        }
    }

    void matching(const FeedbackUtils::ViewPtr& view, data::IShape& shape, ri::IInteraction& interaction)
    {
        const auto pair = interaction.relations();
        auto a = pair.size() > 0 ? std::dynamic_pointer_cast<data::IShape>(pair[0]) : nullptr;
        auto b = pair.size() > 1 ? std::dynamic_pointer_cast<data::IShape>(pair[1]) : nullptr;
        auto player = shape.playerInteraction();
        // The player's line may be drawn in either direction.
        const bool matched = player && FeedbackUtils::isMatch(a, b, player->startShape(), player->endShape());
        const bool correct = isCorrect(interaction.value());
        if (correct) {
            add(m_result.maximum, m_s);
            // isMatch also finds two missing shapes equal to two missing ends, so both shapes must
            // exist before points are given.
            if (player && a && b && matched)
                add(m_result.scored, m_s);
        }
        // The same player interaction gets one row even if several shapes lead to it, and none
        // while its line lacks an end. The totals above have no such limit.
        if (player && player->startShape() && player->endShape() && !contains(m_playersWithRow, player)) {
            m_playersWithRow.push_back(player);
            m_result.rows.push_back(resultRow(viewOnCanvasOf(view, a),
                {answerRow(correct && matched, matched ? asText(interaction.feedback()) : std::string())}));
        }
    }

    void multipleChoice(const FeedbackUtils::ViewPtr& view, ri::IMpcTextInteraction& question)
    {
        // These counts are static and shared by all callers. They are reset for this question, so
        // after a slide they hold the numbers of its last scored question.
        FeedbackUtils::answersMaximum = 0;
        FeedbackUtils::answersScore = 0;
        FeedbackUtils::Rows answers;
        for (const auto& answer : question.answers()) {
            if (!answer)
                continue;
            // Counted before the test for selection, so a correct answer left unselected still
            // raises the maximum.
            if (answer->isCorrect())
                ++FeedbackUtils::answersMaximum;
            if (!answer->isSelected())
                continue;
            auto row = answerRow(answer->isCorrect(), answer->answerText());
            row->setAnswer(answer->answerFeedback());
            answers.push_back(std::move(row));
            // Wrong selections cost nothing. With three correct answers, two of them and one wrong
            // one selected, and 2 points each, a shown question adds 6 to the maximum and 4 to the
            // score, and its row lists three answers.
            if (answer->isCorrect() && question.showAnswer())
                ++FeedbackUtils::answersScore;
        }
        add(m_result.maximum, FeedbackUtils::answersMaximum * m_s);
        add(m_result.scored, FeedbackUtils::answersScore * m_s);
        if (question.showAnswer())
            m_result.rows.push_back(resultRow(view, answers));
    }

    void coloring(const FeedbackUtils::ViewPtr& view, data::IShape& shape,
        const std::shared_ptr<ri::IInteraction>& interaction)
    {
        // Added before the player's side is looked up, so a picture nobody coloured still counts
        // in the maximum.
        add(m_result.maximum, m_s);
        auto definition = std::dynamic_pointer_cast<ri::IColoringInteraction>(interaction);
        auto player = std::dynamic_pointer_cast<ri::IColoringInteraction>(shape.playerInteraction());
        if (!definition || !player)
            return;
        auto row = resultRow(view, {});
        row->setTitle(asText(interaction->feedback()));
        // The row is shared with the list, so the title, answers and value set on it later show up
        // in the result.
        m_result.rows.push_back(row);
        const auto objects = definition->drawObjects();
        const auto chosen = player->drawObjects();
        FeedbackUtils::Rows answers;
        size_t asked = 0;
        size_t right = 0;
        for (size_t i = 0; i < objects.size(); ++i) {
            // Objects are paired with the player's by position, so the ones outside the question
            // are skipped without shifting the index.
            if (!objects[i] || !objects[i]->isInQuestion())
                continue;
            ++asked;
            // A player side shorter than the definition leaves the missing colours unanswered.
            const bool same = i < chosen.size() && chosen[i] && chosen[i]->color() == objects[i]->color();
            if (same)
                ++right;
            answers.push_back(answerRow(same, objects[i]->name()));
        }
        row->setAnswerRows(answers);
        // All or nothing: three right out of four earn no points. With no object in question, 0
        // equals 0 and the full score is given.
        if (right == asked) {
            add(m_result.scored, m_s);
            row->setValue(true);
            interaction->setValue(InteractionConstants::VALUE_CORRECT);
        } else {
            // The outcome is stored in the interaction itself, and the event that follows is sent
            // whether the value changed or not.
            interaction->setValue(InteractionConstants::VALUE_WRONG);
        }
        shape.dispatchEvent(std::make_shared<events::InteractionEvent>(events::InteractionEvent::INTERACTION_UPDATED));
    }

    // Held by reference: the string given to the constructor must live as long as the scorer.
    const std::string& m_type;
    double m_s;
    FeedbackUtils::Feedbacks m_result;
    std::vector<std::shared_ptr<data::IShape>> m_countedFirstShapes;
    std::vector<std::shared_ptr<ri::IPlayerInteraction>> m_playersWithRow;
};

// A group view's members, a nested group's members following it at once.
void appendGroupMembers(const views::shapes::IShapeViewGroup& group, FeedbackUtils::Views& out)
{
    for (const auto& member : group.groupedShapeViews()) {
        if (!member)
            continue;
        out.push_back(member);
        // Only nested groups are entered here; an embedded slide inside a group is listed as a
        // view but not opened.
        if (auto nested = std::dynamic_pointer_cast<views::shapes::IShapeViewGroup>(member))
            appendGroupMembers(*nested, out);
    }
}

// Declared ahead because it and appendEmbeddedViews call each other.
void appendFlattenedViews(const FeedbackUtils::Views& views, FeedbackUtils::Views& out);

// The views of the slide an embedded-slide view shows, flattened.
void appendEmbeddedViews(const views::shapes::IShapeView& view, FeedbackUtils::Views& out)
{
    auto embedded = std::dynamic_pointer_cast<data::ShapeCanvas>(view.shape());
    auto slide = embedded ? embedded->slideData() : nullptr;
    // An embedded slide that has no view of its own adds nothing.
    if (auto canvas = slide ? slide->view() : nullptr)
        appendFlattenedViews(canvas->shapeViewList(), out);
}

void appendFlattenedViews(const FeedbackUtils::Views& views, FeedbackUtils::Views& out)
{
    for (const auto& view : views) {
        if (!view)
            continue;
        // A view comes before its contents, and this order becomes the order of the feedback rows.
        out.push_back(view);
        if (auto group = std::dynamic_pointer_cast<views::shapes::IShapeViewGroup>(view))
            appendGroupMembers(*group, out);
        if (std::dynamic_pointer_cast<views::shapes::IShapeViewCanvas>(view))
            appendEmbeddedViews(*view, out);
    }
}

std::string letter(int32_t index, char first)
{
    // Indexes count from zero: 2 with 'a' gives "c". The result is a letter for 0 to 25.
    return std::string(1, static_cast<char>(first + index));
}

std::string indexText(int32_t index)
{
    return std::to_string(index + 1);
}

}  // namespace

FeedbackUtils::Feedbacks FeedbackUtils::getFeedbacksDataProvider(const SlidePtr& slide)
{
    if (!slide)
        return {};
    // The score per answer is read once, so it is the same for all views of the slide.
    SlideScorer scorer(slide->type(), scorePerAnswer(slide));
    for (const auto& view : allViews(slide))
        scorer.score(view);
    return scorer.finish();
}

FeedbackUtils::Score FeedbackUtils::getScoreFromSlide(const SlidePtr& slide)
{
    // Runs the full scoring and drops the rows, so the changes it makes to colouring interactions
    // happen here too.
    auto feedbacks = getFeedbacksDataProvider(slide);
    return {feedbacks.scored, feedbacks.maximum};
}

bool FeedbackUtils::isMatch(const ShapePtr& a, const ShapePtr& b, const ShapePtr& start, const ShapePtr& end)
{
    return (a == start && b == end) || (b == start && a == end);
}

FeedbackUtils::Views FeedbackUtils::allViews(const SlidePtr& slide, const std::shared_ptr<views::ArtCanvas>& canvas)
{
    // A canvas given by the caller wins over the slide's own; with neither, the list is empty.
    auto source = canvas ? canvas : slide ? slide->view() : nullptr;
    return source ? allViewsFromSlideViews(source->shapeViewList()) : Views();
}

FeedbackUtils::Views FeedbackUtils::allViewsFromSlideViews(const Views& views)
{
    Views out;
    appendFlattenedViews(views, out);
    return out;
}

FeedbackUtils::Shapes FeedbackUtils::allShapesFromSlideShapes(const Shapes& shapes)
{
    Shapes out;
    for (const auto& shape : shapes) {
        if (!shape)
            continue;
        out.push_back(shape);
        // Works on the data alone, so it needs no views. A group adds its members right after
        // itself, and an embedded canvas adds its shapes through a recursive call.
        if (auto group = std::dynamic_pointer_cast<data::ShapeGroup>(shape)) {
            const auto grouped = shapesFromGroup(group);
            out.insert(out.end(), grouped.begin(), grouped.end());
        } else if (auto embedded = std::dynamic_pointer_cast<data::ShapeCanvas>(shape); embedded && embedded->shapes()) {
            const auto inside = allShapesFromSlideShapes(*embedded->shapes());
            out.insert(out.end(), inside.begin(), inside.end());
        }
    }
    return out;
}

FeedbackUtils::Shapes FeedbackUtils::shapesFromGroup(const std::shared_ptr<data::ShapeGroup>& group)
{
    Shapes out;
    if (!group)
        return out;
    for (const auto& child : group->groupedShapes()) {
        if (!child)
            continue;
        // The group passed in is not part of the result, while a nested group is listed ahead of
        // its own members.
        out.push_back(child);
        if (auto nested = std::dynamic_pointer_cast<data::ShapeGroup>(child)) {
            const auto grouped = shapesFromGroup(nested);
            out.insert(out.end(), grouped.begin(), grouped.end());
        }
    }
    return out;
}

FeedbackUtils::ViewPtr FeedbackUtils::getCanvasParentForShapeView(const ViewPtr& view)
{
    // Climbs from the view to the ancestor that sits directly on a canvas: for a view inside a
    // group on the canvas it returns the group, and for the group the group itself. The climb
    // gives up with null at a parent that is neither a canvas nor a shape view, or when there is
    // no parent.
    auto* display = dynamic_cast<platform::display::DisplayObject*>(view.get());
    while (display) {
        auto* parent = display->parent();
        if (dynamic_cast<views::ArtCanvas*>(parent)) {
            auto* shapeView = dynamic_cast<views::shapes::IShapeView*>(display);
            // shared_from_this needs a display object that is already owned by a shared pointer.
            return shapeView ? std::dynamic_pointer_cast<views::shapes::IShapeView>(display->shared_from_this())
                             : nullptr;
        }
        if (!dynamic_cast<views::shapes::IShapeView*>(parent))
            return nullptr;
        display = parent;
    }
    return nullptr;
}

views::ArtCanvas* FeedbackUtils::canvasOfView(const ViewPtr& view)
{
    auto top = getCanvasParentForShapeView(view);
    auto* display = dynamic_cast<platform::display::DisplayObject*>(top.get());
    // The pointer does not own the canvas; it is valid while the canvas lives.
    return display ? dynamic_cast<views::ArtCanvas*>(display->parent()) : nullptr;
}

FeedbackUtils::Views FeedbackUtils::getAllInlinesFromViews(const Views& views)
{
    Views inlines;
    Views inner;
    std::set<const void*> containers;
    for (const auto& view : views) {
        if (!view)
            continue;
        if (auto container = std::dynamic_pointer_cast<views::shapes::ITextViewContainer>(view)) {
            // A container holding inner views is represented by them and is not listed itself. An
            // empty one falls through and is tested like any other view.
            auto held = container->innerTextViews();
            if (!held.empty()) {
                // The same container met twice gives its inner views once.
                if (containers.insert(container.get()).second)
                    inner.insert(inner.end(), held.begin(), held.end());
                continue;
            }
        }
        auto shape = view->shape();
        auto placed = std::dynamic_pointer_cast<data::interactions::IInlineTextInteraction>(
            shape ? shape->interaction() : nullptr);
        // A text index of -1 marks an interaction that has no place in the text.
        if (placed && placed->textIndex() != -1)
            inlines.push_back(view);
    }
    // Views held by containers come after the directly placed ones, whatever their order in the
    // input.
    inlines.insert(inlines.end(), inner.begin(), inner.end());
    return inlines;
}

FeedbackUtils::Shapes FeedbackUtils::getAllInlineShapesFromViews(const Views& views)
{
    Shapes shapes;
    std::set<const void*> met;
    for (const auto& view : views) {
        auto shape = view ? view->shape() : nullptr;
        if (!shape)
            continue;
        // Unlike the version for views, inner shapes are added where their box is met, not at the
        // end.
        if (auto box = std::dynamic_pointer_cast<data::ShapeTLFBox>(shape); box && !box->innerShapes.empty()) {
            if (met.insert(box.get()).second)
                shapes.insert(shapes.end(), box->innerShapes.begin(), box->innerShapes.end());
            continue;
        }
        auto placed = std::dynamic_pointer_cast<data::interactions::IInlineTextInteraction>(shape->interaction());
        // One set covers boxes and single shapes, so a shape reached through two views is listed
        // once.
        if (placed && placed->textIndex() != -1 && met.insert(shape.get()).second)
            shapes.push_back(shape);
    }
    return shapes;
}

std::string FeedbackUtils::createGroupLabel(const Group& group, const data::ITableOfContentsProperties& properties)
{
    const auto style = properties.numberingStyle();
    // Zero stands for plain numbers; the other two styles set the letter from which counting
    // starts. An unknown style gives an empty label.
    char first = 0;
    if (style == TOC_LABEL_FORMAT2)
        first = 'a';
    else if (style == TOC_LABEL_FORMAT3)
        first = 'A';
    else if (style != TOC_LABEL_FORMAT1)
        return {};
    if (group.level() == 1)
        return group.label();
    auto parent = group.parent();
    if (!parent)
        return group.label();
    // Under a parent labelled "3", the group with index 1 becomes "3.2", "3.b" or "3.B", depending
    // on the style.
    if (group.level() == 2)
        return parent->label() + "." + (first ? letter(group.index(), first) : indexText(group.index()));
    // For deeper levels the letter goes to the parent's part and the last part is always a number:
    // grandparent "3", parent index 1 and group index 0 give "3.2.1" or "3.b.1". Without a
    // grandparent the parent's label takes the first place.
    auto grandparent = parent->parent();
    const std::string head = grandparent ? grandparent->label() : parent->label();
    return head + "." + (first ? letter(parent->index(), first) : indexText(parent->index())) + "."
        + indexText(group.index());
}

std::shared_ptr<controllers::IInlineTextInteractionController> FeedbackUtils::getInteractionControllerBySlideData(
    const SlidePtr& slide)
{
    // Other slide types return null at once, and so does a slide whose controller or interaction
    // controller is of another type.
    if (!slide
        || (slide->type() != BranchetSlideTypes::FILL_IN_INTERACTION
            && slide->type() != BranchetSlideTypes::COMPOSITE_EDITOR_INTERACTION))
        return nullptr;
    auto editor = std::dynamic_pointer_cast<controllers::IWanderlynxEditorController>(slide->controller());
    auto controller = editor ? editor->interactionController() : nullptr;
    return std::dynamic_pointer_cast<controllers::IInlineTextInteractionController>(controller);
}

}  // namespace riaFramework::views
