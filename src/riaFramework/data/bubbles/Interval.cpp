/*
 * Builds the readable form of an interval: its name, then both bounds as text from the platform's
 * number formatting.
 */
#include "riaFramework/data/bubbles/Interval.h"

#include "platform/core/Text.h"

namespace riaFramework::data::bubbles {

std::string Interval::toString() const
{
    return "(sector: " + name + "; from " + platform::core::numberToString(start) + " to "
        + platform::core::numberToString(end) + ")";
}

}  // namespace riaFramework::data::bubbles
