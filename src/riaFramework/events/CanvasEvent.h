#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace platform::display {
class PointerEvent;
}
namespace riaFramework::views::shapes {
class IShapeView;
}

namespace riaFramework::events {

// An event of the slide canvas about one shape view, the background or the grid.
class CanvasEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("riaFramework.events::CanvasEvent", platform::core::Event)
public:
    static inline const std::string BACKGROUND_FILL_IMAGE_CHANGED = "backgroundFillImageChanged";
    static inline const std::string BACKGROUND_UPDATE = "backgroundUpdate";
    static inline const std::string ZOOM_AREA_CHANGED = "onZoomAreaChanged";
    static inline const std::string ZOOM_AREA_FINISHED = "onZoomAreaFinished";
    static inline const std::string SHAPE_ADD = "shapeAdd";
    static inline const std::string SHAPE_REMOVE = "shapeRemove";
    static inline const std::string SHAPE_ARRANGE_CHANGE = "shapeArrangeChange";
    static inline const std::string SHAPE_ROLL_OVER = "shapeRollOver";
    static inline const std::string SHAPE_ROLL_OUT = "shapeRollOut";
    static inline const std::string SHAPE_MOUSE_DOUBLE_CLICK = "shapeMouseDoubleClick";
    static inline const std::string SHAPE_MOUSE_DOWN = "shapeMouseDown";
    static inline const std::string SHAPE_MOUSE_UP = "shapeMouseUp";
    static inline const std::string SHAPE_GESTURE_ZOOM = "shapeGestureZoom";
    static inline const std::string SHAPE_GESTURE_ROTATE = "shapeGestureRotate";
    static inline const std::string SHOW_HIDE_GRID = "showHidGrid";

    explicit CanvasEvent(std::string type, bool bubbles = false, bool cancelable = false);

    // Keeps both views and a copy of the pointer event; the other fields return to their defaults.
    std::shared_ptr<platform::core::Event> clone() const override;

    std::shared_ptr<views::shapes::IShapeView> shapeView;
    std::shared_ptr<views::shapes::IShapeView> oldShapeView;
    bool isFillStrokeBackground = false;
    bool deserializeShape = false;  // the view was added while a document was loaded into the canvas
    std::shared_ptr<platform::display::PointerEvent> relatedMouseEvent;
    std::shared_ptr<platform::core::Event> relatedGestureEvent;
};

}  // namespace riaFramework::events
