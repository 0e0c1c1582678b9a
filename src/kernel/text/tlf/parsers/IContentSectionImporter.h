#pragma once

#include "kernel/dataModel/IContentRevision.h"
#include "platform/text/flow/FlowElement.h"
#include "platform/xml/XMLNode.h"

#include <memory>
#include <vector>

namespace kernel::text::tlf::parsers {

// Turns a "contentSection" element into flow elements and remembers the image models it met.
class IContentSectionImporter {
public:
    virtual ~IContentSectionImporter() = default;
    virtual void addTextToFlow(const platform::xml::XMLNode& section, platform::text::flow::FlowElement& target) = 0;
    virtual const std::vector<std::shared_ptr<dataModel::IContentRevision>>& obstacles() const = 0;
};

}  // namespace kernel::text::tlf::parsers
