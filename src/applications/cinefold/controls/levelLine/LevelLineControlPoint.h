#pragma once

#include "platform/ui/Button.h"

#include <memory>
#include <string>

namespace applications::cinefold::controls::levelLine {

// One point of an envelope: a time in ms of the clip's media and a value from 0 to 1, shown as a
// 20 x 20 button centred on its place in the editor; it takes double clicks.
class LevelLineControlPoint : public platform::ui::Button {
    PLATFORM_CLASS_NAME("applications.cinefold.controls.levelLine::LevelLineControlPoint", platform::ui::Button)
public:
    static constexpr double SIZE = 20;

    LevelLineControlPoint(double logicalX = 0, double logicalY = 0);

    double logicalX() const { return m_logicalX; }
    // Not a number is stored as 0.
    void setLogicalX(double value);
    double logicalY() const { return m_logicalY; }
    void setLogicalY(double value);

    // A point of the same time and value and nothing else.
    std::shared_ptr<LevelLineControlPoint> clone() const;
    // Places the point within its editor of that size, over the editor's domain; nothing without an editor.
    void reposition(double width, double height);
    // "{time,value}"
    std::string toString() const;

protected:
    // A point shows no text: its default skin is the button's box without a label.
    std::shared_ptr<platform::ui::ClassFactory> fallbackSkinClass() const override;

private:
    double m_logicalX = 0;
    double m_logicalY = 0;
};

using LevelLineControlPointPtr = std::shared_ptr<LevelLineControlPoint>;

}  // namespace applications::cinefold::controls::levelLine
