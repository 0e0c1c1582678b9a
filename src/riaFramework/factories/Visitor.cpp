/*
 * Builds views for shapes by double dispatch: a shape calls the visit for its kind, the visit asks
 * the current ViewFactory for a view, and the result waits in m_view until the caller reads it
 * through view(). One visitor is shared through instance() and can be swapped with setInstance.
 * Because m_view is a single slot, a caller has to read it after one visit and before the next. A
 * variant can change the outcome at three levels: the whole visitor, its factory, or a single
 * visit.
 */
#include "riaFramework/factories/Visitor.h"

#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeCharacter.h"
#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/data/ShapeImage.h"
#include "riaFramework/data/ShapeMultiLineText.h"
#include "riaFramework/data/ShapeRTEBox.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/ShapeSWF.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/data/ShapeTextBox.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/data/bubbles/ShapeScreamBubble.h"
#include "riaFramework/data/bubbles/ShapeSpeakBubble.h"
#include "riaFramework/data/bubbles/ShapeThoughtBubble.h"
#include "riaFramework/data/bubbles/tlf/ShapeScreamBubbleTLF.h"
#include "riaFramework/data/bubbles/tlf/ShapeSpeakBubbleTLF.h"
#include "riaFramework/data/bubbles/tlf/ShapeThoughtBubbleTLF.h"
#include "riaFramework/factories/ViewFactory.h"
#include "riaFramework/views/shapes/IShapeView.h"

namespace riaFramework::factories {

namespace {

// Returns a reference to the slot, so that instance() and setInstance() read and write the same
// pointer. As a local static it is built, empty, on the first call, so static initialisers
// elsewhere can already use it.
std::shared_ptr<Visitor>& current()
{
    static std::shared_ptr<Visitor> visitor;
    return visitor;
}

}  // namespace

std::shared_ptr<Visitor> Visitor::instance()
{
    if (!current())
        current() = std::make_shared<Visitor>();
    return current();
}

// Affects later calls of instance() alone. Code that kept an earlier pointer goes on using the old
// visitor, with that visitor's own factory and last view.
void Visitor::setInstance(std::shared_ptr<Visitor> value)
{
    current() = std::move(value);
}

// A factory given to setFactory before the first visit keeps createFactory from running, and
// setting null makes the next call create one again. The visits call straight through the result,
// so an overriding createFactory must not return null.
std::shared_ptr<ViewFactory> Visitor::factory()
{
    // Made here rather than in the constructor, so that a variant's createFactory is the one that runs.
    if (!m_factory)
        m_factory = createFactory();
    return m_factory;
}

std::shared_ptr<ViewFactory> Visitor::createFactory()
{
    return std::make_shared<ViewFactory>();
}

// Takes a view that is already made, so factory() is not involved: the link is a static
// ViewFactory call, and a factory set by setFactory has no say in it. Linking comes first, so if
// it throws, view() still holds the earlier view.
void Visitor::make(const std::shared_ptr<views::shapes::IShapeView>& view, const std::shared_ptr<data::IShape>& shape)
{
    ViewFactory::link(view, shape);
    m_view = view;
}

// Each visit stores the view only after the factory has returned it: a group view visits its members
// through this same visitor while it is made, and the group view is the one left.
void Visitor::visitLine(const std::shared_ptr<data::ShapeLine>& shape) { m_view = factory()->createLineView(shape); }
void Visitor::visitCurve(const std::shared_ptr<data::ShapeCurve>& shape) { m_view = factory()->createCurveView(shape); }
void Visitor::visitEllipse(const std::shared_ptr<data::ShapeEllipse>& shape)
{
    m_view = factory()->createEllipseView(shape);
}
void Visitor::visitFreehand(const std::shared_ptr<data::ShapeFreehand>& shape)
{
    m_view = factory()->createFreeHandView(shape);
}
void Visitor::visitPolyLine(const std::shared_ptr<data::ShapePolyLine>& shape)
{
    m_view = factory()->createPolyLineView(shape);
}
void Visitor::visitRectangle(const std::shared_ptr<data::ShapeRectangle>& shape)
{
    m_view = factory()->createRectangleView(shape);
}
void Visitor::visitText(const std::shared_ptr<data::ShapeTextBox>& shape)
{
    m_view = factory()->createTextBox(shape, false);
}
void Visitor::visitTLF(const std::shared_ptr<data::ShapeTLFBox>& shape)
{
    m_view = factory()->createTLFBox(shape, false);
}
// For a group of two lines, m_view is the first line's view, then the second's, and finally the
// group's. Code that needs a member's view has to take it before the next member is visited.
void Visitor::visitGroup(const std::shared_ptr<data::ShapeGroup>& shape)
{
    m_view = factory()->createGroupView(shape);
}
void Visitor::visitImage(const std::shared_ptr<data::ShapeImage>& shape)
{
    m_view = factory()->createImageView(shape, false);
}
void Visitor::visitSWF(const std::shared_ptr<data::ShapeSWF>& shape) { m_view = factory()->createSWFView(shape, false); }
void Visitor::visitVideo(const std::shared_ptr<data::ShapeVideo>& shape) { m_view = factory()->createVideoView(shape); }
// If the factory returns null, m_view becomes null too, so the previous shape's view is not
// mistaken for this one's.
void Visitor::visitAudio(const std::shared_ptr<data::ShapeAudio>& shape) { m_view = factory()->createAudioView(shape); }
// The shape is passed on as a ShapeSpeakBubble pointer, but it is still the same scream bubble
// object.
void Visitor::visitScreamBubble(const std::shared_ptr<data::bubbles::ShapeScreamBubble>& shape)
{
    visitSpeakBubble(shape);
}
// Goes to the factory directly rather than through visitText, so overriding visitText leaves the
// bubbles as they are.
void Visitor::visitSpeakBubble(const std::shared_ptr<data::bubbles::ShapeSpeakBubble>& shape)
{
    m_view = factory()->createTextBox(shape, false);
}
void Visitor::visitThoughtBubble(const std::shared_ptr<data::bubbles::ShapeThoughtBubble>& shape)
{
    visitSpeakBubble(shape);
}
void Visitor::visitScreamBubbleTLF(const std::shared_ptr<data::bubbles::tlf::ShapeScreamBubbleTLF>& shape)
{
    visitSpeakBubbleTLF(shape);
}
// Bypasses visitTLF in the same way, so an override there does not cover flow-text bubbles.
void Visitor::visitSpeakBubbleTLF(const std::shared_ptr<data::bubbles::tlf::ShapeSpeakBubbleTLF>& shape)
{
    m_view = factory()->createTLFBox(shape, false);
}
void Visitor::visitThoughtBubbleTLF(const std::shared_ptr<data::bubbles::tlf::ShapeThoughtBubbleTLF>& shape)
{
    visitSpeakBubbleTLF(shape);
}
void Visitor::visitCharacter(const std::shared_ptr<data::ShapeCharacter>& shape)
{
    m_view = factory()->createCharacterView(shape);
}
void Visitor::visitBackground(const std::shared_ptr<data::ShapeBackground>& shape)
{
    m_view = factory()->createBackgroundView(shape);
}
void Visitor::visitBranchet(const std::shared_ptr<Branchet::ShapeBranchet>& shape)
{
    m_view = factory()->createBranchetView(shape, false);
}
void Visitor::visitButton(const std::shared_ptr<data::ShapeButton>& shape)
{
    m_view = factory()->createButtonView(shape, false, true);
}
void Visitor::visitShapeCanvas(const std::shared_ptr<data::ShapeCanvas>& shape)
{
    m_view = factory()->createShapeCanvasView(shape);
}
void Visitor::visitShapeRandomizing(const std::shared_ptr<data::ShapeRandomizing>& shape)
{
    m_view = factory()->createShapeRandomizingView(shape);
}
void Visitor::visitMpcInline(const std::shared_ptr<data::ShapeMpcInline>& shape)
{
    m_view = factory()->createMpcInlineView(shape);
}
void Visitor::visitMpcMpr(const std::shared_ptr<data::ShapeMpcMpr>& shape)
{
    m_view = factory()->createMpcMprView(shape);
}
void Visitor::visitRTE(const std::shared_ptr<data::ShapeRTEBox>& shape) { m_view = factory()->createRTEBox(shape); }
void Visitor::visitFeedbackResults(const std::shared_ptr<data::ShapeFeedbackResults>& shape)
{
    m_view = factory()->createFeedbackResultsView(shape);
}
void Visitor::visitMultiLineText(const std::shared_ptr<data::ShapeMultiLineText>& shape)
{
    m_view = factory()->createMultiLineText(shape, false);
}

}  // namespace riaFramework::factories
