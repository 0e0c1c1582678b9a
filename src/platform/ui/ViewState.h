#pragma once

#include <functional>
#include <string>

namespace platform::ui {

// A named view state of a component: what entering it changes and what leaving it puts back.
struct ViewState {
    std::string name;
    std::function<void()> enter;
    std::function<void()> exit;
};

}  // namespace platform::ui
