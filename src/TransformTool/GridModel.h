#pragma once

#include "platform/display/geom/Rectangle.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace TransformTool {

// The snap grid: an area divided into columns and rows, whether moves and resizes snap to its lines,
// and how an object added with snapping is fitted.
class GridModel {
public:
    using Rectangle = platform::display::geom::Rectangle;
    static constexpr double NONE = std::numeric_limits<double>::quiet_NaN();

    const std::optional<Rectangle>& gridBounds() const { return m_gridBounds; }
    // Stores the rectangle only; the steps keep their values.
    void setGridBounds(const std::optional<Rectangle>& bounds) { m_gridBounds = bounds; }

    // While unset, computed once from the bounds and the count when both are set.
    double xStep();
    double yStep();
    void setXStep(double value) { m_xStep = value; }
    void setYStep(double value) { m_yStep = value; }

    double columnsCount() const { return m_columnsCount; }
    double rowsCount() const { return m_rowsCount; }
    // With bounds, also sets the step at once.
    void setColumnsCount(double count);
    void setRowsCount(double count);

    bool snapToGrid() const { return m_snapToGrid; }
    void setSnapToGrid(bool value) { m_snapToGrid = value; }
    const std::string& gridType() const { return m_gridType; }
    void setGridType(const std::string& value) { m_gridType = value; }
    bool scaleShapeOnAdded() const { return m_scaleShapeOnAdded; }
    void setScaleShapeOnAdded(bool value) { m_scaleShapeOnAdded = value; }

    // Whether the grid has bounds and positive steps, so that its lines are defined.
    bool hasLines();

private:
    std::optional<Rectangle> m_gridBounds;
    double m_xStep = NONE;
    double m_yStep = NONE;
    double m_columnsCount = NONE;
    double m_rowsCount = NONE;
    bool m_snapToGrid = false;
    std::string m_gridType;
    bool m_scaleShapeOnAdded = true;
};

using GridModelPtr = std::shared_ptr<GridModel>;

}  // namespace TransformTool
