/*
 * Turns a press, a drag and a release into a shape. The press builds the create command of the
 * current mode, runs it outside the history and styles its shape; moves are passed on to that
 * shape; the release either undoes the command or hands it to the command manager a second time to
 * be recorded. The current command is the state these steps share, and it stays set after the
 * release, so a separate flag tells whether a shape is still being drawn.
 */
#include "riaFramework/managers/DrawingManager.h"

#include "TransformTool/Types/RectangularTransformOptions.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "platform/display/DisplayObject.h"
#include "riaFramework/commands/CreateShapeCommands.h"
#include "riaFramework/controllers/ITextViewController.h"
#include "riaFramework/data/IFillable.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/data/IStrokeable.h"
#include "riaFramework/data/ShapePolyLine.h"
#include "riaFramework/enums/DrawingModes.h"
#include "riaFramework/events/DrawEvent.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/utils/Defaults.h"
#include "riaFramework/utils/FormattingUtils.h"
#include "riaFramework/views/shapes/ITextView.h"
#include "riaFramework/views/shapes/ShapeViewTLFEditor.h"

namespace riaFramework::managers {

using enums::DrawingModes;
using utils::Defaults;

DrawingManager::DrawingManager(factories::FrameworkFactory& factory)
    : m_factory(&factory)
    , m_currentDrawingMode(Defaults::DRAW_MODE)
    , m_fillStyle(Defaults::FILL_STYLE)
    , m_fillColors(Defaults::FILL_COLORS)
    , m_fillAlpha(Defaults::FILL_ALPHA)
    , m_strokeColor(Defaults::STROKE_COLOR)
    , m_strokeStyle(Defaults::STROKE_STYLE)
    , m_strokeWeight(Defaults::STROKE_WEIGHT)
{
}

DrawingManager::~DrawingManager() = default;

std::shared_ptr<foundation::riaFramework::commands::CommandManager> DrawingManager::commandManager() const
{
    return m_factory->commandManager();
}

std::shared_ptr<commands::CreateShapeCommand> DrawingManager::commandForMode(const Point& point) const
{
    // Box-like kinds start with 1, 1 after the point, while a line or curve repeats the point as
    // its end: a press at (40, 25) makes a line from (40, 25) to (40, 25), which the drag then
    // pulls out.
    const auto& mode = m_currentDrawingMode;
    const double x = point.x;
    const double y = point.y;
    if (mode == DrawingModes::TEXTBOX || mode == DrawingModes::SPEAK_BUBBLE || mode == DrawingModes::THOUGHT_BUBBLE
        || mode == DrawingModes::SCREAM_BUBBLE)
        return std::make_shared<commands::CreateTextShapeCommand>(mode, x, y, 1, 1);
    if (mode == DrawingModes::TLFBOX)
        return std::make_shared<commands::CreateTLFEditorShapeCommand>(DrawingModes::TLFBOX, x, y, 1, 1);
    if (mode == DrawingModes::ELLIPSE)
        return std::make_shared<commands::CreateEllipseCommand>(x, y, 1, 1);
    if (mode == DrawingModes::RECTANGLE)
        return std::make_shared<commands::CreateRectangleCommand>(x, y, 1, 1);
    if (mode == DrawingModes::BUTTON)
        return std::make_shared<commands::CreateButtonCommand>(x, y, 1, 1);
    if (mode == DrawingModes::LINE)
        return std::make_shared<commands::CreateLineCommand>(x, y, x, y);
    if (mode == DrawingModes::CURVE)
        return std::make_shared<commands::CreateCurveCommand>(x, y, x, y);
    if (mode == DrawingModes::FREEHAND)
        return std::make_shared<commands::CreateFreehandCommand>(x, y);
    if (mode == DrawingModes::POLY_LINE)
        return std::make_shared<commands::CreatePolyLineCommand>(x, y);
    return nullptr;
}

std::shared_ptr<data::IShape> DrawingManager::getCurrentShape() const
{
    return m_currentCommand ? m_currentCommand->shape() : nullptr;
}

DrawingManager::ViewPtr DrawingManager::currentView() const
{
    return m_currentCommand ? m_currentCommand->shapeView() : nullptr;
}

void DrawingManager::addStroke(data::IShape& shape)
{
    if (auto* strokeable = dynamic_cast<data::IStrokeable*>(&shape))
        strokeable->setStroke(utils::FormattingUtils::createStroke(m_strokeColor, m_strokeStyle, m_strokeWeight));
}

void DrawingManager::addFill(data::IShape& shape)
{
    if (auto* fillable = dynamic_cast<data::IFillable*>(&shape))
        fillable->setFill(utils::FormattingUtils::createFill(m_fillStyle, m_fillColors, m_fillAlpha));
}

void DrawingManager::beginShapeCreation(const Point& point)
{
    m_shapeUnderCreation = true;
    m_dragStartPosition = point;
    m_currentCommand = commandForMode(point);
    if (!m_currentCommand)
        return;
    // The shape is on the canvas during the drag but not in the history, so a shape that is given
    // up leaves no undo step behind.
    if (auto manager = commandManager())
        manager->invokeCommand(m_currentCommand, {.addToHistory = false, .raiseEvents = false});
    auto shape = getCurrentShape();
    if (!shape || !currentView()) {
        // No view for the kind: nothing is under creation.
        m_currentCommand.reset();
        return;
    }
    addStroke(*shape);
    addFill(*shape);
}

void DrawingManager::modifyShape(const std::optional<Point>& point, bool addTemporaryPoint, bool maintainAspectRatio)
{
    auto shape = getCurrentShape();
    // The command outlives the release, so the shape alone proves nothing; the flag is what keeps
    // later moves from reshaping a finished shape.
    if (!shape || !m_shapeUnderCreation)
        return;
    auto* polyLine = dynamic_cast<data::ShapePolyLine*>(shape.get());
    if (!point) {
        if (polyLine)
            polyLine->removeLastPoint();
        return;
    }
    Point at = *point;
    if (addTemporaryPoint && polyLine) {
        polyLine->addTemporaryPoint(at);
        return;
    }
    shape->setMaintainAspectRatioForShapeCreation(maintainAspectRatio);
    shape->drag(at);
}

DrawingManager::ViewPtr DrawingManager::endShapeCreation()
{
    m_shapeUnderCreation = false;
    if (!m_currentCommand)
        return nullptr;
    auto shape = getCurrentShape();
    auto view = currentView();
    if (!shape || !view)
        return nullptr;
    // The command is undone directly, as the press kept it out of the history. The drawing mode is
    // left alone on this path, so the same tool is ready for another try.
    if (!shape->isShapeValid()) {
        m_currentCommand->unExecute();
        return nullptr;
    }
    if (auto* object = view->displayObject()) {
        object->setX(0);
        object->setY(0);
    }
    // The command already ran at the press, so initialising and executing are switched off; the
    // history and event options are left at their defaults this time.
    if (auto manager = commandManager())
        manager->invokeCommand(m_currentCommand, {.initialize = false, .execute = false});
    if (m_autoResetDrawingMode)
        setCurrentDrawingMode(DrawingModes::SELECTION);
    shape->setOpacity(m_opacity);
    auto options = m_factory->transformOptions();
    auto* text = dynamic_cast<views::shapes::ITextView*>(view.get());
    // Clears just the rotation bit of the factory's options, and just for text views other than
    // the TLF editor; other shapes keep the options whole.
    if (!m_allowShapeRotation && text && !dynamic_cast<views::shapes::ShapeViewTLFEditor*>(view.get()))
        options &= ~TransformTool::Types::RectangularTransformOptions::SHOW_ROTATION;
    shape->setTransformOptions(options);
    if (text)
        if (auto controller = text->controller())
            controller->raiseTextFormatChange();
    return view;
}

void DrawingManager::setCurrentDrawingMode(const std::string& mode)
{
    m_currentDrawingMode = mode;
    if (mode == DrawingModes::FREEHAND) {
        // Freehand suspends the automatic return to selection, so several strokes can follow each
        // other. With the reset on, entering freehand stores true and switches it off; changing to
        // rectangle then switches it on again and clears the stored value.
        m_autoResetDrawingModeOnly = m_autoResetDrawingMode;
        m_autoResetDrawingMode = false;
    } else {
        if (m_autoResetDrawingModeOnly)
            m_autoResetDrawingMode = true;
        // The remembered value belongs to the last stay in freehand only.
        m_autoResetDrawingModeOnly = false;
    }
    // Sent last, so a listener that reads the mode or the reset setting sees the new values.
    auto event = std::make_shared<events::DrawEvent>(events::DrawEvent::DRAWING_MODE_CHANGE);
    event->drawingMode = mode;
    dispatchEvent(event);
}

}  // namespace riaFramework::managers
