/*
 * Keeps one flow and its layout helper in step, and turns layout exceptions into a call to the
 * virtual resetText. setXml has to run before any layout, because it builds the floater that
 * floatText and wrapBubblesText return without. The width of the last floatText that reached
 * layout is remembered, so updateAbsoluteObstacles can lay the text out again when only the
 * obstacles change.
 */
#include "kernel/text/tlf/FloatingTLFRenderer.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/text/tlf/css/CSSFormatResolver.h"
#include "kernel/text/tlf/events/FloatingTextRendererEvent.h"
#include "kernel/text/tlf/parsers/ContentSectionImporter.h"
#include "platform/text/flow/FlowComposer.h"
#include "platform/text/flow/SelectionManager.h"

#include <cmath>

namespace kernel::text::tlf {

using foundation::utils::logging::CustomLogger;

namespace {

// Halves go towards positive infinity: 2.5 gives 3 and -2.5 gives -2, where std::round would give
// -3.
int roundHalfUp(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

}  // namespace

FloatingTLFRenderer::~FloatingTLFRenderer() = default;

void FloatingTLFRenderer::floatText(double a_width, bool a_forceRender, std::vector<Rectangle>* a_absoluteObstacles, double a_height)
{
    // Taken before layout starts, so the handler passes on the text as it stood before a failed
    // attempt.
    const std::string markup = htmlText();
    try {
        if (!m_floater)
            return;
        m_newWidth = roundHalfUp(a_width);
        const bool changed = m_floater->addAbsoluteObstacles(a_absoluteObstacles, m_newWidth);
        // Obstacles are handed over before this test, so a negative width still gets a layout when
        // they changed or the caller forces it.
        if (m_newWidth < 0 && !a_forceRender && !changed)
            return;
        // After floatText(200.5) this holds 201, the width updateAbsoluteObstacles uses next;
        // wrapBubblesText leaves it alone.
        m_oldWidth = m_newWidth;
        m_floater->floatText(m_newWidth, a_height);
    } catch (const std::exception&) {
        resetText(markup);
    }
}

void FloatingTLFRenderer::wrapBubblesText(double a_width, double a_height, const std::vector<Rectangle>& a_textContainers)
{
    if (!m_floater)
        return;
    const std::string markup = htmlText();
    try {
        m_newWidth = roundHalfUp(a_width);
        m_floater->wrapBubblesText(m_newWidth, a_height, a_textContainers);
    } catch (const std::exception&) {
        resetText(markup);
    }
}

void FloatingTLFRenderer::updateAbsoluteObstacles(std::vector<Rectangle>* rectangles)
{
    floatText(m_oldWidth, false, rectangles);
}

void FloatingTLFRenderer::resetText(const std::string&)
{
    CustomLogger::getInstance(this).error("{TEXT_FLOAT_ERROR} Could not float text");
}

void FloatingTLFRenderer::set_flow(platform::text::flow::TextFlowPtr flow)
{
    // The old flow is recorded before the move and the new one read back from m_flow, since the
    // parameter is empty by then. Listeners run after the swap and already see the new flow.
    auto event = std::make_shared<events::FloatingTextRendererEvent>(events::FloatingTextRendererEvent::TEXT_FLOW_CHANGED);
    event->oldTextFlow = m_flow;
    m_flow = std::move(flow);
    event->newTextFlow = m_flow;
    dispatchEvent(event);
}

void FloatingTLFRenderer::setXml(const platform::xml::XMLNode& element)
{
    // The old floater lets go of its flow before that flow is replaced; a new floater is built
    // below for the new one.
    if (m_floater)
        m_floater->setTextFlow(nullptr);
    set_flow(platform::text::flow::TextFlow::create());
    m_flow->setStyle("whiteSpaceCollapse", std::string("collapse"));
    m_flow->setStyleName("ftr-document");
    m_flow->setFlowComposer(std::make_shared<platform::text::flow::FlowComposer>());
    m_floater = std::make_unique<floating::TextFlowFloater>(m_flow, this);
    m_flow->setInteractionManager(std::make_shared<platform::text::flow::SelectionManager>());
    CustomLogger::getInstance(this).debug("start import");
    if (element.isElement() && element.name() == "contentSection" && element.namespaceURI().empty()) {
        auto importer = std::make_shared<parsers::ContentSectionImporter>();
        importer->addTextToFlow(element, *m_flow);
        m_parser = importer;
    } else {
        // The element goes into a document owned here, so xml() does not depend on the caller's
        // document. A null element leaves the copy without a root.
        platform::xml::XMLDocument copy;
        if (element)
            copy.setRoot(copy.importNode(element));
        m_xml.emplace(std::move(copy));
    }
    m_flow->setFormatResolver(std::make_shared<css::CSSFormatResolver>());
    CustomLogger::getInstance(this).debug("end import");
}

platform::xml::XMLNode FloatingTLFRenderer::xml() const
{
    return m_xml ? m_xml->root() : platform::xml::XMLNode();
}

}  // namespace kernel::text::tlf
