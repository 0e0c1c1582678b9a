#pragma once

#include "platform/core/Variant.h"
#include "platform/display/geom/Rectangle.h"
#include "platform/ui/UIComponent.h"
#include "platform/vector/IFill.h"
#include "platform/vector/IStroke.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace riaFramework::views::shapes {

// A toolkit component that draws a stroke and a fill of its own over its own size: the vector graphic rebuilt
// on a component. Its width and height are its own, 0 at start; its target is the container it is placed in.
class GraphicView : public platform::ui::UIComponent {
    PLATFORM_CLASS_NAME("riaFramework.views.shapes::GraphicView", platform::ui::UIComponent)
public:
    using Rectangle = platform::display::geom::Rectangle;
    using Fills = std::vector<std::shared_ptr<platform::vector::IFill>>;
    using Strokes = std::vector<std::shared_ptr<platform::vector::IStroke>>;

    static inline const std::string CHANGE = "change";

    GraphicView() = default;
    ~GraphicView() override = default;

    double width() const { return m_width; }
    double height() const { return m_height; }
    // Store the size, redraw and dispatch "change".
    void setWidth(double value);
    void setHeight(double value);

    platform::display::DisplayObjectContainer* target() const { return m_target.lock().get(); }
    // None is ignored; otherwise the view leaves its former target, joins the new one on top, redraws and
    // closes the fill.
    void setTarget(const std::shared_ptr<platform::display::DisplayObjectContainer>& value);

    // Stored; no redraw.
    const std::shared_ptr<platform::vector::IStroke>& stroke() const { return m_stroke; }
    void setStroke(std::shared_ptr<platform::vector::IStroke> value) { m_stroke = std::move(value); }
    const std::shared_ptr<platform::vector::IFill>& fill() const { return m_fill; }
    void setFill(std::shared_ptr<platform::vector::IFill> value) { m_fill = std::move(value); }

    // The fill and stroke collections, made on first use; when events were enabled then, a change redraws.
    const Fills& fills();
    void setFills(Fills value);
    const Strokes& strokes();
    void setStrokes(Strokes value);

    // The own background: stroke (or an invisible hairline) and fill over `rect`, or over the own size.
    // Nothing without a display parent.
    virtual void draw(const std::optional<Rectangle>& rect = std::nullopt);
    // Closes the fill when there is one.
    void endDraw();

    bool enableEvents() const { return m_enableEvents; }
    void setEnableEvents(bool value) { m_enableEvents = value; }
    // While true the view dispatches nothing; turning it off announces the change.
    bool suppressEventProcessing() const { return m_suppressEventProcessing; }
    void setSuppressEventProcessing(bool value);

    // A "propertyChange" of kind update.
    void dispatchPropertyChange(bool bubbles, const std::string& property, platform::core::Variant oldValue,
        platform::core::Variant newValue, platform::core::IEventDispatcher* source);
    void initChange(const std::string& property, platform::core::Variant oldValue, platform::core::Variant newValue,
        platform::core::IEventDispatcher* source);
    bool hasEventManager() const { return true; }

    bool dispatchEvent(platform::core::EventPtr event) override;
    using UIComponent::dispatchEvent;

private:
    void makeCollections();
    void onCollectionChange();

    double m_width = 0;
    double m_height = 0;
    std::weak_ptr<platform::display::DisplayObjectContainer> m_target;
    std::shared_ptr<platform::vector::IStroke> m_stroke;
    std::shared_ptr<platform::vector::IFill> m_fill;
    std::optional<Fills> m_fills;
    std::optional<Strokes> m_strokes;
    bool m_collectionsRedraw = false;
    bool m_enableEvents = true;
    bool m_suppressEventProcessing = false;
};

}  // namespace riaFramework::views::shapes
