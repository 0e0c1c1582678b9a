/*
 * Turns shapes into views by double dispatch: except for groups, a visit method calls the creation
 * method of its kind and keeps the result for view(). Creation methods that build something
 * construct the view, set what must be in place beforehand, then call addShape(), which joins view
 * and shape through link(). Those returning null leave their kind to subclasses; as they are
 * virtual, overriding one also changes what the matching visit stores. A visit's result must be
 * read before the next storing visit replaces it.
 */
#include "riaFramework/factories/ViewFactory.h"

#include "platform/text/flow/TextLayoutFormat.h"
#include "platform/vector/Geometry.h"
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
#include "riaFramework/utils/Defaults.h"
#include "riaFramework/views/shapes/ShapeViewBackground.h"
#include "riaFramework/views/shapes/ShapeViewBasic.h"
#include "riaFramework/views/shapes/ShapeViewCharacter.h"
#include "riaFramework/views/shapes/ShapeViewGroup.h"
#include "riaFramework/views/shapes/ShapeViewImage.h"
#include "riaFramework/views/shapes/ShapeViewTLFEditor.h"
#include "riaFramework/views/shapes/ShapeViewVideo.h"

namespace riaFramework::factories {

using ShapeView = ViewFactory::ShapeView;
using namespace riaFramework::views::shapes;

void ViewFactory::link(const ShapeView& view, const std::shared_ptr<data::IShape>& shape)
{
    // Only shapes that are also Geometry keep a list of graphics targets; for others the cast
    // gives null and just the view-to-shape half of the link is made.
    if (auto geometry = std::dynamic_pointer_cast<platform::vector::Geometry>(shape)) {
        // Works on a copy and hands the whole list back through the setter. A shape already drawn
        // by two views comes out with three targets, the earlier two still in front.
        auto targets = geometry->graphicsTargets();
        targets.push_back(std::dynamic_pointer_cast<platform::display::DisplayObject>(view));
        geometry->setGraphicsTargets(std::move(targets));
    }
    // Comes last, so the view is already among the shape's targets when it takes the shape and
    // starts reacting to it.
    view->setShape(shape);
}

// Null means "no view for this kind", so callers must test the result. No visit method here leads
// to this operation; it is reached by a direct call.
ShapeView ViewFactory::createActiveAreaView(const std::shared_ptr<data::ShapeActiveArea>&) { return nullptr; }
ShapeView ViewFactory::createAudioView(const std::shared_ptr<data::ShapeAudio>&) { return nullptr; }

ShapeView ViewFactory::createBackgroundView(const std::shared_ptr<data::ShapeBackground>& shape)
{
    auto view = std::make_shared<ShapeViewBackground>();
    addShape(view, shape);
    return view;
}

ShapeView ViewFactory::createButtonView(const std::shared_ptr<data::ShapeButton>&, bool, bool) { return nullptr; }

ShapeView ViewFactory::createCharacterView(const std::shared_ptr<data::ShapeCharacter>& shape)
{
    auto view = std::make_shared<ShapeViewCharacter>();
    addShape(view, shape);
    return view;
}

ShapeView ViewFactory::createCurveView(const std::shared_ptr<data::ShapeCurve>&) { return nullptr; }
ShapeView ViewFactory::createEllipseView(const std::shared_ptr<data::ShapeEllipse>&) { return nullptr; }
ShapeView ViewFactory::createFreeHandView(const std::shared_ptr<data::ShapeFreehand>&) { return nullptr; }

ShapeView ViewFactory::createGroupView(const std::shared_ptr<data::ShapeGroup>& shape, std::optional<Views> memberViews)
{
    // Member views go in through the constructor because linking below makes the group view take
    // its shape, and by then it must know whether to build them itself. An empty list still counts
    // as given, unlike nullopt.
    auto view = std::make_shared<ShapeViewGroup>(std::move(memberViews));
    addShape(view, shape);
    return view;
}

ShapeView ViewFactory::createImageView(const std::shared_ptr<data::ShapeImage>& shape, bool centreOnFirstFrame)
{
    auto view = std::make_shared<ShapeViewImage>();
    // Set before linking, so the flag already holds when the view takes the shape and its picture.
    view->setUpdateGIFXY(centreOnFirstFrame);
    addShape(view, shape);
    return view;
}

// Takes the picture base type, which is why visitSWF can pass its ShapeSWF here.
ShapeView ViewFactory::createSWFView(const std::shared_ptr<data::ShapeImage>&, bool) { return nullptr; }
ShapeView ViewFactory::createLineView(const std::shared_ptr<data::ShapeLine>&) { return nullptr; }
ShapeView ViewFactory::createBranchetView(const std::shared_ptr<Branchet::ShapeBranchet>&, bool) { return nullptr; }
ShapeView ViewFactory::createMpcInlineView(const std::shared_ptr<data::ShapeMpcInline>&) { return nullptr; }
ShapeView ViewFactory::createMpcMprView(const std::shared_ptr<data::ShapeMpcMpr>&) { return nullptr; }
ShapeView ViewFactory::createOption(const std::shared_ptr<data::ShapeOption>&, bool) { return nullptr; }
ShapeView ViewFactory::createPolyLineView(const std::shared_ptr<data::ShapePolyLine>&) { return nullptr; }
ShapeView ViewFactory::createRTEBox(const std::shared_ptr<data::ShapeTLFBox>&) { return nullptr; }

ShapeView ViewFactory::createRectangleView(const std::shared_ptr<data::ShapeRectangle>& shape)
{
    // Rectangles need no view class of their own: the basic shape view is placed at the origin and
    // then linked.
    auto view = std::make_shared<ShapeViewBasic>();
    view->setX(0);
    view->setY(0);
    addShape(view, shape);
    return view;
}

ShapeView ViewFactory::createShapeCanvasView(const std::shared_ptr<data::ShapeCanvas>&) { return nullptr; }
ShapeView ViewFactory::createShapeRandomizingView(const std::shared_ptr<data::ShapeRandomizing>&) { return nullptr; }
ShapeView ViewFactory::createFeedbackResultsView(const std::shared_ptr<data::ShapeFeedbackResults>&) { return nullptr; }

// The shape must not be null, since its markup is read here after linking.
ShapeView ViewFactory::createTLFBox(const std::shared_ptr<data::ShapeTLFBox>& shape, bool applyDefaultFormat)
{
    // Stays empty unless defaults are wanted, and the empty optional is what tells the editor to
    // keep its own format.
    std::optional<platform::text::flow::TextLayoutFormat> format;
    if (applyDefaultFormat) {
        format.emplace();
        // Colour and size are converted to double, so both numbers are stored in the format as the
        // same type.
        format->set("color", static_cast<double>(utils::Defaults::FONT_COLOR));
        format->set("fontFamily", utils::Defaults::FONT());
        // Font family and size come from function calls, so they are read anew for each box; a
        // later change of defaults does not reach boxes already made.
        format->set("fontSize", static_cast<double>(utils::Defaults::FONT_SIZE()));
        format->set("textAlign", utils::Defaults::FONT_ALIGN);
    }
    auto view = ShapeViewTLFEditor::create(format);
    view->setX(0);
    view->setY(0);
    addShape(view, shape);
    // Done after linking, so the text goes into a view that already has its shape. Empty markup is
    // skipped and the editor's content stays as linking left it.
    if (const auto markup = shape->htmlText(); !markup.empty())
        view->setHtmlText(markup);
    return view;
}

ShapeView ViewFactory::createMultiLineText(const std::shared_ptr<data::ShapeMultiLineText>&, bool) { return nullptr; }
ShapeView ViewFactory::createTextBox(const std::shared_ptr<data::ShapeTextBox>&, bool) { return nullptr; }

ShapeView ViewFactory::createVideoView(const std::shared_ptr<data::ShapeVideo>& shape)
{
    auto view = std::make_shared<ShapeViewVideo>();
    addShape(view, shape);
    return view;
}

// The factory's own visits: the result is stored only once the operation has returned, so the visits that
// building a view makes on the way leave it as it ends.
void ViewFactory::visitLine(const std::shared_ptr<data::ShapeLine>& shape) { m_view = createLineView(shape); }
// A null result is stored too: visiting a rectangle and then a curve leaves view() null in this
// class, not the rectangle's view.
void ViewFactory::visitCurve(const std::shared_ptr<data::ShapeCurve>& shape) { m_view = createCurveView(shape); }
void ViewFactory::visitEllipse(const std::shared_ptr<data::ShapeEllipse>& shape) { m_view = createEllipseView(shape); }
void ViewFactory::visitFreehand(const std::shared_ptr<data::ShapeFreehand>& shape)
{
    m_view = createFreeHandView(shape);
}
void ViewFactory::visitPolyLine(const std::shared_ptr<data::ShapePolyLine>& shape)
{
    m_view = createPolyLineView(shape);
}
void ViewFactory::visitRectangle(const std::shared_ptr<data::ShapeRectangle>& shape)
{
    m_view = createRectangleView(shape);
}
// Passes true where the three plain bubble visits pass false, so a variant's createTextBox() can
// tell an ordinary text box from a bubble.
void ViewFactory::visitText(const std::shared_ptr<data::ShapeTextBox>& shape) { m_view = createTextBox(shape, true); }
// Ordinary flow-text boxes start from the drawing defaults, whereas the flow-text bubbles below do
// not.
void ViewFactory::visitTLF(const std::shared_ptr<data::ShapeTLFBox>& shape) { m_view = createTLFBox(shape, true); }
// Stores nothing, so view() keeps the previous visit's result: after a rectangle and then a group
// it still gives the rectangle's view. Call createGroupView() for a group.
void ViewFactory::visitGroup(const std::shared_ptr<data::ShapeGroup>&) {}
// With false, the shape is not shifted by half the picture when an animated picture's first frame
// arrives.
void ViewFactory::visitImage(const std::shared_ptr<data::ShapeImage>& shape) { m_view = createImageView(shape, false); }
void ViewFactory::visitSWF(const std::shared_ptr<data::ShapeSWF>& shape) { m_view = createSWFView(shape, false); }
void ViewFactory::visitVideo(const std::shared_ptr<data::ShapeVideo>& shape) { m_view = createVideoView(shape); }
void ViewFactory::visitAudio(const std::shared_ptr<data::ShapeAudio>& shape) { m_view = createAudioView(shape); }
// Bubbles share the text box operation, which works because the bubble types convert to
// ShapeTextBox; a variant overriding createTextBox() therefore handles them as well.
void ViewFactory::visitScreamBubble(const std::shared_ptr<data::bubbles::ShapeScreamBubble>& shape)
{
    m_view = createTextBox(shape, false);
}
void ViewFactory::visitSpeakBubble(const std::shared_ptr<data::bubbles::ShapeSpeakBubble>& shape)
{
    m_view = createTextBox(shape, false);
}
void ViewFactory::visitThoughtBubble(const std::shared_ptr<data::bubbles::ShapeThoughtBubble>& shape)
{
    m_view = createTextBox(shape, false);
}
// False leaves the format empty, so the editor keeps its own font, size, colour and alignment for
// bubbles.
void ViewFactory::visitScreamBubbleTLF(const std::shared_ptr<data::bubbles::tlf::ShapeScreamBubbleTLF>& shape)
{
    m_view = createTLFBox(shape, false);
}
void ViewFactory::visitSpeakBubbleTLF(const std::shared_ptr<data::bubbles::tlf::ShapeSpeakBubbleTLF>& shape)
{
    m_view = createTLFBox(shape, false);
}
void ViewFactory::visitThoughtBubbleTLF(const std::shared_ptr<data::bubbles::tlf::ShapeThoughtBubbleTLF>& shape)
{
    m_view = createTLFBox(shape, false);
}
void ViewFactory::visitCharacter(const std::shared_ptr<data::ShapeCharacter>& shape)
{
    m_view = createCharacterView(shape);
}
void ViewFactory::visitBackground(const std::shared_ptr<data::ShapeBackground>& shape)
{
    m_view = createBackgroundView(shape);
}
void ViewFactory::visitBranchet(const std::shared_ptr<Branchet::ShapeBranchet>& shape)
{
    m_view = createBranchetView(shape, false);
}
// The first flag is true here but false by default, so a visit and a plain createButtonView(shape)
// call ask a variant for different things.
void ViewFactory::visitButton(const std::shared_ptr<data::ShapeButton>& shape)
{
    m_view = createButtonView(shape, true, false);
}
void ViewFactory::visitShapeCanvas(const std::shared_ptr<data::ShapeCanvas>& shape)
{
    m_view = createShapeCanvasView(shape);
}
void ViewFactory::visitShapeRandomizing(const std::shared_ptr<data::ShapeRandomizing>& shape)
{
    m_view = createShapeRandomizingView(shape);
}
void ViewFactory::visitMpcInline(const std::shared_ptr<data::ShapeMpcInline>& shape)
{
    m_view = createMpcInlineView(shape);
}
void ViewFactory::visitMpcMpr(const std::shared_ptr<data::ShapeMpcMpr>& shape) { m_view = createMpcMprView(shape); }
// Goes through createRTEBox() and not createTLFBox(), although both accept a flow-text box, so
// this class gives no view for it.
void ViewFactory::visitRTE(const std::shared_ptr<data::ShapeRTEBox>& shape) { m_view = createRTEBox(shape); }
void ViewFactory::visitFeedbackResults(const std::shared_ptr<data::ShapeFeedbackResults>& shape)
{
    m_view = createFeedbackResultsView(shape);
}
// Passes true, while the operation's default is false; an override has to handle both values.
void ViewFactory::visitMultiLineText(const std::shared_ptr<data::ShapeMultiLineText>& shape)
{
    m_view = createMultiLineText(shape, true);
}

}  // namespace riaFramework::factories
