#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Listener.h"
#include "platform/display/geom/Point.h"
#include "platform/display/geom/Rectangle.h"
#include "riaFramework/managers/ISelectionManager.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform::display {
class Sprite;
}
namespace riaFramework::data {
class IShape;
}
namespace riaFramework::views {
class ArtCanvas;
}
namespace riaFramework::views::shapes {
class IShapeView;
}
namespace TransformTool {
class TransformTool;
}

namespace riaFramework::managers {

// The selection of one slide canvas: the picked shape views in the order they were picked. It keeps the
// canvas's transform tool holding exactly the selected shapes, runs the rubber band, holds animated pictures
// at their first frame while they are selected, and raises "beforeSelectionChange" and
// "afterSelectionChange" on itself.
class SelectionManager : public platform::core::EventDispatcher, public ISelectionManager {
    PLATFORM_CLASS_NAME("riaFramework.managers::SelectionManager", platform::core::EventDispatcher)
public:
    using ViewPtr = std::shared_ptr<views::shapes::IShapeView>;
    using ShapeViews = std::vector<ViewPtr>;
    using Shapes = std::vector<std::shared_ptr<data::IShape>>;
    using Point = platform::display::geom::Point;

    explicit SelectionManager(const std::shared_ptr<views::ArtCanvas>& canvas, bool enableAccessibility = false,
        bool showTransformInfo = false);
    ~SelectionManager() override;

    // Replaces the selection with the views, or toggles them while shift or control is held. Nothing
    // without a list.
    void processSelection(const std::optional<ShapeViews>& views, bool snapToGrid = false);
    // Closes text editing in the selection and empties it.
    void clearSelection() override;
    // Every visible, unlocked view of the canvas but the background.
    void selectAll();
    // The rubber band, in canvas coordinates.
    void beginMultipleSelection(const Point& point);
    void modifySelectionRectangle(const Point& point);
    void endMultipleSelection();
    // The views just pasted become the selection, without a "beforeSelectionChange".
    void selectShapesAfterPasteCommand(const ShapeViews& views);
    // The tool's handles shown or hidden; the selection stays.
    void showSelection();
    void hideSelection();

    Views selectedViews() const override;
    const ShapeViews& selectedShapeViews() const { return m_selection; }
    Shapes selectedShapes() const;
    // The selection without feedback texts.
    ShapeViews selectedViewsForDelete() const;
    std::shared_ptr<TransformTool::ITransformTool> transformTool() const override;
    const std::shared_ptr<TransformTool::TransformTool>& tool() const { return m_transformTool; }
    const std::shared_ptr<views::ArtCanvas>& canvas() const { return m_canvas; }
    // The band begun last, or none.
    const std::shared_ptr<platform::display::Sprite>& selectionRectangle() const { return m_selectionRectangle; }

    bool shiftKey() const { return m_shiftKey; }
    void setShiftKey(bool value) { m_shiftKey = value; }
    bool controlKey() const { return m_controlKey; }
    void setControlKey(bool value) { m_controlKey = value; }
    bool isMovingShapeViewImageOnDeselection() const { return m_isMovingShapeViewImageOnDeselection; }
    void setIsMovingShapeViewImageOnDeselection(bool value) { m_isMovingShapeViewImageOnDeselection = value; }
    bool enableEvents() const { return m_enableEvents; }
    void setEnableEvents(bool value) { m_enableEvents = value; }

private:
    void feedTool(bool snapOnAdd);
    void addToTool(const ViewPtr& view, bool snapOnAdd, bool withSwitches);
    void raiseBefore();
    void raiseAfter();
    void append(const ViewPtr& view);
    void holdPicture(const ViewPtr& view);
    void releasePicture(const ViewPtr& view);
    void stopWaiting(const views::shapes::IShapeView* view);
    // At least one painted pixel of the view inside the canvas rectangle.
    bool paintsInside(views::shapes::IShapeView& view, const platform::display::geom::Rectangle& area) const;

    struct Wait {
        std::shared_ptr<data::IShape> shape;
        platform::core::Listener listener;
    };

    std::shared_ptr<views::ArtCanvas> m_canvas;
    std::shared_ptr<TransformTool::TransformTool> m_transformTool;
    ShapeViews m_selection;
    bool m_enableEvents = true;
    std::shared_ptr<platform::display::Sprite> m_selectionRectangle;
    Point m_dragStartPosition;
    // The band's size, either sign: from its start to the pointer.
    double m_bandWidth = 1;
    double m_bandHeight = 1;
    bool m_isMovingShapeViewImageOnDeselection = true;
    bool m_shiftKey = false;
    bool m_controlKey = false;
    // Pictures selected while their asset loads, stopped once it is in.
    std::map<const views::shapes::IShapeView*, Wait> m_waits;
};

}  // namespace riaFramework::managers
