#pragma once

#include "kernel/text/tlf/parsers/IContentSectionImporter.h"
#include "platform/core/ClassName.h"

#include <string>

namespace kernel::text::tlf::parsers {

// Headlines, paragraphs, emphasis, classed spans, links and images of a content section as paragraphs,
// spans, links and picture placeholders of a flow. Elements nested deeper than 64 are left out with a
// log line. One importer serves one import.
class ContentSectionImporter : public IContentSectionImporter {
    PLATFORM_CLASS_NAME("kernel.text.tlf.parsers::ContentSectionImporter")
public:
    // The address every imported link points to; empty (the default) imports links as spans.
    static inline std::string CONTENT_LINK_URL;
    static constexpr int MAX_DEPTH = 64;

    void addTextToFlow(const platform::xml::XMLNode& section, platform::text::flow::FlowElement& target) override;
    const std::vector<std::shared_ptr<dataModel::IContentRevision>>& obstacles() const override { return m_obstacles; }

protected:
    // Creates and attaches the flow element for one XML element; answers the element that receives
    // its children, or null to drop them.
    virtual platform::text::flow::FlowElementPtr parseElement(
        const platform::xml::XMLNode& element, const platform::text::flow::FlowElementPtr& parent);

private:
    void addChildrenToFlow(const platform::xml::XMLNode& node, const platform::text::flow::FlowElementPtr& parent, int depth);
    platform::text::flow::FlowElementPtr addSpan(const platform::text::flow::FlowElementPtr& parent,
        const std::string& name);
    void parseImage(const platform::xml::XMLNode& element, const platform::text::flow::FlowElementPtr& parent);

    std::vector<std::shared_ptr<dataModel::IContentRevision>> m_obstacles;
    bool m_depthLogged = false;
};

}  // namespace kernel::text::tlf::parsers
