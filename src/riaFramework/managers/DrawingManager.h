#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/display/geom/Point.h"
#include "riaFramework/managers/IDrawingManager.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace foundation::riaFramework::commands {
class CommandManager;
}
namespace riaFramework::commands {
class CreateShapeCommand;
}
namespace riaFramework::data {
class IShape;
}
namespace riaFramework::factories {
class FrameworkFactory;
}
namespace riaFramework::views::shapes {
class IShapeView;
}

namespace riaFramework::managers {

// The active drawing tool and the shapes dragged out with it: a press puts the new shape on the canvas outside
// the history, moves reshape it, and the release records it or, when it came out too small, takes it away.
class DrawingManager : public platform::core::EventDispatcher, public IDrawingManager {
    PLATFORM_CLASS_NAME("riaFramework.managers::DrawingManager", platform::core::EventDispatcher)
public:
    using Point = platform::display::geom::Point;
    using ViewPtr = std::shared_ptr<views::shapes::IShapeView>;

    // The factory owns the manager and outlives it.
    explicit DrawingManager(factories::FrameworkFactory& factory);
    ~DrawingManager() override;

    void beginShapeCreation(const Point& point);
    // Without a point a polyline drops its trailing rubber segment.
    void modifyShape(const std::optional<Point>& point = std::nullopt, bool addTemporaryPoint = false,
        bool maintainAspectRatio = false);
    // The new view when the shape is kept, else none.
    ViewPtr endShapeCreation();

    std::string currentDrawingMode() const override { return m_currentDrawingMode; }
    // Raises "drawingModeChange", also for the mode in force.
    void setCurrentDrawingMode(const std::string& mode);
    bool autoResetDrawingMode() const { return m_autoResetDrawingMode; }
    void setAutoResetDrawingMode(bool value) { m_autoResetDrawingMode = value; }
    bool autoSelectShape() const { return m_autoSelectShape; }
    void setAutoSelectShape(bool value) { m_autoSelectShape = value; }
    double opacity() const { return m_opacity; }
    void setOpacity(double value) { m_opacity = value; }
    bool zoomEnable() const { return m_zoomEnable; }
    void setZoomEnable(bool value) { m_zoomEnable = value; }
    bool allowShapeRotation() const { return m_allowShapeRotation; }
    void setAllowShapeRotation(bool value) { m_allowShapeRotation = value; }
    // The shape of the current command: under creation, or the last one made.
    std::shared_ptr<data::IShape> getCurrentShape() const;
    const std::optional<Point>& startPosition() const { return m_dragStartPosition; }
    bool shapeUnderCreation() const { return m_shapeUnderCreation; }

    int32_t fillStyle() const { return m_fillStyle; }
    void setFillStyle(int32_t value) { m_fillStyle = value; }
    const std::vector<uint32_t>& fillColors() const { return m_fillColors; }
    void setFillColors(std::vector<uint32_t> value) { m_fillColors = std::move(value); }
    double fillAlpha() const { return m_fillAlpha; }
    void setFillAlpha(double value) { m_fillAlpha = value; }
    uint32_t strokeColor() const { return m_strokeColor; }
    void setStrokeColor(uint32_t value) { m_strokeColor = value; }
    int32_t strokeStyle() const { return m_strokeStyle; }
    void setStrokeStyle(int32_t value) { m_strokeStyle = value; }
    int32_t strokeWeight() const { return m_strokeWeight; }
    void setStrokeWeight(int32_t value) { m_strokeWeight = value; }

protected:
    virtual void addStroke(data::IShape& shape);
    virtual void addFill(data::IShape& shape);
    std::shared_ptr<foundation::riaFramework::commands::CommandManager> commandManager() const;
    // The create command of the current mode; none for a mode without one.
    virtual std::shared_ptr<commands::CreateShapeCommand> commandForMode(const Point& point) const;

    factories::FrameworkFactory* m_factory;
    std::string m_currentDrawingMode;
    std::shared_ptr<commands::CreateShapeCommand> m_currentCommand;
    std::optional<Point> m_dragStartPosition;
    bool m_shapeUnderCreation = false;

private:
    ViewPtr currentView() const;

    int32_t m_fillStyle;
    std::vector<uint32_t> m_fillColors;
    double m_fillAlpha;
    uint32_t m_strokeColor;
    int32_t m_strokeStyle;
    int32_t m_strokeWeight;
    double m_opacity = 1;
    bool m_zoomEnable = false;
    bool m_autoResetDrawingMode = true;
    bool m_autoResetDrawingModeOnly = false;
    bool m_autoSelectShape = true;
    bool m_allowShapeRotation = false;
};

}  // namespace riaFramework::managers
