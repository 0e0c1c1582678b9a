/*
 * Keeps a component's own size, stroke and fill, and prepares its drawing surface from them. Size
 * changes, a new target and, if enabled, collection changes lead to draw(), which needs a display
 * parent and leaves the fill open for geometry until endDraw(). Events pass through the
 * dispatchEvent() override, where one flag can silence them.
 */
#include "riaFramework/views/shapes/GraphicView.h"

#include "platform/core/PropertyChangeEvent.h"
#include "platform/display/DisplayObjectContainer.h"

#include <cmath>

namespace riaFramework::views::shapes {

namespace {

// Both NaN and 0 count as no percentage, so the explicit size then stays in force.
bool isPercent(double value)
{
    return !std::isnan(value) && value != 0;
}

// The size a parent offers: a component's layout size, any other container's bounds.
std::pair<double, double> sizeOf(const platform::display::DisplayObjectContainer& parent)
{
    if (const auto* component = dynamic_cast<const platform::ui::UIComponent*>(&parent))
        return {component->width(), component->height()};
    return {parent.width(), parent.height()};
}

}  // namespace

void GraphicView::setWidth(double value)
{
    m_width = value;
    // Drawn before the event goes out; with a percentage in force, draw() replaces the size just
    // stored with one taken from the parent.
    draw();
    dispatchEvent(platform::core::Event::make(CHANGE));
}

void GraphicView::setHeight(double value)
{
    m_height = value;
    draw();
    dispatchEvent(platform::core::Event::make(CHANGE));
}

void GraphicView::setTarget(const std::shared_ptr<platform::display::DisplayObjectContainer>& value)
{
    if (!value)
        return;
    // The former container is asked to remove the view only if it still is the parent, since the
    // view may have been moved or removed by other means. The target is held weakly and is not
    // kept alive by the view.
    if (auto former = m_target.lock(); former && parent() == former.get())
        former->removeChild(this);
    m_target = value;
    value->addChild(shared_from_this());
    draw();
    endDraw();
}

void GraphicView::makeCollections()
{
    if (m_fills)
        return;
    m_fills.emplace();
    m_strokes.emplace();
    // The event setting is captured once, when the collections are first made; a later
    // setEnableEvents() does not change whether they redraw.
    m_collectionsRedraw = m_enableEvents;
}

const GraphicView::Fills& GraphicView::fills()
{
    makeCollections();
    return *m_fills;
}

void GraphicView::setFills(Fills value)
{
    // Makes both collections first, so that the redraw flag is settled before onCollectionChange()
    // reads it.
    makeCollections();
    m_fills = std::move(value);
    onCollectionChange();
}

const GraphicView::Strokes& GraphicView::strokes()
{
    makeCollections();
    return *m_strokes;
}

void GraphicView::setStrokes(Strokes value)
{
    makeCollections();
    m_strokes = std::move(value);
    onCollectionChange();
}

void GraphicView::onCollectionChange()
{
    if (m_collectionsRedraw)
        draw();
}

void GraphicView::draw(const std::optional<Rectangle>& rect)
{
    auto* up = parent();
    if (!up)
        return;
    // One percentage is enough to recompute both sides, and an unset one counts as 0: in a parent
    // of 200 by 100, a width of 50 percent with no height percentage gives 100 by 0.
    if (isPercent(percentWidth()) || isPercent(percentHeight())) {
        const auto [parentWidth, parentHeight] = sizeOf(*up);
        m_width = parentWidth / 100 * (std::isnan(percentWidth()) ? 0 : percentWidth());
        m_height = parentHeight / 100 * (std::isnan(percentHeight()) ? 0 : percentHeight());
    }
    auto& surface = graphics();
    // Earlier geometry is wiped along with the old styles, so whatever is drawn on this surface
    // has to be drawn again after each call.
    surface.clear();
    const Rectangle box = rect ? *rect : Rectangle(0, 0, m_width, m_height);
    if (m_stroke)
        surface.lineStyle(m_stroke->lineStyle(box));
    else
        surface.lineStyle(0, 0xFFFFFF, 0);
    // The fill is only begun here. Shapes drawn next are filled with it, and endDraw() must follow
    // them.
    if (m_fill)
        m_fill->begin(surface, box, {});
}

void GraphicView::endDraw()
{
    // Looks at the present fill, so the fill should not be set to none between draw() and
    // endDraw().
    if (m_fill)
        graphics().endFill();
}

void GraphicView::setSuppressEventProcessing(bool value)
{
    const bool old = m_suppressEventProcessing;
    // The new flag is stored before the announcement, because dispatchEvent() would drop the event
    // while the old one was still true. Turning suppression on is silent.
    m_suppressEventProcessing = value;
    if (old && !value)
        initChange("suppressEventProcessing", old, value, this);
}

void GraphicView::dispatchPropertyChange(bool bubbles, const std::string& property, platform::core::Variant oldValue,
    platform::core::Variant newValue, platform::core::IEventDispatcher* source)
{
    using platform::core::PropertyChangeEvent;
    auto event = std::make_shared<PropertyChangeEvent>(PropertyChangeEvent::PROPERTY_CHANGE, bubbles, false,
        PropertyChangeEvent::UPDATE, property, std::move(oldValue), std::move(newValue), source);
    dispatchEvent(event);
}

void GraphicView::initChange(const std::string& property, platform::core::Variant oldValue,
    platform::core::Variant newValue, platform::core::IEventDispatcher* source)
{
    dispatchPropertyChange(false, property, std::move(oldValue), std::move(newValue), source);
}

bool GraphicView::dispatchEvent(platform::core::EventPtr event)
{
    // Suppressed events are dropped, not queued, and the caller gets false; this covers "change"
    // and property changes alike.
    if (m_suppressEventProcessing)
        return false;
    return UIComponent::dispatchEvent(std::move(event));
}

}  // namespace riaFramework::views::shapes
