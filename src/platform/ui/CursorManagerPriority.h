#pragma once

namespace platform::ui {

// Cursor priorities: 1 is the highest.
struct CursorManagerPriority {
    static constexpr int HIGH = 1;
    static constexpr int MEDIUM = 2;
    static constexpr int LOW = 3;
};

}  // namespace platform::ui
