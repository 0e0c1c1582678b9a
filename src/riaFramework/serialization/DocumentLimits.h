#pragma once

#include <string>

namespace riaFramework::serialization {

// What the drawing document writer and its readers keep to alike, so that every document written reads.
struct DocumentLimits {
    // Groups and documents held inside shapes, nested in each other, counted from the root's children. The
    // XML below the deepest group (an option of a menu box, its action and animation) stays within the
    // parser's element depth of 1000.
    static constexpr int MAX_NESTING_DEPTH = 990;

    static std::string nestingMessage(int limit)
    {
        return "The drawing document nests groups or documents deeper than " + std::to_string(limit);
    }
};

}  // namespace riaFramework::serialization
