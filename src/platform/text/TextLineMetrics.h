#pragma once

namespace platform::text {

// The measures of one laid-out line: its left edge in the field, the width of its text, its height
// (ascent + descent + leading) and the parts of it.
struct TextLineMetrics {
    double x = 0;
    double width = 0;
    double height = 0;
    double ascent = 0;
    double descent = 0;
    double leading = 0;
};

}  // namespace platform::text
