#pragma once

#include "riaFramework/views/IArtCanvas.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::core {
class Event;
}
namespace platform::display {
class DisplayObject;
}

namespace riaFramework::views {

class ArtCanvas;

// What a slide canvas hears from its views: pointer input raised as canvas events, trigger events forwarded to
// the shape models, the visibility, size and text-editing events of shapes passed on, and the actions of the
// shapes put into force through the factory's action manager.
class CanvasShapeWiring {
public:
    using ViewPtr = std::shared_ptr<shapes::IShapeView>;

    static constexpr int32_t TOP_PRIORITY = 2147483647;

    explicit CanvasShapeWiring(ArtCanvas& canvas);

    // Which view a pointer event on `object` names.
    static ViewPtr getShapeView(platform::display::DisplayObject* object);

    void addShapeListeners(const ViewPtr& view);
    void addShapeViewVideoListeners(const ViewPtr& view);
    void registerGroupedShapesEvents(const ViewPtr& group, bool add);
    void removeShapeListeners(const ViewPtr& view);
    void removeShapeVisibilityChangeListeners(const ViewPtr& view);
    void removeShapeViewVideoListeners(const ViewPtr& view);
    void addPassThroughs(const ViewPtr& view);
    void removePassThroughs(const ViewPtr& view);

    void onShapeMouseDown(platform::core::Event& event);
    void onShapeMouseUp(platform::core::Event& event);
    void onShapeEvent(platform::core::Event& event);

    void registerActionsForView(const ViewPtr& view);
    void registerActionsInsideGroup(const ViewPtr& group);

private:
    void onShapePassThrough(platform::core::Event& event);
    void onRollOver(platform::core::Event& event);
    void onRollOut(platform::core::Event& event);
    void onDoubleClick(platform::core::Event& event);
    void raiseViewEvent(const std::string& type, const ViewPtr& view, platform::core::Event& event);

    ArtCanvas& m_canvas;
};

}  // namespace riaFramework::views
