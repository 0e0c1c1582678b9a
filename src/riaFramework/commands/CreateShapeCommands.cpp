/*
 * Builds the shape and the view for each kind of create command; putting the view on the slide is
 * left to the inherited execute. The initialize methods share one path: construct the data object,
 * fill in what the kind needs, keep it in m_shape, then ask viewFactory for a view. Text kinds
 * turn a default caption into markup, media kinds copy size, name and transform options, and the
 * canvas kind first has the factory create a slide to embed. The command's fields are read during
 * initialize, so changing them afterwards does not reach the shape.
 */
#include "riaFramework/commands/CreateShapeCommands.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "riaFramework/data/ShapeAudio.h"
#include "riaFramework/data/ShapeButton.h"
#include "riaFramework/data/ShapeCanvas.h"
#include "riaFramework/data/ShapeCharacter.h"
#include "riaFramework/data/ShapeCurve.h"
#include "riaFramework/data/ShapeEllipse.h"
#include "riaFramework/data/ShapeFreehand.h"
#include "riaFramework/data/ShapeImage.h"
#include "riaFramework/data/ShapeLine.h"
#include "riaFramework/data/ShapePolyLine.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/ShapeSWF.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/data/ShapeTextBox.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/data/bubbles/ShapeScreamBubble.h"
#include "riaFramework/data/bubbles/ShapeSpeakBubble.h"
#include "riaFramework/data/bubbles/ShapeThoughtBubble.h"
#include "riaFramework/data/bubbles/tlf/ShapeScreamBubbleTLF.h"
#include "riaFramework/data/bubbles/tlf/ShapeSpeakBubbleTLF.h"
#include "riaFramework/data/bubbles/tlf/ShapeThoughtBubbleTLF.h"
#include "riaFramework/enums/BranchetSlideTypes.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/factories/IWanderlynxEditorFrameworkFactory.h"
#include "riaFramework/factories/ViewFactory.h"
#include "riaFramework/utils/Defaults.h"
#include "riaFramework/utils/FormattingUtils.h"
#include "riaFramework/utils/TextUtils.h"
#include "riaFramework/views/ArtCanvas.h"

namespace riaFramework::commands {

using foundation::kernel::captions::CaptionManager;
using utils::Defaults;
using utils::TextUtils;

namespace {

// These strings are matched exactly and case-sensitively against the type a text command was
// given. The three bubble names are shared by the classic and the flow-text command, while each
// box name is known to just one of them.
const std::string TEXTBOX = "textbox";
const std::string TLFBOX = "tlfbox";
const std::string SPEAK_BUBBLE = "speakBubble";
const std::string THOUGHT_BUBBLE = "thoughtBubble";
const std::string SCREAM_BUBBLE = "screamBubble";

// Maps a drawing type to the key of its default caption: "speakBubble" gives "SpeakBubbleDefault",
// while both box types fall through to "TextBoxDefault".
std::string captionKey(const std::string& type)
{
    if (type == SPEAK_BUBBLE)
        return "SpeakBubbleDefault";
    if (type == THOUGHT_BUBBLE)
        return "ThoughtBubbleDefault";
    if (type == SCREAM_BUBBLE)
        return "ScreamBubbleDefault";
    return "TextBoxDefault";
}

// Legacy markup of the caption with the paragraph aligned as asked.
std::string legacyCaption(const std::string& caption, const std::string& align)
{
    std::string markup = TextUtils::createHtmlText(caption);
    // The alignment is changed by swapping the opening paragraph tag, which is expected to carry
    // the default alignment. If the default were "left" and "center" were asked for, just that
    // leading tag would be replaced. Markup that starts in another way, or is shorter than the
    // tag, comes back unchanged.
    const std::string opening = "<P ALIGN=\"" + Defaults::FONT_ALIGN + "\">";
    if (markup.compare(0, opening.size(), opening) == 0)
        markup.replace(0, opening.size(), "<P ALIGN=\"" + align + "\">");
    return markup;
}

// The media commands can run without a factory, because viewFactory then falls back to the shared
// visitor, so the options need a fallback too.
int32_t transformOptionsOf(const factories::FrameworkFactory* factory)
{
    return factory ? factory->transformOptions() : 255;
}

}  // namespace

bool CreateRectangleCommand::initialize()
{
    auto shape = std::make_shared<data::ShapeRectangle>(m_x, m_y, m_width, m_height);
    // The shape is stored before the view is requested, so m_shape is set even if no view comes
    // back. The local variable keeps the concrete type for the factory call, while m_shape refers
    // to the same object as an IShape. The other kinds below do the same.
    m_shape = shape;
    m_shapeView = viewFactory()->createRectangleView(shape);
    return true;
}

bool CreateEllipseCommand::initialize()
{
    auto shape = std::make_shared<data::ShapeEllipse>(m_x, m_y, m_width, m_height);
    m_shape = shape;
    m_shapeView = viewFactory()->createEllipseView(shape);
    return true;
}

bool CreateLineCommand::initialize()
{
    // m_width and m_height hold the end point here. A line from (10, 20) to (110, 70) passes 10,
    // 20, 110, 70 and not the extent 100, 50.
    auto shape = std::make_shared<data::ShapeLine>(m_x, m_y, m_width, m_height);
    m_shape = shape;
    m_shapeView = viewFactory()->createLineView(shape);
    return true;
}

bool CreateCurveCommand::initialize()
{
    // The curve is built from its own four fields plus the start point; the inherited m_width and
    // m_height stay NaN for this command.
    auto shape = std::make_shared<data::ShapeCurve>(m_x, m_y, m_x1, m_y1, m_cx, m_cy);
    m_shape = shape;
    m_shapeView = viewFactory()->createCurveView(shape);
    return true;
}

bool CreateFreehandCommand::initialize()
{
    // m_x and m_y are not handed to the shape; they stay in the command.
    auto shape = std::make_shared<data::ShapeFreehand>();
    m_shape = shape;
    m_shapeView = viewFactory()->createFreeHandView(shape);
    return true;
}

bool CreatePolyLineCommand::initialize()
{
    // As with the freehand kind, the start position stays in the command and the shape is made
    // without it.
    auto shape = std::make_shared<data::ShapePolyLine>();
    m_shape = shape;
    m_shapeView = viewFactory()->createPolyLineView(shape);
    return true;
}

bool CreateButtonCommand::initialize()
{
    auto shape = std::make_shared<data::ShapeButton>(m_x, m_y, m_width, m_height);
    // The caption is set before the view is created, so the view is built from a shape that
    // already has its text.
    shape->setHtmlText(legacyCaption(CaptionManager::getCaption("ButtonDefault"), "center"));
    m_shape = shape;
    m_shapeView = viewFactory()->createButtonView(shape, true, true);
    return true;
}

bool CreateTextShapeCommand::initialize()
{
    std::shared_ptr<data::ShapeTextBox> shape;
    if (m_type == TEXTBOX)
        shape = std::make_shared<data::ShapeTextBox>(m_x, m_y, m_width, m_height);
    else if (m_type == SPEAK_BUBBLE)
        shape = std::make_shared<data::bubbles::ShapeSpeakBubble>(m_x, m_y, m_width, m_height);
    else if (m_type == THOUGHT_BUBBLE)
        shape = std::make_shared<data::bubbles::ShapeThoughtBubble>(m_x, m_y, m_width, m_height);
    else if (m_type == SCREAM_BUBBLE)
        shape = std::make_shared<data::bubbles::ShapeScreamBubble>(m_x, m_y, m_width, m_height);
    // An unknown type, "tlfbox" among them, leaves m_shape and m_shapeView empty yet returns true,
    // so a later execute succeeds without adding anything.
    if (!shape)
        return true;
    shape->setHtmlText(legacyCaption(CaptionManager::getCaption(captionKey(m_type)), Defaults::FONT_ALIGN));
    m_shape = shape;
    // The bubble classes derive from ShapeTextBox, so one view factory call serves all four types.
    m_shapeView = viewFactory()->createTextBox(shape, true);
    return true;
}

bool CreateTLFEditorShapeCommand::initialize()
{
    std::shared_ptr<data::ShapeTLFBox> shape;
    if (m_type == TLFBOX)
        shape = std::make_shared<data::ShapeTLFBox>(m_x, m_y, m_width, m_height);
    else if (m_type == SPEAK_BUBBLE)
        shape = std::make_shared<data::bubbles::tlf::ShapeSpeakBubbleTLF>(m_x, m_y, m_width, m_height);
    else if (m_type == THOUGHT_BUBBLE)
        shape = std::make_shared<data::bubbles::tlf::ShapeThoughtBubbleTLF>(m_x, m_y, m_width, m_height);
    else if (m_type == SCREAM_BUBBLE)
        shape = std::make_shared<data::bubbles::tlf::ShapeScreamBubbleTLF>(m_x, m_y, m_width, m_height);
    // Same rule as for the classic texts: an unknown type, here including "textbox", succeeds
    // without a shape.
    if (!shape)
        return true;
    // The embedded flag depends on the default font in force at this moment, so a later change of
    // that font does not alter markup already made.
    const bool embedded = Defaults::FONT() == Defaults::CONTENT_VERDANA_FONT_NAME;
    shape->setHtmlText(
        TextUtils::createTextFlowText(CaptionManager::getCaption(captionKey(m_type)), m_type != TLFBOX, embedded));
    m_shape = shape;
    m_shapeView = viewFactory()->createTLFBox(shape, true);
    return true;
}

// Shared body of the image and SWF commands. The movie flag picks both the data class and the view
// factory call, and the two must agree. ShapeSWF is handled through a ShapeImage pointer, so the
// setters in between serve both.
bool CreateImageCommand::make(bool asMovie)
{
    std::shared_ptr<data::ShapeImage> shape;
    if (asMovie)
        shape = std::make_shared<data::ShapeSWF>();
    else
        shape = std::make_shared<data::ShapeImage>();
    // Content has to be given to the command before initialize; setting it later changes the
    // command but not this shape.
    shape->setTempContent(m_tempContent);
    shape->setWidth(m_width);
    shape->setHeight(m_height);
    // Original and current size start out equal, both taken from the caller, and both are NaN when
    // no size was given.
    shape->setOrgWidth(m_width);
    shape->setOrgHeight(m_height);
    shape->setLogicalName(m_logicalName);
    shape->setTransformOptions(transformOptionsOf(m_factory));
    m_shape = shape;
    m_shapeView = asMovie ? viewFactory()->createSWFView(shape, true) : viewFactory()->createImageView(shape, true);
    return true;
}

bool CreateImageCommand::initialize() { return make(false); }

bool CreateSWFCommand::initialize() { return make(true); }

bool CreateCharacterCommand::initialize()
{
    auto shape = std::make_shared<data::ShapeCharacter>();
    // As with images, the preloaded content is read once here, so it must be set beforehand.
    shape->setTempContent(m_tempContent);
    shape->setWidth(m_width);
    shape->setHeight(m_height);
    shape->setOrgWidth(m_width);
    shape->setOrgHeight(m_height);
    shape->setFrameLabel(m_frameLabel);
    shape->setLogicalName(m_logicalName);
    shape->setTransformOptions(transformOptionsOf(m_factory));
    m_shape = shape;
    m_shapeView = viewFactory()->createCharacterView(shape);
    return true;
}

bool CreateVideoCommand::initialize()
{
    auto shape = std::make_shared<data::ShapeVideo>();
    // Unlike the image and character kinds, a video gets no separate original size and no
    // preloaded content.
    shape->setWidth(m_width);
    shape->setHeight(m_height);
    shape->setLogicalName(m_logicalName);
    shape->setTransformOptions(transformOptionsOf(m_factory));
    m_shape = shape;
    m_shapeView = viewFactory()->createVideoView(shape);
    return true;
}

bool CreateAudioShapeCommand::initialize()
{
    auto shape = std::make_shared<data::ShapeAudio>();
    shape->setWidth(m_width);
    shape->setHeight(m_height);
    shape->setLogicalName(m_logicalName);
    shape->setTransformOptions(transformOptionsOf(m_factory));
    m_shape = shape;
    m_shapeView = viewFactory()->createAudioView(shape);
    return true;
}

// An empty slide type is replaced here, so m_slideType already has its final value when initialize
// compares it.
CreateShapeCanvasCommand::CreateShapeCanvasCommand(
    double x, double y, double width, double height, const std::string& slideType)
    : CreateShapeCommand(x, y, width, height),
      m_slideType(slideType.empty() ? enums::BranchetSlideTypes::PRESENTATION_SLIDE : slideType)
{
}

bool CreateShapeCanvasCommand::initialize()
{
    // Other kinds can do without a factory, but the embedded slide comes from the factory itself,
    // so without one nothing is made and the call still succeeds.
    if (!m_factory)
        return true;
    auto* branching = dynamic_cast<factories::IWanderlynxEditorFrameworkFactory*>(m_factory);
    // The default template is switched off just around the creation of this slide and set to true
    // straight afterwards, so slides created later use it. Factories without that interface skip
    // both steps.
    if (branching)
        branching->setUseDefaultBranchetTemplate(false);
    const auto slide = m_factory->createSlideData({}, {}, m_slideType);
    if (branching)
        branching->setUseDefaultBranchetTemplate(true);
    const auto canvas = slide ? slide->view() : nullptr;
    // Tables of contents and result pages get a background without fill; other slide types keep
    // the background they were created with.
    if (canvas && (m_slideType == enums::BranchetSlideTypes::TABLE_OF_CONTENTS_SLIDE
                      || m_slideType == enums::BranchetSlideTypes::RESULT_PAGE))
        utils::FormattingUtils::addNoFillToBackground(*canvas);
    auto shape = std::make_shared<data::ShapeCanvas>(m_x, m_y, m_width, m_height);
    if (canvas)
        canvas->setAspectRatio("normal");
    // The slide is attached before the view is requested, so the view factory receives a shape
    // that already refers to its embedded slide.
    shape->setSlideData(slide);
    m_shape = shape;
    m_shapeView = viewFactory()->createShapeCanvasView(shape);
    return true;
}

}  // namespace riaFramework::commands
