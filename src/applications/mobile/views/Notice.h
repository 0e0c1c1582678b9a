#pragma once

#include <string>

namespace applications::mobile::views {

// A message in the application's notification form, placed modally through the form factory's popup
// manager; its OK takes it away again.
class Notice {
public:
    // False where the application offers no notification form or popup manager.
    static bool show(const std::string& message);
};

}  // namespace applications::mobile::views
