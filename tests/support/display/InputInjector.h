#pragma once

#include <cstdint>
#include <memory>

namespace platform::display {
class Stage;
}

namespace test {

// Pointer and key input at stage coordinates, delivered through the stage's input like the window's.
// Modifiers are runtime::KeyboardEvent's bits (SHIFT, CONTROL, ALT).
class InputInjector {
public:
    explicit InputInjector(std::shared_ptr<platform::display::Stage> stage);

    InputInjector& move(double x, double y, uint32_t modifiers = 0);
    // Moves the pointer onto the point: over, out, enter and leave as needed, then a move.
    InputInjector& rollOver(double x, double y) { return move(x, y); }
    InputInjector& press(double x, double y, uint32_t modifiers = 0);
    InputInjector& release(double x, double y, uint32_t modifiers = 0);
    InputInjector& click(double x, double y, uint32_t modifiers = 0);
    // Two clicks close enough together to make a double click.
    InputInjector& doubleClick(double x, double y, uint32_t modifiers = 0);
    // Press at the start, `steps` moves along the line, release at the end.
    InputInjector& drag(double fromX, double fromY, double toX, double toY, int steps = 4, uint32_t modifiers = 0);
    // A right-button press, as the window reports it (the stage's right-click handler runs).
    InputInjector& rightClick(double x, double y, uint32_t modifiers = 0);
    InputInjector& wheel(double x, double y, int32_t delta, uint32_t modifiers = 0);
    // The pointer leaves the stage's area.
    InputInjector& leave();

    InputInjector& keyDown(uint32_t keyCode, uint32_t charCode = 0, uint32_t modifiers = 0);
    InputInjector& keyUp(uint32_t keyCode, uint32_t charCode = 0, uint32_t modifiers = 0);
    // Down and up.
    InputInjector& key(uint32_t keyCode, uint32_t charCode = 0, uint32_t modifiers = 0);

private:
    std::shared_ptr<platform::display::Stage> m_stage;
};

}  // namespace test
