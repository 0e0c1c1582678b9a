#pragma once

#include "kernel/text/tlf/float/TextFlowFloater.h"
#include "kernel/text/tlf/parsers/IContentSectionImporter.h"
#include "platform/display/Sprite.h"
#include "platform/text/flow/TextFlow.h"
#include "platform/xml/XMLDocument.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kernel::text::tlf {

// A sprite that owns one flow and shows it laid out around obstacles or in the strips of a bubble; its
// containers are its children. A failed layout goes to resetText, never further.
class FloatingTLFRenderer : public platform::display::Sprite {
    PLATFORM_CLASS_NAME("kernel.text.tlf::FloatingTLFRenderer", platform::display::Sprite)
public:
    using Rectangle = platform::display::geom::Rectangle;

    FloatingTLFRenderer() = default;
    ~FloatingTLFRenderer() override;

    // "float": lays the flow out at the rounded width around the obstacles (given in this renderer's
    // coordinates; the padded rectangles are written back into the list).
    void floatText(double a_width, bool a_forceRender = false, std::vector<Rectangle>* a_absoluteObstacles = nullptr,
        double a_height = std::numeric_limits<double>::quiet_NaN());
    void wrapBubblesText(double a_width, double a_height, const std::vector<Rectangle>& a_textContainers);
    void updateAbsoluteObstacles(std::vector<Rectangle>* rectangles);
    virtual void resetText(const std::string& markup);
    virtual void updateText() {}

    // A "contentSection" element is imported into a new flow; any other element is kept and the new
    // flow stays empty.
    void setXml(const platform::xml::XMLNode& element);
    platform::xml::XMLNode xml() const;
    int wordCount() const { return 0; }
    bool hasObstacles() const { return m_floater && m_floater->hasObstacles(); }
    virtual std::string htmlText() const { return {}; }

    const platform::text::flow::TextFlowPtr& flow() const { return m_flow; }
    const std::unique_ptr<floating::TextFlowFloater>& floater() const { return m_floater; }
    int oldWidth() const { return m_oldWidth; }

protected:
    const platform::text::flow::TextFlowPtr& _flow() const { return m_flow; }
    // Replaces the flow and sends "textFlowChanged" with the old and the new flow.
    void set_flow(platform::text::flow::TextFlowPtr flow);

    platform::text::flow::TextFlowPtr m_flow;
    std::unique_ptr<floating::TextFlowFloater> m_floater;

private:
    std::optional<platform::xml::XMLDocument> m_xml;
    std::shared_ptr<parsers::IContentSectionImporter> m_parser;
    int m_oldWidth = 0;
    int m_newWidth = 0;
};

}  // namespace kernel::text::tlf
