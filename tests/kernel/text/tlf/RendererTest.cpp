/*
 * Drives the renderer through its public calls: setXml turns a content section into a flow, and
 * floatText, wrapBubblesText and updateAbsoluteObstacles lay that flow out. The tests watch the
 * resulting flow, the kept width, the change events and the log lines recorded by the fixture.
 */
#include "TLFTestSupport.h"

#include "kernel/text/tlf/FloatingTLFRenderer.h"
#include "kernel/text/tlf/events/FloatingTextRendererEvent.h"
#include "platform/text/flow/FlowComposer.h"

using namespace tlftest;
using kernel::text::tlf::FloatingTLFRenderer;
using kernel::text::tlf::events::FloatingTextRendererEvent;
using Rect = platform::display::geom::Rectangle;

using Renderer = TLFTest;

namespace {

// A floater that fails on cue, and a renderer that takes it.
struct ThrowingFloater : kernel::text::tlf::floating::TextFlowFloater {
    using TextFlowFloater::TextFlowFloater;
    void floatText(double, double) override { throw std::runtime_error("layout failed"); }
    void wrapBubblesText(double, double, const std::vector<Rect>&) override { throw std::runtime_error("layout failed"); }
};

struct FailingRenderer : FloatingTLFRenderer {
    // Builds the failing floater on the flow held at this moment, so the test calls it after
    // setXml.
    void failFromNowOn() { m_floater = std::make_unique<ThrowingFloater>(m_flow, this); }
};

}  // namespace

TEST_F(Renderer, RequestsBeforeAnyFlowDoNothing)
{
    auto r = std::make_shared<FloatingTLFRenderer>();
    r->floatText(100);
    r->wrapBubblesText(100, 100, {{0, 0, 10, 10}});
    r->updateAbsoluteObstacles(nullptr);
    EXPECT_FALSE(r->hasObstacles());
    EXPECT_EQ(r->numChildren(), 0);
    EXPECT_EQ(r->wordCount(), 0);
    EXPECT_EQ(r->htmlText(), "");
}

TEST_F(Renderer, ContentSectionsImportAndOtherElementsAreKept)
{
    auto r = std::make_shared<FloatingTLFRenderer>();
    std::vector<FloatingTextRendererEvent> events;
    // The cast relies on events of this type being FloatingTextRendererEvent objects. They are
    // copied, so their fields can be read after the dispatch is over.
    r->addEventListener(FloatingTextRendererEvent::TEXT_FLOW_CHANGED,
        [&](platform::core::Event& e) { events.push_back(static_cast<FloatingTextRendererEvent&>(e)); });
    auto doc = parse("<contentSection><p>Hello</p></contentSection>");
    r->setXml(doc.root());
    ASSERT_TRUE(r->flow());
    EXPECT_EQ(r->flow()->styleName(), "ftr-document");
    EXPECT_EQ(r->flow()->textContent(), u"Hello\n");
    // xml() stays empty for a section that was imported. For the notes element below it is the
    // other way round: the element is kept and the flow is empty.
    EXPECT_FALSE(r->xml());
    const auto first = r->flow();
    auto other = parse("<notes><p>kept</p></notes>");
    r->setXml(other.root());
    EXPECT_EQ(r->xml().name(), "notes");
    EXPECT_EQ(r->flow()->textLength(), 0);
    ASSERT_EQ(events.size(), 2u);
    // The second event carries the flow that was replaced, and the local pointer taken before the
    // change lets the test compare the two.
    EXPECT_EQ(events[1].oldTextFlow, first);
    EXPECT_EQ(log->count("start import"), 2);
    EXPECT_EQ(log->count("end import"), 2);
}

TEST_F(Renderer, WidthsAreRoundedAndKept)
{
    auto r = std::make_shared<FloatingTLFRenderer>();
    auto doc = parse("<contentSection><p>Hello there</p></contentSection>");
    r->setXml(doc.root());
    // 99.5 rounds up to 100 and 99.4 down to 99; the rounded value is both the kept width and the
    // composition width.
    r->floatText(99.5);
    EXPECT_EQ(r->oldWidth(), 100);
    EXPECT_EQ(r->flow()->flowComposer()->getControllerAt(0)->compositionWidth(), 100);
    r->floatText(99.4);
    EXPECT_EQ(r->oldWidth(), 99);
    r->floatText(-3);  // negative, not forced, no obstacles: nothing
    EXPECT_EQ(r->oldWidth(), 99);
    // Forcing lets the negative width through, and it is then kept like any other.
    r->floatText(-3, true);
    EXPECT_EQ(r->oldWidth(), -3);
    r->floatText(300);
    r->wrapBubblesText(200, 50, {{0, 0, 200, 50}});
    std::vector<Rect> none;
    r->updateAbsoluteObstacles(&none);
    // The width is back at 300, from the last floatText, and not at the 200 of the bubble layout.
    EXPECT_EQ(r->flow()->flowComposer()->getControllerAt(0)->compositionWidth(), 300);
}

TEST_F(Renderer, AFailedFloatIsLoggedAndGoesNoFurther)
{
    auto r = std::make_shared<FailingRenderer>();
    auto doc = parse("<contentSection><p>Hello</p></contentSection>");
    r->setXml(doc.root());
    r->failFromNowOn();
    r->floatText(200, true);
    // The exception must end inside the renderer; if it got out, the test would stop here. Counts
    // add up over the test, so the bubble call below brings the same message to 2.
    EXPECT_EQ(log->count("{TEXT_FLOAT_ERROR} Could not float text"), 1);
    r->wrapBubblesText(200, 50, {{0, 0, 200, 50}});
    EXPECT_EQ(log->count("{TEXT_FLOAT_ERROR} Could not float text"), 2);
    EXPECT_EQ(r->flow()->textContent(), u"Hello\n");
}
