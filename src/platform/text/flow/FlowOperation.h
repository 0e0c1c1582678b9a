#pragma once

#include "platform/text/flow/FlowElement.h"
#include "platform/text/flow/TextLayoutFormat.h"

#include <memory>
#include <optional>
#include <string>

namespace platform::text::flow {

// One editing step on a flow, as the edit manager performs, undoes and redoes it. The manager keeps
// the flow's content and selection before and after the step.
class FlowOperation {
public:
    enum class Kind { INSERT_TEXT, DELETE_TEXT, SPLIT_PARAGRAPH, APPLY_FORMAT, APPLY_LINK, PASTE, CUT };

    explicit FlowOperation(Kind kind) : m_kind(kind) {}

    Kind kind() const { return m_kind; }
    // Typed text (gathered from key presses) as against text pasted or inserted by a caller.
    bool typed = false;
    int32_t absoluteStart = 0;
    int32_t absoluteEnd = 0;
    std::u16string text;
    std::optional<TextLayoutFormat> leafFormat, paragraphFormat, containerFormat;
    std::string href, target;
    bool extendToLinkBoundary = false;
    // The link made by APPLY_LINK.
    FlowElementPtr newLink;

    // Filled by the edit manager.
    FlowElementPtr before, after;
    int32_t anchorBefore = 0, activeBefore = 0, anchorAfter = 0, activeAfter = 0;

private:
    Kind m_kind;
};

using FlowOperationPtr = std::shared_ptr<FlowOperation>;

}  // namespace platform::text::flow
