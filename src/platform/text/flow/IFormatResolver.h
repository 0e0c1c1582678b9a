#pragma once

#include "platform/text/flow/TextLayoutFormat.h"

#include <memory>
#include <optional>
#include <string>

namespace platform::text::flow {

class FlowElement;
class TextFlow;

// Supplies formats for flow elements from outside the flow (style sheets). The flow asks it while it
// computes an element's format: the resolved format sits between what the parent passes down and the
// element's own format.
class IFormatResolver {
public:
    virtual ~IFormatResolver() = default;

    // The format for the element, or none.
    virtual std::optional<TextLayoutFormat> resolveFormat(const FlowElement& target) = 0;
    // The value of a user style for the element, or none.
    virtual std::optional<FormatValue> resolveUserFormat(const FlowElement& target, const std::string& name) = 0;
    virtual void invalidate(const FlowElement& target) = 0;
    virtual void invalidateAll(TextFlow* flow) = 0;
    // The resolver a flow made from `oldFlow` takes.
    virtual std::shared_ptr<IFormatResolver> getResolverForNewFlow(TextFlow* oldFlow, TextFlow* newFlow) = 0;
};

}  // namespace platform::text::flow
