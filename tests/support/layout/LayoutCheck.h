#pragma once

#include "platform/display/Stage.h"

#include <map>
#include <string>
#include <vector>

namespace test {

// Walks what the stage shows and names what a person could not read:
// - "cut": a text whose laid-out size exceeds its visible box (its own box within the clips of its
//   containers and the stage), or a label that shows its text shortened;
// - "overlap": two visible texts whose laid-out boxes intersect, or a text and a button or icon that it
//   is no part of;
// - "contrast": a text whose colour stands below 3:1 against the rendered pixels behind it;
// - "outside": anything visible that reaches past the stage.
// The stage's children are layers (the application, then each popup): a text that a later layer covers
// is not visible; one that shows through a later layer meets that layer's texts.
class LayoutCheck {
public:
    // Findings that hold a key of `exceptions` (its parts split at "*", in order) are left out; the value
    // is the reason.
    static std::vector<std::string> run(platform::display::Stage& stage,
        const std::map<std::string, std::string>& exceptions = {});
};

}  // namespace test
