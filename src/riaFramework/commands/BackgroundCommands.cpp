/*
 * Carries out two undoable changes to a canvas's background. One swaps the whole background view
 * for a new one; the other keeps the view and edits its model, property by property, under a bit
 * mask. In both, initialize gathers the old state and must succeed first, since execute and
 * unExecute use its results without checking them. The property command applies its selected parts
 * in a fixed order and then sends a single update event.
 */
#include "riaFramework/commands/BackgroundCommands.h"

#include "platform/vector/DashDecorator.h"
#include "platform/vector/IFill.h"
#include "platform/vector/IStroke.h"
#include "platform/vector/SolidStroke.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/factories/ViewFactory.h"
#include "riaFramework/utils/FormattingUtils.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeViewBackground.h"

namespace riaFramework::commands {

using utils::FormattingUtils;

CreateBackgroundImageCommand::CreateBackgroundImageCommand(std::string logicalName,
    std::shared_ptr<platform::display::DisplayObjectContainer> content, std::string frameLabel)
    : m_logicalName(std::move(logicalName)), m_content(std::move(content)), m_frameLabel(std::move(frameLabel))
{
}

bool CreateBackgroundImageCommand::initialize()
{
    if (!m_factory)
        return false;
    // The background takes the full canvas size known to the factory, and is completely set up
    // before the view is created from it.
    auto shape = std::make_shared<data::ShapeBackground>(m_factory->canvasWidth(), m_factory->canvasHeight());
    shape->setTempContent(m_tempContent);
    shape->setLogicalName(m_logicalName);
    shape->setFrameLabel(m_frameLabel);
    shape->setIsLocked(true);
    shape->setFillType(0);
    shape->setFill(FormattingUtils::createFill(0, {0xFFFFFF, 0xFFFFFF}, 1));
    shape->setStroke(FormattingUtils::createStroke(0, 0, 0));
    m_shapeView = m_factory->viewFactory()->createBackgroundView(shape);
    // Read before execute adds the new view. It stays null if the canvas has no background, and
    // undo then only removes the new one.
    if (const auto canvas = this->canvas())
        m_oldShapeView = canvas->backgroundView();
    return m_shapeView != nullptr;
}

bool CreateBackgroundImageCommand::execute()
{
    // The old view goes out before the new one comes in; undo runs the same two steps the other
    // way round.
    if (m_oldShapeView)
        removeShape(m_oldShapeView);
    addShape(m_shapeView);
    return true;
}

bool CreateBackgroundImageCommand::unExecute()
{
    removeShape(m_shapeView);
    if (m_oldShapeView)
        addShape(m_oldShapeView);
    return true;
}

ChangeBackgroundPropertiesCommand::ChangeBackgroundPropertiesCommand(std::shared_ptr<platform::vector::IFill> fill,
    std::shared_ptr<platform::vector::IStroke> stroke, int32_t fillType, std::string logicalName,
    int32_t propertyChange, std::string frameLabel, std::optional<Rectangle> zoomArea, double patternType)
    : m_propertyChange(propertyChange),
      m_newFill(std::move(fill)),
      m_newFillType(fillType),
      m_newStroke(std::move(stroke)),
      m_newStrokePatternType(patternType),
      m_newBackgroundLogicalName(std::move(logicalName)),
      m_newFrameLabel(std::move(frameLabel)),
      m_zoomArea(std::move(zoomArea))
{
}

bool ChangeBackgroundPropertiesCommand::initialize()
{
    const auto canvas = this->canvas();
    const auto view = canvas ? canvas->backgroundView() : nullptr;
    m_shapeViewBackground = std::dynamic_pointer_cast<views::shapes::IShapeViewBackground>(view);
    m_shapeBackground = std::dynamic_pointer_cast<data::ShapeBackground>(view ? view->shape() : nullptr);
    if (!m_shapeViewBackground || !m_shapeBackground)
        return false;
    // Read first, because the next line already replaces the model's content.
    m_oldContent = m_shapeBackground->tempContent();
    m_shapeBackground->setTempContent(m_tempContent);
    m_oldFillType = m_shapeBackground->fillType();
    // Fill and stroke are saved as clones, so later changes made in place to the model's objects
    // do not reach the undo state.
    m_oldFill = FormattingUtils::cloneFill(m_oldFillType, m_shapeBackground->fill());
    m_oldStroke = FormattingUtils::cloneStroke(m_shapeBackground->stroke());
    m_oldStrokePatternType = m_shapeBackground->patternType();
    m_oldBackgroundLogicalName = m_shapeBackground->logicalName();
    m_oldFrameLabel = m_shapeBackground->frameLabel();
    m_oldZoomArea = m_shapeBackground->hotSpot();
    return true;
}

double ChangeBackgroundPropertiesCommand::weightOf(const std::shared_ptr<platform::vector::IStroke>& stroke) const
{
    // A missing stroke counts as weight 0, so going from none to a stroke of weight 0 is no change
    // of weight.
    return stroke ? stroke->weight() : 0;
}

void ChangeBackgroundPropertiesCommand::rebuildDecorators(const std::shared_ptr<platform::vector::IStroke>& stroke,
    double patternType)
{
    std::vector<std::shared_ptr<platform::vector::IRenderDecorator>> decorators;
    // Type 1 is drawn without a decorator: the list stays empty and clears what the model had.
    // Another type gives a list of one, built from the given stroke.
    if (patternType != 1)
        decorators.push_back(FormattingUtils::createStrokePattern(stroke, patternType));
    m_shapeBackground->setDecorators(std::move(decorators));
}

void ChangeBackgroundPropertiesCommand::shapeUpdated()
{
    m_shapeBackground->dispatchEvent(std::make_shared<events::ShapeEvent>(events::ShapeEvent::SHAPE_UPDATED));
}

bool ChangeBackgroundPropertiesCommand::execute()
{
    auto& model = *m_shapeBackground;
    if (selected(FILL)) {
        model.setFillType(m_newFillType);
        model.setFill(m_newFill);
    }
    if (selected(STROKE)) {
        // The pattern decorator is made from the stroke, so it is rebuilt when the weight differs
        // from the saved one: 2 to 5 rebuilds, a mere change of colour at weight 2 does not.
        if (weightOf(m_newStroke) != weightOf(m_oldStroke))
            rebuildDecorators(m_newStroke, model.patternType());
        model.setStroke(m_newStroke);
    }
    if (selected(PICTURE)) {
        model.setTempContent(m_tempContent);
        model.setLogicalName(m_newBackgroundLogicalName);
        model.setFrameLabel(m_newFrameLabel);
    }
    if (selected(ZOOM_AREA)) {
        // The view reports the area it really shows, and the model keeps that one, not the
        // requested one. Without a requested area the view is still called, but the model's hot
        // spot is cleared.
        const auto shown = m_shapeViewBackground->zoomBackground(m_zoomArea);
        model.setHotSpot(m_zoomArea ? std::optional<Rectangle>(shown) : std::nullopt);
    }
    // Comes after STROKE, so with both selected the pattern is laid on the new stroke.
    if (selected(PATTERN)) {
        model.setPatternType(static_cast<int32_t>(m_newStrokePatternType));
        // A copy: the stroke the model holds may be the one saved for undo.
        auto stroke = std::dynamic_pointer_cast<platform::vector::SolidStroke>(
            FormattingUtils::cloneStroke(model.stroke()));
        if (stroke) {
            // Makes the patterned line visible. Weight 1 with alpha 0 becomes weight 4 with alpha
            // 1; weight 3 with alpha 0 keeps its 3 and only gets alpha 1.
            if (stroke->weight() == 1 && stroke->alpha() == 0)
                stroke->setWeight(4);
            stroke->setAlpha(1);
            model.setStroke(stroke);
        }
        // Uses the model's stroke, so a stroke that is not a SolidStroke stays as it was but still
        // gets the decorator.
        rebuildDecorators(model.stroke(), m_newStrokePatternType);
    }
    // Sent once, after all selected parts are set, so listeners do not see a half-changed
    // background.
    shapeUpdated();
    return true;
}

bool ChangeBackgroundPropertiesCommand::unExecute()
{
    auto& model = *m_shapeBackground;
    if (selected(FILL)) {
        model.setFillType(m_oldFillType);
        model.setFill(m_oldFill);
    }
    if (selected(STROKE)) {
        // Cloned again, so the saved stroke stays untouched by what is later done to the model's.
        model.setStroke(FormattingUtils::cloneStroke(m_oldStroke));
        // With PATTERN selected too, the model still has the new type here; the PATTERN part below
        // rebuilds with the old one.
        if (weightOf(m_newStroke) != weightOf(m_oldStroke))
            rebuildDecorators(m_oldStroke, model.patternType());
    }
    if (selected(PICTURE)) {
        // The content the command carried goes with it.
        model.setTempContent(m_oldContent);
        model.setLogicalName(m_oldBackgroundLogicalName);
        model.setFrameLabel(m_oldFrameLabel);
    }
    if (selected(ZOOM_AREA)) {
        const auto shown = m_shapeViewBackground->zoomBackground(m_oldZoomArea, false);
        model.setHotSpot(m_oldZoomArea ? std::optional<Rectangle>(shown) : std::nullopt);
    }
    if (selected(PATTERN)) {
        // The stroke is restored even if STROKE was not selected, because applying a pattern may
        // have changed its weight and alpha.
        model.setStroke(FormattingUtils::cloneStroke(m_oldStroke));
        model.setPatternType(m_oldStrokePatternType);
        rebuildDecorators(m_oldStroke, m_oldStrokePatternType);
    }
    shapeUpdated();
    return true;
}

}  // namespace riaFramework::commands
