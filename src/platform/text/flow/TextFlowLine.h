#pragma once

#include <cstdint>

namespace platform::text::flow {

class ContainerController;
class FlowElement;

// One composed line: where it starts in the flow, how long it is (a paragraph's last line counts the
// paragraph end), where it sits in its container and how tall it is. A line that did not fit into the
// containers has no rendered text line.
struct TextFlowLine {
    int32_t absoluteStart = 0;
    int32_t textLength = 0;
    double x = 0, y = 0;   // in the container
    double width = 0;      // of the text on it
    double height = 0;     // with the line height applied
    double textHeight = 0; // ascent + descent
    double ascent = 0, descent = 0;
    int controllerIndex = 0;
    ContainerController* controller = nullptr;
    FlowElement* paragraph = nullptr;
    bool rendered = false;
    double totalAscent() const { return ascent; }
    bool hasTextLine() const { return rendered; }
};

}  // namespace platform::text::flow
