/*
 * Ties a group model to the views of its members. Setting the model moves the listeners, makes the
 * model a geometry item and, when no member list exists yet, builds one view per member through
 * the visitor and adds them as display children. Members, display children and text views are
 * three separate lists that addShapeView and removeShapeView keep together. Updates run downwards:
 * an event on the group's shape refreshes text members first, then the group itself, and may be
 * passed on to the members' shapes.
 */
#include "riaFramework/views/shapes/ShapeViewGroup.h"

#include "platform/display/DisplayObjectContainer.h"
#include "riaFramework/controllers/ShapeViewGroupController.h"
#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/data/ShapeRandomizing.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/data/ShapeTextBox.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/factories/Visitor.h"

#include <algorithm>

namespace riaFramework::views::shapes {

namespace {

using events::ShapeEvent;

// Null when the view is not a display object; callers test for that.
std::shared_ptr<platform::display::DisplayObject> displayOf(const std::shared_ptr<IShapeView>& view)
{
    return std::dynamic_pointer_cast<platform::display::DisplayObject>(view);
}

// "shapeUpdated" on the shape; `withShape` names the shape in the event.
void sendUpdate(const std::shared_ptr<data::IShape>& shape, bool withShape, bool useBitmapReplacement = false)
{
    if (!shape)
        return;
    auto event = std::make_shared<ShapeEvent>(ShapeEvent::SHAPE_UPDATED);
    if (withShape)
        event->shape = shape;
    event->useBitmapReplacement = useBitmapReplacement;
    shape->dispatchEvent(event);
}

// Text boxes and randomizing shapes among the members lay themselves out again, at any depth.
void refreshTextMembers(data::ShapeGroup& group)
{
    // The list is copied, so a handler that changes the group during an update does not disturb
    // the loop.
    const auto members = group.groupedShapes();
    for (const auto& member : members) {
        if (std::dynamic_pointer_cast<data::ShapeTextBox>(member) || std::dynamic_pointer_cast<data::ShapeRandomizing>(member))
            sendUpdate(member, true);
        else if (auto nested = std::dynamic_pointer_cast<data::ShapeGroup>(member))
            refreshTextMembers(*nested);
    }
}

// Marks the shape of a flow-text box's view grouped or not.
void markGrouped(const std::shared_ptr<platform::display::DisplayObject>& child, bool grouped)
{
    // A null child, or one that is no shape view, falls through without effect.
    auto* view = dynamic_cast<IShapeView*>(child.get());
    if (auto box = view ? std::dynamic_pointer_cast<data::ShapeTLFBox>(view->shape()) : nullptr)
        box->setIsGrouped(grouped);
}

}  // namespace

ShapeViewGroup::ShapeViewGroup(std::optional<Views> members)
{
    // An empty list still counts as given: the optional is set, so setShape builds no views. There
    // is no model yet, so addShapeView stops before its model part.
    if (members) {
        m_groupedShapeViews = std::move(members);
        addMembers(*m_groupedShapeViews);
    }
    // Called from the constructor, this reaches the version of this class even when a subclass
    // overrides it.
    m_controller = createController();
}

ShapeViewGroup::~ShapeViewGroup() = default;

ShapeViewGroup::Controller ShapeViewGroup::createController()
{
    return std::make_shared<controllers::ShapeViewGroupController>(this);
}

std::shared_ptr<data::IShape> ShapeViewGroup::shape() const
{
    return m_group;
}

void ShapeViewGroup::setShape(std::shared_ptr<data::IShape> value)
{
    // Null or a shape that is not a group leaves the present model and views untouched.
    auto group = std::dynamic_pointer_cast<data::ShapeGroup>(value);
    if (!group)
        return;
    // Needs the old m_group, so it must run before the assignment below.
    moveShapeListeners(m_group, group);
    auto items = geometry();
    // Takes out the old model's item so that a changed group does not leave two. On the first call
    // m_group is null, and just null geometry items match.
    std::erase(items, Item(std::static_pointer_cast<platform::vector::Geometry>(m_group)));
    items.insert(items.begin(), Item(std::static_pointer_cast<platform::vector::Geometry>(group)));
    setGeometry(std::move(items));

    m_group = group;
    // Needs a view owned by a shared_ptr, which is why the model is set after construction and not
    // in the constructor.
    m_group->setView(std::dynamic_pointer_cast<IShapeViewGroup>(shared_from_this()));
    // buildMemberViews reads m_group, so the model must already be stored. Views given or built
    // earlier stay when another group is set.
    if (!m_groupedShapeViews) {
        m_groupedShapeViews = buildMemberViews();
        addMembers(*m_groupedShapeViews);
    }
    // No event announces the decorator state of a newly set shape, so it is shown here.
    onInteractionUpdated(nullptr);
}

ShapeViewGroup::Views ShapeViewGroup::buildMemberViews()
{
    auto visitor = m_visitor.lock();
    if (!visitor) {
        visitor = factories::Visitor::instance();
        m_visitor = visitor;
    }
    Views views;
    const auto members = m_group->groupedShapes();
    for (const auto& member : members) {
        if (!member)
            continue;
        member->accept(*visitor);
        // Read straight after accept(), before the next member replaces the visitor's last view.
        auto view = visitor->view();
        if (!view)
            continue;  // shown by no view, kept in the model
        views.push_back(view);
        if (std::dynamic_pointer_cast<data::ShapeTextBox>(member))
            sendUpdate(member, true);
    }
    const auto zOf = [](const std::shared_ptr<IShapeView>& view) {
        auto shape = view->shape();
        return shape ? shape->Z() : 0;
    };
    // The first view decides whether sorting happens: Z values 3, 1, 2 become 1, 2, 3, while 0, 5,
    // 2 keep the model's order. The sort is stable, so members of equal Z also keep that order.
    if (!views.empty() && zOf(views.front()) != 0)
        std::stable_sort(views.begin(), views.end(), [&](const auto& a, const auto& b) { return zOf(a) < zOf(b); });
    return views;
}

void ShapeViewGroup::addMembers(const Views& views)
{
    // Clears all display children, not just member views. The text views are cleared too, because
    // addShapeView appends to them. It is called without append since the views are already
    // listed: the argument is m_groupedShapeViews itself.
    while (numChildren() > 0)
        DisplayObjectContainer::removeChildAt(0);  // keeps the grouped marks
    m_textViews.clear();
    for (const auto& view : views)
        addShapeView(view);
}

void ShapeViewGroup::addShapeView(const std::shared_ptr<IShapeView>& view, bool append)
{
    if (!view)
        return;
    if (append) {
        if (!m_groupedShapeViews)
            m_groupedShapeViews.emplace();
        auto& members = *m_groupedShapeViews;
        if (std::find(members.begin(), members.end(), view) == members.end())
            members.push_back(view);
    }
    if (auto display = displayOf(view))
        addChild(display);
    // The group test comes first, so a view that is both kinds contributes its inner text views.
    // They are copied now; text views added to the inner group later do not appear here.
    if (auto group = std::dynamic_pointer_cast<ITextViewGroup>(view)) {
        auto inner = group->textViews();
        m_textViews.insert(m_textViews.end(), inner.begin(), inner.end());
    } else if (auto text = std::dynamic_pointer_cast<ITextView>(view)) {
        m_textViews.push_back(text);
    }
    if (!m_group)
        return;
    // Works on a copy and hands it back. A shape already listed is not added twice, but the model
    // still lays its members out again, once per view added.
    auto shapes = m_group->groupedShapes();
    if (auto shape = view->shape(); shape && std::find(shapes.begin(), shapes.end(), shape) == shapes.end())
        shapes.push_back(shape);
    m_group->setGroupedShapes(std::move(shapes));
    m_group->updateGroupedShapes();
}

void ShapeViewGroup::removeShapeView(const std::shared_ptr<IShapeView>& view)
{
    if (!view)
        return;
    if (m_groupedShapeViews)
        std::erase(*m_groupedShapeViews, view);
    // A view that now sits under another parent is left there. Going through this class's
    // removeChild also clears the grouped mark.
    if (auto display = displayOf(view); display && display->parent() == this)
        removeChild(display);
    // The list holds another interface type, so entries are cast before the pointers are compared.
    std::erase_if(m_textViews, [&](const auto& text) { return std::dynamic_pointer_cast<IShapeView>(text) == view; });
}

std::shared_ptr<platform::display::DisplayObject> ShapeViewGroup::addChild(
    const std::shared_ptr<platform::display::DisplayObject>& child)
{
    auto added = DisplayObjectContainer::addChild(child);
    markGrouped(child, true);
    return added;
}

std::shared_ptr<platform::display::DisplayObject> ShapeViewGroup::removeChild(
    const std::shared_ptr<platform::display::DisplayObject>& child)
{
    auto removed = DisplayObjectContainer::removeChild(child);
    markGrouped(child, false);
    return removed;
}

void ShapeViewGroup::updateGroupedShapes()
{
    // Runs over a copy of the member list. A member group's own shape is updated before the shapes
    // inside it.
    for (const auto& view : groupedShapeViews()) {
        sendUpdate(view->shape(), false);
        if (auto group = std::dynamic_pointer_cast<ShapeViewGroup>(view))
            group->updateGroupedShapes();
    }
}

ShapeViewGroup::Views ShapeViewGroup::allGroupedShapeViews() const
{
    Views out;
    // Members a, group(b, c), d give a, b, c, d; an empty group adds nothing.
    for (const auto& view : groupedShapeViews()) {
        if (auto group = std::dynamic_pointer_cast<ShapeViewGroup>(view)) {
            auto inner = group->allGroupedShapeViews();
            out.insert(out.end(), inner.begin(), inner.end());
        } else {
            out.push_back(view);
        }
    }
    return out;
}

std::string ShapeViewGroup::textToSpeech() const
{
    std::string out;
    // Two readable members "One" and "Two" give "One <break/> Two <break/> ", so the break also
    // follows the last text.
    for (const auto& view : groupedShapeViews())
        if (auto readable = std::dynamic_pointer_cast<data::ITextToSpeechShape>(view))
            out += readable->textToSpeech() + " <break/> ";
    return out;
}

void ShapeViewGroup::updatePropertiesFromShape(const events::ShapeEvent* event)
{
    // Text members are refreshed before the group updates and asks for its redraw.
    if (m_group)
        refreshTextMembers(*m_group);
    _updatePropertiesFromShape(event, true, true);
    // The flag is sent on in a new event for each member's shape; a member group that receives it
    // passes it on in the same way.
    if (event && event->useBitmapReplacement)
        for (const auto& view : groupedShapeViews())
            sendUpdate(view->shape(), false, true);
    // Must stay last: the shared update has just set the group's own opacity, for example 0.5, and
    // this puts the view back to 1.
    setAlpha(1);
}

}  // namespace riaFramework::views::shapes
