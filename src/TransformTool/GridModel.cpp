/*
 * Derives grid steps from an area and its counts, either on first reading or when a count is set.
 */
#include "TransformTool/GridModel.h"

#include <cmath>

namespace TransformTool {

double GridModel::xStep()
{
    // A width of 800 with 4 columns gives 200, which is then kept; later reads return it without
    // dividing again.
    if (std::isnan(m_xStep) && m_gridBounds && !std::isnan(m_columnsCount))
        m_xStep = m_gridBounds->width / m_columnsCount;
    return m_xStep;
}

double GridModel::yStep()
{
    if (std::isnan(m_yStep) && m_gridBounds && !std::isnan(m_rowsCount))
        m_yStep = m_gridBounds->height / m_rowsCount;
    return m_yStep;
}

void GridModel::setColumnsCount(double count)
{
    m_columnsCount = count;
    if (m_gridBounds)
        m_xStep = m_gridBounds->width / count;
}

void GridModel::setRowsCount(double count)
{
    m_rowsCount = count;
    if (m_gridBounds)
        m_yStep = m_gridBounds->height / count;
}

bool GridModel::hasLines()
{
    // Reading the steps may compute and store them, so this cannot be const. A count of 0 yields
    // an infinite or NaN step, which isfinite rejects.
    const double x = xStep();
    const double y = yStep();
    return m_gridBounds && std::isfinite(m_gridBounds->x) && std::isfinite(m_gridBounds->y) && std::isfinite(x)
        && std::isfinite(y) && x > 0 && y > 0;
}

}  // namespace TransformTool
