#pragma once

#include "platform/display/geom/Rectangle.h"
#include "riaFramework/views/IArtCanvas.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform::display {
class BitmapData;
class DisplayObject;
class Sprite;
}
namespace TransformTool {
class GridModel;
}

namespace riaFramework::views {

class ArtCanvas;

// What frames the shapes of a slide canvas: its default background, the mask that cuts it to its visible area
// (the whole canvas, or a 16:9 band for a wide slide), the grid under the shapes, the lock badges of locked
// views and the pictures taken of it.
class CanvasChrome {
public:
    using ViewPtr = std::shared_ptr<shapes::IShapeView>;
    using Rectangle = platform::display::geom::Rectangle;

    static constexpr double LOCK_SIZE = 20;

    explicit CanvasChrome(ArtCanvas& canvas);

    // A locked white background of the canvas's size.
    ViewPtr makeBackground() const;
    void addMask();
    const std::shared_ptr<platform::display::Sprite>& mask() const { return m_mask; }
    // Sizes the mask by the aspect ratio (announcing a change of it) and draws the grid.
    void displayUpdate();
    const std::string& aspectRatio() const { return m_aspectRatio; }
    void setAspectRatio(const std::string& value);
    Rectangle correctBounds() const;

    // Reads the grid styles of the style sheet.
    void readGridStyles();
    // Makes the grid child once the canvas's children are created: no grid type, hidden.
    void createGrid();
    const std::shared_ptr<platform::display::Sprite>& grid() const { return m_grid; }
    const std::string& gridType() const { return m_gridType; }
    void setGridType(const std::string& value);
    const std::shared_ptr<TransformTool::GridModel>& gridModel() const { return m_gridModel; }
    void drawGrid(TransformTool::GridModel& model, const std::string& type);
    void showGrid();
    void hideGrid();
    void setGridIndex();
    bool isShowGrid() const;
    void setIsPlaying(bool value);
    void updateGridVisibility();
    uint32_t gridLinesColor() const { return m_gridLinesColor; }
    double gridLinesAlpha() const { return m_gridLinesAlpha; }
    double gridDashSize() const { return m_gridDashSize; }
    double gridLineSpacing() const { return m_gridLineSpacing; }
    void setGraphicsAlpha(double value) { m_graphicsAlpha = value; }

    std::shared_ptr<platform::display::BitmapData> createLockImage();
    void showLock(const ViewPtr& view);
    void hideLock(const ViewPtr& view);
    std::shared_ptr<platform::display::BitmapData> getThumb(double scale, const std::optional<Rectangle>& area);

private:
    void placeMask(double x, double y, double width, double height);
    Rectangle maskRectangle() const;

    ArtCanvas& m_canvas;
    std::shared_ptr<platform::display::Sprite> m_mask;
    std::shared_ptr<platform::display::Sprite> m_grid;
    std::string m_gridType;
    std::shared_ptr<TransformTool::GridModel> m_gridModel;
    uint32_t m_gridLinesColor = 0x3DA3DB;
    double m_gridLinesAlpha = 1;
    double m_gridDashSize = 6;
    double m_gridLineSpacing = 4;
    bool m_isPlaying = false;
    std::string m_aspectRatio = "normal";
    bool m_aspectRatioChanged = false;
    double m_graphicsAlpha = 1;
};

}  // namespace riaFramework::views
