#pragma once

#include <functional>
#include <memory>

namespace platform::display {

class Stage;

// The application window: shows each frame the stage renders, keeps the stage the size of the window
// (landscape), turns the window system's pointer, touch, wheel and key input into display events
// through the stage's input, follows the stage's display state (full screen when asked) and asks the
// application before it closes. Needs the Qt widget application; throws platform::Error without one.
class StageWindow {
public:
    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 720;

    explicit StageWindow(std::shared_ptr<Stage> stage, int width = DEFAULT_WIDTH, int height = DEFAULT_HEIGHT);
    ~StageWindow();
    StageWindow(const StageWindow&) = delete;
    StageWindow& operator=(const StageWindow&) = delete;

    const std::shared_ptr<Stage>& stage() const;

    void show();
    void hide();
    bool isVisible() const;
    // A size taller than wide is turned to landscape.
    void resize(int width, int height);
    int width() const;
    int height() const;
    // Called each time the window has painted what the stage presented (empty: no one).
    void setPaintObserver(std::function<void()> observer);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace platform::display
