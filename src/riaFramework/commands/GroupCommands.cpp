/*
 * Moves views between a canvas and group views in both directions, with undo. For a new group the
 * constructor filters the views, then initialize sorts them, records where they were, takes them
 * off the canvas and builds the group view that execute places, so initialize must have succeeded
 * first. ShapePlaces snapshots carry the geometry: one from outside and one from inside the group
 * for creation, and one per group for ungrouping. Old positions are read before the members move,
 * because each move shifts the indexes. A static flag is up while views change places, and
 * arrangeCollection follows the moves to bring the canvas in line.
 */
#include "riaFramework/commands/GroupCommands.h"

#include "riaFramework/commands/CanvasPositions.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/data/interactions/IInteraction.h"
#include "riaFramework/enums/InteractionTypes.h"
#include "riaFramework/factories/ViewFactory.h"
#include "riaFramework/views/FeedbackUtils.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/ShapeViewGroup.h"
#include "riaFramework/views/shapes/ShapeViewTLFEditor.h"

#include <algorithm>
#include <limits>
#include <set>

namespace riaFramework::commands {

namespace {

using enums::InteractionTypes;
using ShapePtr = std::shared_ptr<data::IShape>;

// A missing view or shape counts as 0, so sorting and the search for the lowest member need no
// null checks of their own.
int zOf(const CommandBaseVisual::ViewPtr& view)
{
    const auto shape = view ? view->shape() : nullptr;
    return shape ? shape->Z() : 0;
}

std::shared_ptr<platform::display::DisplayObject> displayOf(const CommandBaseVisual::ViewPtr& view)
{
    auto* display = view ? view->displayObject() : nullptr;
    return display ? display->shared_from_this() : nullptr;
}

// The targets of drag-and-drop and matching interactions among the views' shapes.
std::set<ShapePtr> linkedShapes(const CommandBaseVisual::Views& views)
{
    std::set<ShapePtr> linked;
    const auto collect = [&](const data::interactions::IInteraction& interaction) {
        if (auto target = interaction.dragTarget())
            linked.insert(target);
        if (auto target = interaction.dropTarget())
            linked.insert(target);
    };
    for (const auto& view : views) {
        const auto shape = view ? view->shape() : nullptr;
        const auto interaction = shape ? shape->interaction() : nullptr;
        if (!interaction)
            continue;
        const auto type = interaction->interactionType();
        if (type != InteractionTypes::DRAG_AND_DROP_INTERACTION && type != InteractionTypes::MATCHING_INTERACTION)
            continue;
        collect(*interaction);
        // Drag-and-drop looks one step further and also collects the targets of its related
        // interactions. A matching interaction contributes just its own two targets.
        if (type != InteractionTypes::DRAG_AND_DROP_INTERACTION)
            continue;
        for (const auto& related : interaction->relations()) {
            if (const auto* other = dynamic_cast<const data::interactions::IInteraction*>(related.get()))
                collect(*other);
        }
    }
    return linked;
}

// Takes the view out of the group view when it is a display child there.
void takeOutOfGroup(views::shapes::ShapeViewGroup& group, const CommandBaseVisual::ViewPtr& view)
{
    const auto display = displayOf(view);
    if (display && display->parent() == &group)
        group.removeChild(display);
}

void floatText(const CommandBaseVisual::Views& views)
{
    for (const auto& view : views) {
        if (auto* editor = dynamic_cast<views::shapes::ShapeViewTLFEditor*>(view.get()))
            editor->floatText();
    }
}

}  // namespace

// Leaves out null views, text editors that sit inside another shape view, and shapes that are a
// target of a listed view's interaction. Given A, B and C, where A's interaction names C as its
// drop target and there are no other targets, A and B remain.
CreateGroupCommand::CreateGroupCommand(const Views& views)
{
    const auto linked = linkedShapes(views);
    for (const auto& view : views) {
        if (!view)
            continue;
        const auto* editor = dynamic_cast<views::shapes::ShapeViewTLFEditor*>(view.get());
        if (editor && editor->parentShapeView())
            continue;
        if (linked.count(view->shape()))
            continue;
        m_shapeViews.push_back(view);
    }
}

// Swaps inline views for the views that hold their text. A and an inline view standing in T become
// A and T; with T already in the list the inline view just drops out, so T is not added again. An
// inline view that is no text editor, or has no parent shape view, is dropped without a
// replacement.
void CreateGroupCommand::prepareShapeViews()
{
    const auto inlines = views::FeedbackUtils::getAllInlinesFromViews(m_shapeViews);
    const auto isInline = [&](const ViewPtr& view) {
        return std::find(inlines.begin(), inlines.end(), view) != inlines.end();
    };
    Views prepared;
    std::copy_if(m_shapeViews.begin(), m_shapeViews.end(), std::back_inserter(prepared),
        [&](const ViewPtr& view) { return !isInline(view); });
    for (const auto& view : inlines) {
        const auto* editor = dynamic_cast<views::shapes::ShapeViewTLFEditor*>(view.get());
        auto* container = editor ? dynamic_cast<views::shapes::IShapeView*>(editor->parentShapeView()) : nullptr;
        if (!container)
            continue;
        const auto found = std::find_if(prepared.begin(), prepared.end(),
            [&](const ViewPtr& candidate) { return candidate.get() == container; });
        if (found != prepared.end())
            continue;
        const auto* display = container->displayObject();
        if (display)
            prepared.push_back(std::dynamic_pointer_cast<views::shapes::IShapeView>(
                std::const_pointer_cast<platform::display::DisplayObject>(display->shared_from_this())));
    }
    m_shapeViews = std::move(prepared);
}

// Finds the lowest shape outside the group that lies above the group's lowest member. With members
// at Z 2 and 5 and other shapes at 1, 3 and 7, lowestZ is 2 and the shape at 3 is returned. Null
// means that no other shape lies above the lowest member.
std::shared_ptr<data::IShape> CreateGroupCommand::detectFirstShapeAboveGroup(int lowestZ) const
{
    const auto canvas = this->canvas();
    if (!canvas)
        return nullptr;
    std::shared_ptr<data::IShape> first;
    for (const auto& view : canvas->shapeViewList()) {
        if (std::find(m_shapeViews.begin(), m_shapeViews.end(), view) != m_shapeViews.end())
            continue;
        const auto shape = view ? view->shape() : nullptr;
        if (shape && shape->Z() > lowestZ && (!first || shape->Z() < first->Z()))
            first = shape;
    }
    return first;
}

bool CreateGroupCommand::initialize()
{
    const auto canvas = this->canvas();
    if (!canvas)
        return false;
    prepareShapeViews();
    if (m_shapeViews.size() < 2)
        return false;
    // Members keep their stacking order inside the group.
    std::stable_sort(m_shapeViews.begin(), m_shapeViews.end(),
        [](const ViewPtr& a, const ViewPtr& b) { return zOf(a) < zOf(b); });
    m_outside.save(m_shapeViews);
    // One list, taken before any removal, so the indexes of all members refer to the same state of
    // the canvas.
    const auto list = CanvasPositions::positionList(*canvas);
    int lowestZ = std::numeric_limits<int32_t>::max();
    for (const auto& view : m_shapeViews) {
        m_oldIndexes[view] = CanvasPositions::positionIn(list, view);
        lowestZ = std::min(lowestZ, zOf(view));
    }
    // Remembered as a shape and not as an index, since the removals below shift the indexes.
    m_firstShapeAboveGroup = detectFirstShapeAboveGroup(lowestZ);
    IS_GROUPING_COMMAND = true;
    for (const auto& view : m_shapeViews) {
        m_shapes.push_back(view->shape());
        removeShape(view);
    }
    IS_GROUPING_COMMAND = false;
    auto group = std::make_shared<data::ShapeGroup>();
    group->setGroupedShapes(m_shapes);
    m_shapeView = viewFactory()->createGroupView(group, m_shapeViews);
    return m_shapeView != nullptr;
}

bool CreateGroupCommand::execute()
{
    const auto canvas = this->canvas();
    auto group = std::dynamic_pointer_cast<views::shapes::ShapeViewGroup>(m_shapeView);
    if (!canvas || !group)
        return false;
    IS_GROUPING_COMMAND = true;
    for (const auto& view : m_shapeViews) {
        // initialize has already taken the members off, so this matters on a redo, when undo has
        // put them back on the canvas.
        if (CanvasPositions::isChildOf(*canvas, view))
            removeShape(view);
        if (const auto display = displayOf(view); display && display->parent() != group.get())
            group->addChild(display);
    }
    // Right below the first shape above the group, else where the lowest member was.
    canvas->arrangeCollection();
    const auto above = m_firstShapeAboveGroup ? canvas->getViewForShape(m_firstShapeAboveGroup) : nullptr;
    // The position is read only now, with the members off the canvas. If the shape above was at 3
    // with two members below it, it is now at 1; the group goes in at 1 and pushes it to 2. The
    // front member is the lowest by Z because initialize sorted the list.
    m_index = above ? CanvasPositions::positionOf(*canvas, above) : m_oldIndexes[m_shapeViews.front()];
    // After an undo the members carry the values of m_outside, so a redo writes the inside values
    // back before the group view is placed.
    if (m_executed)
        m_inside.restore();
    CreateShapeCommand::execute();
    canvas->arrangeCollection();
    // The inside snapshot is taken once, after the group has been placed and arranged for the
    // first time; later runs reuse it.
    if (!m_executed)
        m_inside.save(m_shapeViews);
    m_executed = true;
    floatText(m_shapeViews);
    IS_GROUPING_COMMAND = false;
    return true;
}

bool CreateGroupCommand::unExecute()
{
    const auto canvas = this->canvas();
    auto group = std::dynamic_pointer_cast<views::shapes::ShapeViewGroup>(m_shapeView);
    if (!canvas || !group)
        return false;
    IS_GROUPING_COMMAND = true;
    CreateShapeCommand::unExecute();
    // The members are in ascending Z order, so each index counts the lower ones already returned.
    // With members from positions 1 and 3 of five views, three views remain; the first member goes
    // in at 1, and the second then fits at 3.
    for (const auto& view : m_shapeViews) {
        takeOutOfGroup(*group, view);
        m_index = m_oldIndexes[view];
        addShape(view);
    }
    // Comes after the moves, so the saved geometry replaces anything that re-adding the views may
    // have changed.
    m_outside.restore();
    canvas->arrangeCollection();
    floatText(m_shapeViews);
    IS_GROUPING_COMMAND = false;
    return true;
}

UngroupCommand::UngroupCommand(Views views)
{
    m_shapeViews = std::move(views);
}

bool UngroupCommand::execute()
{
    const auto canvas = this->canvas();
    if (!canvas)
        return false;
    m_oldIndexes.clear();
    IS_UNGROUP_COMMAND = true;
    for (const auto& view : m_shapeViews) {
        auto group = std::dynamic_pointer_cast<views::shapes::ShapeViewGroup>(view);
        if (!group)
            continue;
        const int position = CanvasPositions::positionOf(*canvas, view);
        m_oldIndexes[view] = position;
        const auto members = group->groupedShapeViews();
        // Saved while the members are still in the group, because clearFractions below wipes
        // values that undo needs.
        m_placements[view].save(members);
        for (std::size_t i = 0; i < members.size(); ++i) {
            takeOutOfGroup(*group, members[i]);
            // Each member goes in just above the one before it and pushes the group view up. A
            // group at 4 with three members puts them at 4, 5 and 6 and itself ends at 7 until it
            // is removed. When the group's position is unknown, its members are added with -1.
            m_index = position < 0 ? -1 : position + static_cast<int>(i);
            addShape(members[i]);
        }
        removeShape(view);
        ShapePlaces::clearFractions(members);
    }
    canvas->arrangeCollection();
    IS_UNGROUP_COMMAND = false;
    return true;
}

bool UngroupCommand::unExecute()
{
    const auto canvas = this->canvas();
    if (!canvas)
        return false;
    IS_UNGROUP_COMMAND = true;
    for (const auto& view : m_shapeViews) {
        auto group = std::dynamic_pointer_cast<views::shapes::ShapeViewGroup>(view);
        if (!group)
            continue;
        // The group view still lists its members after they have left its display, and that list
        // drives the way back.
        for (const auto& member : group->groupedShapeViews()) {
            if (CanvasPositions::isChildOf(*canvas, member))
                removeShape(member);
            if (const auto display = displayOf(member); display && display->parent() != group.get())
                group->addChild(display);
        }
        m_index = m_oldIndexes[view];
        addShape(view);
        // Restored once the group and its members are in place again, which also brings back the
        // fractions that execute cleared.
        if (const auto saved = m_placements.find(view); saved != m_placements.end())
            saved->second.restore();
    }
    canvas->arrangeCollection();
    IS_UNGROUP_COMMAND = false;
    return true;
}

}  // namespace riaFramework::commands
