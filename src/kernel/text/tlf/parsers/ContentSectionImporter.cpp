/*
 * Walks an XML section recursively and builds paragraphs, spans, links and picture placeholders in
 * a flow. For each element parseElement chooses the flow element that receives its content, and a
 * null answer drops the whole subtree; text nodes go into the current receiver. Spans are kept
 * flat within their paragraph, so nested emphasis is carried over by copying properties. Images
 * are also collected in a list, which grows over the importer's lifetime.
 */
#include "kernel/text/tlf/parsers/ContentSectionImporter.h"

#include "foundation/utils/NamespaceConstants.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/display/Shape.h"
#include "platform/text/flow/TextConverter.h"

namespace kernel::text::tlf::parsers {

using platform::text::flow::FlowElement;
using platform::text::flow::FlowElementPtr;
using platform::text::flow::FlowKind;

namespace {

// The span's own weight, style and decoration, as set on it.
void addSpanProperties(FlowElement& to, const FlowElement& from)
{
    // Only properties set on the outer span are copied; addSpan applies the tag's own style
    // afterwards, so that one wins.
    for (const char* name : {"fontWeight", "fontStyle", "textDecoration"})
        if (const auto* value = from.format().find(name))
            to.setStyle(name, *value);
}

}  // namespace

void ContentSectionImporter::addTextToFlow(const platform::xml::XMLNode& section, FlowElement& target)
{
    // The target must already be owned by a shared pointer, or shared_from_this throws.
    addChildrenToFlow(section, target.shared_from_this(), 1);
}

void ContentSectionImporter::addChildrenToFlow(const platform::xml::XMLNode& node, const FlowElementPtr& parent, int depth)
{
    // Limits the recursion, so that very deep input cannot exhaust the stack. The warning is
    // logged once per importer, however many branches are cut.
    if (depth > MAX_DEPTH) {
        if (!m_depthLogged)
            foundation::utils::logging::CustomLogger::getInstance(this).warn(
                "Content section nested deeper than " + std::to_string(MAX_DEPTH) + " elements: the rest is left out");
        m_depthLogged = true;
        return;
    }
    node.forEachChild([&](const platform::xml::XMLNode& child) {
        if (child.isElement()) {
            auto receiver = parseElement(child, parent);
            if (receiver)
                addChildrenToFlow(child, receiver, depth + 1);
        } else if (child.isText() && parent) {
            // The flow collapses white space: runs of it are kept as the one blank it shows and stores.
            const std::string text = platform::text::flow::TextConverter::collapseWhiteSpace(child.valueView());
            if (parent->kind() == FlowKind::TEXT_FLOW) {
                auto p = parent->addChild(FlowElement::create(FlowKind::PARAGRAPH));
                p->addChild(FlowElement::create(FlowKind::SPAN))->setText(text);
            } else if (parent->kind() == FlowKind::SPAN) {
                // A text after the span's own text follows it as a span of the same style.
                if (parent->textLength() == 0)
                    parent->setText(text);
                else if (FlowElement* p = parent->getParagraph()) {
                    // For an em holding "a", a b with "b", then "c", the flow gets three spans:
                    // italic, bold italic, and for "c" a copy of the first.
                    auto more = parent->shallowCopy();
                    // The id stays with the first span only, so it is not duplicated in the flow.
                    more->setId({});
                    p->addChild(more)->setText(text);
                }
            } else if (parent->isGroup())
                parent->addChild(FlowElement::create(FlowKind::SPAN))->setText(text);
        }
    });
}

FlowElementPtr ContentSectionImporter::addSpan(const FlowElementPtr& parent, const std::string& name)
{
    auto span = FlowElement::create(FlowKind::SPAN);
    FlowElement* paragraph = parent->kind() == FlowKind::PARAGRAPH ? parent.get() : parent->getParagraph();
    // The new span becomes a sibling of the outer one, not its child, so it would lose the outer
    // emphasis without this copy.
    if (parent->kind() == FlowKind::SPAN)
        addSpanProperties(*span, *parent);
    if (name == "em" || name == "i")
        span->setStyle("fontStyle", std::string("italic"));
    else if (name == "b" || name == "strong")
        span->setStyle("fontWeight", std::string("bold"));
    else if (name == "u")
        span->setStyle("textDecoration", std::string("underline"));
    paragraph->addChild(span);
    return span;
}

FlowElementPtr ContentSectionImporter::parseElement(const platform::xml::XMLNode& element, const FlowElementPtr& parent)
{
    if (!parent || !element.namespaceURI().empty())
        return nullptr;
    const std::string name = element.name();
    const FlowKind at = parent->kind();
    // Handled before the checks on the parent, because an image is remembered wherever it stands.
    if (name == "img") {
        parseImage(element, parent);
        return nullptr;
    }
    if (at == FlowKind::TEXT_FLOW) {
        std::string style;
        // A headline of level 2 and an h2 both get the style name "ftr-h2". Names from h1 to h5
        // are accepted; an h6 is dropped with its content.
        if (name == "headline")
            style = "ftr-h" + element.attribute("level").value();
        else if (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '5')
            style = "ftr-" + name;
        else if (name != "para" && name != "p")
            return nullptr;
        auto p = parent->addChild(FlowElement::create(FlowKind::PARAGRAPH));
        if (!style.empty())
            p->setStyleName(style);
        return p;
    }
    if (at != FlowKind::PARAGRAPH && at != FlowKind::SPAN)
        return nullptr;
    if (name == "em" || name == "i" || name == "b" || name == "strong" || name == "u")
        return addSpan(parent, name);
    if (name == "span") {
        const std::string style = element.attribute("class").value();
        // A classed span inside a span adds no element: its class goes onto the outer span, which
        // also receives its text.
        if (at == FlowKind::SPAN) {
            parent->setStyleName(style);
            return parent;
        }
        auto span = parent->addChild(FlowElement::create(FlowKind::SPAN));
        span->setStyleName(style);
        return span;
    }
    if (name == "a" && at == FlowKind::PARAGRAPH) {
        // Without an address the link's text is still imported, as an ordinary span.
        if (CONTENT_LINK_URL.empty())
            return parent->addChild(FlowElement::create(FlowKind::SPAN));
        auto link = parent->addChild(FlowElement::create(FlowKind::LINK));
        link->setHref(CONTENT_LINK_URL);
        return link;
    }
    return nullptr;
}

void ContentSectionImporter::parseImage(const platform::xml::XMLNode& element, const FlowElementPtr& parent)
{
    const std::string uid = element.attribute(foundation::utils::NamespaceConstants::TOVRAND, "uid").value();
    auto image = dataModel::ObjectFactory::getObjectAs<contentModels::ImageModel>(uid);
    if (!image)
        return;
    // Remembered before the parent is checked, so an image outside a paragraph appears in
    // obstacles() although it gets no placeholder.
    m_obstacles.push_back(image);
    if (parent->kind() != FlowKind::PARAGRAPH)
        return;
    auto drawing = std::make_shared<platform::display::Shape>();
    drawing->graphics().lineStyle(1, 0x000000, 1);
    drawing->graphics().beginFill(0xFF0000);
    drawing->graphics().drawRect(0, 0, 0, 0);
    auto graphic = FlowElement::create(FlowKind::INLINE_GRAPHIC);
    graphic->setSource(drawing);
    // With size 0 the placeholder only marks a position in the text. TextFlowFloater finds the
    // model again by the id and sets the size of pictures that do not float.
    graphic->setGraphicWidth(0);
    graphic->setGraphicHeight(0);
    graphic->setId(image->uid());
    parent->addChild(graphic);
}

}  // namespace kernel::text::tlf::parsers
