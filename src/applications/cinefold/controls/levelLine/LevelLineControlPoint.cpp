/*
 * Keeps one envelope point's time and value and turns them into a place on screen when the editor
 * lays itself out. The point holds no scale of its own: reposition asks the parent LevelLine, so a
 * change of domain or size shows only after another call.
 */
#include "applications/cinefold/controls/levelLine/LevelLineControlPoint.h"

#include "applications/cinefold/controls/levelLine/LevelLine.h"
#include "platform/core/Text.h"
#include "platform/ui/ButtonSkin.h"
#include "platform/ui/ClassFactory.h"

#include <cmath>

namespace applications::cinefold::controls::levelLine {

LevelLineControlPoint::LevelLineControlPoint(double logicalX, double logicalY)
{
    // Both values pass through the setters, so a point built from a number that is NaN starts at
    // 0.
    setLogicalX(logicalX);
    setLogicalY(logicalY);
    setDoubleClickEnabled(true);
    setExplicitWidth(SIZE);
    setExplicitHeight(SIZE);
}

void LevelLineControlPoint::setLogicalX(double value)
{
    m_logicalX = std::isnan(value) ? 0 : value;
}

void LevelLineControlPoint::setLogicalY(double value)
{
    m_logicalY = std::isnan(value) ? 0 : value;
}

std::shared_ptr<LevelLineControlPoint> LevelLineControlPoint::clone() const
{
    return std::make_shared<LevelLineControlPoint>(m_logicalX, m_logicalY);
}

void LevelLineControlPoint::reposition(double width, double height)
{
    // A point whose parent is no LevelLine stays where it is. The centre is moved by half of SIZE
    // to get the corner: a centre at 50,30 gives 40,20.
    auto* editor = dynamic_cast<LevelLine*>(parent());
    if (!editor)
        return;
    const auto centre = editor->centreOf(m_logicalX, m_logicalY, width, height);
    move(centre.x - SIZE / 2, centre.y - SIZE / 2);
    setActualSize(SIZE, SIZE);
}

std::shared_ptr<platform::ui::ClassFactory> LevelLineControlPoint::fallbackSkinClass() const
{
    // Built on the first call and then shared by all points.
    static const auto factory = std::make_shared<platform::ui::ClassFactory>(
        "platform.ui.ButtonSkin", [] { return std::make_shared<platform::ui::ButtonSkin>(false); });
    return factory;
}

std::string LevelLineControlPoint::toString() const
{
    return "{" + platform::core::numberToString(m_logicalX) + "," + platform::core::numberToString(m_logicalY) + "}";
}

}  // namespace applications::cinefold::controls::levelLine
