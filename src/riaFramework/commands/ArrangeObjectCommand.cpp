/*
 * Restacks or mirrors a set of views and can undo either. Initializing records each view with its
 * shape's Z and its place on the canvas, and the other steps work from those records. A restack
 * sorts the records and hands the views one by one to the canvas; its undo ignores the steps taken
 * and puts views back by recorded place. A flip toggles flags on the shapes, so its undo is the
 * same flip again, followed by restoring the places saved for group members.
 */
#include "riaFramework/commands/ArrangeObjectCommand.h"

#include "riaFramework/data/IShape.h"
#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/enums/ArrangeActions.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"

#include <algorithm>

namespace riaFramework::commands {

using enums::ArrangeActions;

ArrangeObjectCommand::ArrangeObjectCommand(Views views, std::string arrangeType)
    : m_arrangeType(std::move(arrangeType))
{
    m_shapeViews = std::move(views);
}

bool ArrangeObjectCommand::initialize()
{
    // Must run before execute, because Z and position have to be those from before the change.
    // Views without a shape are left out, and without a canvas every position is -1, which undo
    // skips.
    for (const auto& view : m_shapeViews) {
        const auto shape = view ? view->shape() : nullptr;
        if (shape)
            m_orderedShapes.push_back({view, shape->Z(), canvas() ? canvas()->getItemIndex(view) : -1});
    }
    return true;
}

void ArrangeObjectCommand::sortRecords(bool ascending)
{
    // Sorts by the recorded Z, not the current one, so the order does not depend on moves already
    // made. Being stable, it keeps views of equal Z in the order they were given.
    std::stable_sort(m_orderedShapes.begin(), m_orderedShapes.end(), [ascending](const Record& a, const Record& b) {
        return ascending ? a.index < b.index : a.index > b.index;
    });
}

void ArrangeObjectCommand::flip(bool vertical)
{
    for (const auto& record : m_orderedShapes) {
        const auto shape = record.view->shape();
        if (!shape)
            continue;
        // The flag is read afresh and inverted, so a second call brings it back: false becomes
        // true on execute and false again on undo.
        const bool flipped = vertical ? shape->isVerticalFlip() : shape->isHorizontalFlip();
        // A group mirrors its members as its flag changes, on undo as on execute.
        if (auto group = std::dynamic_pointer_cast<data::ShapeGroup>(shape)) {
            if (vertical)
                group->setChangeVerticalFlip(!flipped);
            else
                group->setChangeHorizontalFlip(!flipped);
        } else if (vertical) {
            shape->setIsVerticalFlip(!flipped);
        } else {
            shape->setIsHorizontalFlip(!flipped);
        }
        // Sent after the flag has changed, so listeners read the new state.
        shape->dispatchEvent(std::make_shared<events::ShapeEvent>(events::ShapeEvent::SHAPE_UPDATED));
    }
}

namespace {

using Canvas = views::ArtCanvas;
using Step = void (*)(Canvas&, const CommandBaseVisual::ViewPtr&);

// One arrange type with the order its views are taken in and the canvas call made for each.
struct StackingStep {
    std::string type;
    bool ascending;
    Step step;
};

void toFront(Canvas& canvas, const CommandBaseVisual::ViewPtr& view) { canvas.bringToFront(view); }
void toBack(Canvas& canvas, const CommandBaseVisual::ViewPtr& view) { canvas.sendToBack(view); }
void forward(Canvas& canvas, const CommandBaseVisual::ViewPtr& view) { canvas.bringForward(view); }
void backward(Canvas& canvas, const CommandBaseVisual::ViewPtr& view) { canvas.sendBackward(view); }

// The order in which the views are handed to the canvas, so that they keep their order among themselves.
const std::vector<StackingStep>& executeSteps()
{
    // The direction matters. Take A, B, C from bottom to top and move A and B forward, one place
    // each: B first gives A, C, B, then A gives C, A, B. Taking A first would give B, A, C, and B
    // would then pass A again, leaving A, B, C as before. To the front, ascending order makes the
    // highest view arrive last and stay highest; the two backward types mirror this.
    static const std::vector<StackingStep> steps{{ArrangeActions::BRING_TO_FRONT, true, toFront},
        {ArrangeActions::SEND_TO_BACK, false, toBack}, {ArrangeActions::BRING_FORWARD, false, forward},
        {ArrangeActions::SEND_BACKWARD, true, backward}};
    return steps;
}

const StackingStep* stepOf(const std::string& type)
{
    const auto& steps = executeSteps();
    const auto found =
        std::find_if(steps.begin(), steps.end(), [&](const StackingStep& step) { return step.type == type; });
    // The pointer stays valid after the call, since it points into a static table that is not
    // changed. Flip types are not in the table and give null.
    return found == steps.end() ? nullptr : &*found;
}

}  // namespace

bool ArrangeObjectCommand::isFlip() const
{
    return m_arrangeType == ArrangeActions::FLIP_HORIZONTAL || m_arrangeType == ArrangeActions::FLIP_VERTICAL;
}

bool ArrangeObjectCommand::runSteps()
{
    const auto canvas = this->canvas();
    const auto* found = stepOf(m_arrangeType);
    if (!found || !canvas)
        return false;
    sortRecords(found->ascending);
    for (const auto& record : m_orderedShapes)
        found->step(*canvas, record.view);
    return true;
}

bool ArrangeObjectCommand::execute()
{
    if (isFlip()) {
        // Members of flipped groups are collected and saved before the flip, as mirroring a group
        // also moves what is inside it.
        ShapePlaces::Shapes inside;
        for (const auto& record : m_orderedShapes)
            if (const auto group = std::dynamic_pointer_cast<data::ShapeGroup>(record.view->shape()))
                inside.insert(inside.end(), group->groupedShapes().begin(), group->groupedShapes().end());
        m_groupPlaces.save(inside, true);
        flip(m_arrangeType == ArrangeActions::FLIP_VERTICAL);
    } else {
        runSteps();
    }
    return true;
}

// A view that could not move (the top one brought forward) lets the next pass it, so stepping back would
// not undo the order: every view goes back to its saved place instead.
void ArrangeObjectCommand::restorePositions(views::ArtCanvas& canvas)
{
    std::vector<Record> placed;
    // Works on a copy sorted by saved place; views recorded at -1 were not among the unlocked ones
    // and have no place to return to.
    std::copy_if(m_orderedShapes.begin(), m_orderedShapes.end(), std::back_inserter(placed),
        [](const Record& record) { return record.position >= 0; });
    std::stable_sort(placed.begin(), placed.end(),
        [](const Record& a, const Record& b) { return a.position < b.position; });
    // With the moved views on top, placing them lowest first leaves the others in their former order.
    const int top = static_cast<int>(canvas.unlockedShapeViews().size()) - 1;
    // Example: A, B, C, D with A and C brought to the front is B, D, A, C. This pass leaves A and
    // C on top; the next puts A at 0, giving A, B, D, C, then C at 2, giving A, B, C, D. Lowest
    // first matters, because each insertion shifts the views above it.
    for (const auto& record : placed)
        canvas.setItemIndex(record.view, top);
    for (const auto& record : placed)
        canvas.setItemIndex(record.view, record.position);
    canvas.arrangeCollection();
}

bool ArrangeObjectCommand::unExecute()
{
    const auto canvas = this->canvas();
    if (isFlip()) {
        // Mirroring twice leaves the last digits of the places inside a group changed.
        flip(m_arrangeType == ArrangeActions::FLIP_VERTICAL);
        // Must follow the flip, which would otherwise move the restored members again.
        m_groupPlaces.restore();
    } else if (canvas && stepOf(m_arrangeType)) {
        // Reached only for a type in the table, so a type that moved nothing on execute moves
        // nothing on undo.
        restorePositions(*canvas);
    }
    return true;
}

}  // namespace riaFramework::commands
