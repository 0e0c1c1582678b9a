#include "support/display/InputInjector.h"

#include "platform/display/Stage.h"
#include "platform/display/StageInput.h"

#include <stdexcept>

namespace test {

InputInjector::InputInjector(std::shared_ptr<platform::display::Stage> stage) : m_stage(std::move(stage))
{
    if (!m_stage)
        throw std::invalid_argument("InputInjector: no stage");
}

InputInjector& InputInjector::move(double x, double y, uint32_t modifiers)
{
    m_stage->input().pointerMove(x, y, modifiers);
    return *this;
}

InputInjector& InputInjector::press(double x, double y, uint32_t modifiers)
{
    m_stage->input().pointerDown(x, y, modifiers, false);
    return *this;
}

InputInjector& InputInjector::release(double x, double y, uint32_t modifiers)
{
    m_stage->input().pointerUp(x, y, modifiers);
    return *this;
}

InputInjector& InputInjector::click(double x, double y, uint32_t modifiers)
{
    return press(x, y, modifiers).release(x, y, modifiers);
}

InputInjector& InputInjector::doubleClick(double x, double y, uint32_t modifiers)
{
    click(x, y, modifiers);
    m_stage->input().pointerDown(x, y, modifiers, true);
    return release(x, y, modifiers);
}

InputInjector& InputInjector::drag(double fromX, double fromY, double toX, double toY, int steps, uint32_t modifiers)
{
    press(fromX, fromY, modifiers);
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        move(fromX + (toX - fromX) * t, fromY + (toY - fromY) * t, modifiers);
    }
    return release(toX, toY, modifiers);
}

InputInjector& InputInjector::rightClick(double x, double y, uint32_t modifiers)
{
    m_stage->input().rightButtonDown(x, y, modifiers);
    return *this;
}

InputInjector& InputInjector::wheel(double x, double y, int32_t delta, uint32_t modifiers)
{
    m_stage->input().wheel(x, y, delta, modifiers);
    return *this;
}

InputInjector& InputInjector::leave()
{
    m_stage->input().pointerLeft();
    return *this;
}

InputInjector& InputInjector::keyDown(uint32_t keyCode, uint32_t charCode, uint32_t modifiers)
{
    m_stage->input().keyDown(keyCode, charCode, modifiers);
    return *this;
}

InputInjector& InputInjector::keyUp(uint32_t keyCode, uint32_t charCode, uint32_t modifiers)
{
    m_stage->input().keyUp(keyCode, charCode, modifiers);
    return *this;
}

InputInjector& InputInjector::key(uint32_t keyCode, uint32_t charCode, uint32_t modifiers)
{
    return keyDown(keyCode, charCode, modifiers).keyUp(keyCode, charCode, modifiers);
}

}  // namespace test
