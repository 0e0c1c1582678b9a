#include "platform/display/BlendMode.h"

namespace platform::display {

bool BlendMode::isKnown(const std::string& mode)
{
    return mode == NORMAL || mode == LAYER || mode == MULTIPLY || mode == SCREEN || mode == HARDLIGHT
        || mode == DIFFERENCE;
}

}  // namespace platform::display
