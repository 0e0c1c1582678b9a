#pragma once

#include "riaFramework/data/bubbles/Interval.h"

namespace riaFramework::data::bubbles {

// The eight sectors around a bubble's centre, clockwise from the right side below the centre. They
// are shared by every bubble: each one rewrites their bounds for its own box and reads them at once.
class Sectors {
public:
    Sectors() = delete;

    static inline Interval ONE{"ONE"};
    static inline Interval TWO{"TWO"};
    static inline Interval THREE{"THREE"};
    static inline Interval FOUR{"FOUR"};
    static inline Interval FIVE{"FIVE"};
    static inline Interval SIX{"SIX"};
    static inline Interval SEVEN{"SEVEN"};
    static inline Interval EIGHT{"EIGHT"};
};

}  // namespace riaFramework::data::bubbles
