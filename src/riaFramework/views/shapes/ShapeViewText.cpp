/*
 * Shows a shape's text in a rich-text field, with a border drawn above it, and keeps the field and
 * the shape holding the same markup. Edits in the field are copied to the shape and text changes
 * reported by the shape are copied back, with one shared flag stopping either copy from setting
 * off the other. Each update from the shape lays out the field, then the border, then runs the
 * base class's update. When bitmap replacement is on, a bitmap can stand in for the field, and it
 * is taken out before a layout that asks for a fresh one.
 */
#include "riaFramework/views/shapes/ShapeViewText.h"

#include "platform/display/geom/Matrix.h"
#include "platform/vector/DashDecorator.h"
#include "platform/vector/IStroke.h"
#include "riaFramework/controllers/ShapeViewTextController.h"
#include "riaFramework/data/ShapeTextBox.h"
#include "riaFramework/data/bubbles/ShapeSpeakBubble.h"
#include "riaFramework/data/bubbles/tlf/IBubbleTLF.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/events/TextFormatEvent.h"
#include "riaFramework/richText/RichTextView.h"
#include "riaFramework/utils/BitmapReplacement.h"
#include "riaFramework/utils/FormattingUtils.h"
#include "riaFramework/utils/MatrixHelper.h"
#include "riaFramework/utils/TextUtils.h"

#include <cmath>

namespace riaFramework::views::shapes {

using events::ShapeEvent;
using events::TextFormatEvent;
using platform::display::geom::Matrix;
using richText::RichTextView;

namespace {

// A null shape gives false, so callers that must tell "no shape" from "not a bubble" test the
// pointer first.
bool isLegacySpeechBubble(const data::IShape* shape)
{
    return dynamic_cast<const data::bubbles::ShapeSpeakBubble*>(shape) != nullptr;
}

}  // namespace

std::shared_ptr<ShapeViewText> ShapeViewText::create()
{
    // The shared_ptr owns the view before initialize() runs, so an exception in there still
    // destroys the view.
    std::shared_ptr<ShapeViewText> view(new ShapeViewText());
    view->initialize();
    return view;
}

void ShapeViewText::initialize()
{
    m_richTextView = std::make_shared<RichTextView>();
    m_richTextView->setSelectable(false);
    m_richTextView->setWordWrap(true);
    m_richTextView->setMultiline(true);
    m_richTextView->setDoubleClickEnabled(true);
    m_richTextView->setX(0);
    m_richTextView->setY(0);
    // Registered before the controller's, so that the shape is up to date when the view passes reports on.
    m_richTextView->addEventListener(RichTextView::TEXT_CHANGED, this, &ShapeViewText::onFieldChanged);
    m_richTextView->addEventListener(TextFormatEvent::TEXT_FORMAT_CHANGE, this, &ShapeViewText::onFieldChanged);
    m_controller = createController();
    // Index 0 keeps the field at the bottom; the border, added later with addChild, lands above
    // it.
    addChildAt(m_richTextView, 0);
    // With the flag off the cache pointer is left unset, and every bitmap method below tests it
    // before doing anything.
    if (USE_BITMAP_REPLACEMENT)
        m_bitmapCache = &utils::BitmapReplacement::instance();
}

ShapeViewText::~ShapeViewText()
{
    // The field may outlive the view (an undo command holds it); its editing ends with the view, and so
    // does the edit it holds open.
    if (m_richTextView) {
        // Done while the listeners are still attached, so a change the field reports as its edit
        // closes can still reach onFieldChanged.
        m_richTextView->setController(nullptr);
        m_richTextView->removeEventListener(RichTextView::TEXT_CHANGED, this, &ShapeViewText::onFieldChanged);
        m_richTextView->removeEventListener(TextFormatEvent::TEXT_FORMAT_CHANGE, this, &ShapeViewText::onFieldChanged);
    }
    if (auto shape = m_textShape.lock())
        shape->removeEventListener(ShapeEvent::SHAPE_TEXT_CHANGED, this, &ShapeViewText::onShapeTextChanged);
}

ShapeViewText::Controller ShapeViewText::createController()
{
    return std::make_shared<controllers::ShapeViewTextController>(this);
}

void ShapeViewText::setShape(std::shared_ptr<data::IShape> value)
{
    // The border is made once, from the first shape that qualifies, and reused for later shapes.
    // It comes before the base call so that a layout set off there already finds the border model.
    if (value && !isLegacySpeechBubble(value.get()) && !m_borderView)
        makeBorder(value);
    ShapeViewBasic::setShape(value);
    if (auto old = m_textShape.lock(); old && old != value)
        old->removeEventListener(ShapeEvent::SHAPE_TEXT_CHANGED, this, &ShapeViewText::onShapeTextChanged);
    m_textShape = value;
    if (value)
        value->addEventListener(ShapeEvent::SHAPE_TEXT_CHANGED, this, &ShapeViewText::onShapeTextChanged);
}

void ShapeViewText::makeBorder(const std::shared_ptr<data::IShape>& shape)
{
    // The border works on its own copy, so changing its fill, effects and stroke leaves the real
    // shape alone. A shape that is not a ShapeTextBox gets no border, and the next setShape tries
    // again.
    auto model = std::dynamic_pointer_cast<data::ShapeTextBox>(shape->clone());
    if (!model)
        return;
    m_borderView = std::make_shared<ShapeViewBasic>();
    model->setEffects({});
    // A border draws no fill over the text it surrounds.
    model->setFill(nullptr);
    model->setGraphicsTargets({m_borderView});
    model->setHasStroke(true);
    m_borderModel = model;
    m_borderView->setShape(model);
    addChild(m_borderView);
}

std::string ShapeViewText::htmlText() const
{
    return m_richTextView ? m_richTextView->htmlText() : std::string{};
}

void ShapeViewText::setHtmlText(const std::string& value)
{
    if (!m_richTextView)
        return;
    m_richTextView->setHtmlText(value);
    if (auto current = shape())
        if (auto* box = dynamic_cast<data::ITextContainer*>(current.get())) {
            m_syncing = true;
            // The shape receives the markup as read back from the field, not `value`, so the two
            // strings compare equal later even if the field rewrites what it is given.
            box->setHtmlText(m_richTextView->htmlText());
            m_syncing = false;
        }
}

std::string ShapeViewText::textToSpeech() const
{
    return utils::TextUtils::getTextFromHmlText(htmlText());
}

void ShapeViewText::updatePropertiesFromShape(const ShapeEvent* event)
{
    auto current = shape();
    if (!current || !m_richTextView) {
        ShapeViewBasic::updatePropertiesFromShape(event);
        return;
    }
    const bool swapped = event && event->useBitmapReplacement;
    // The real field must be back in place before it is laid out; the new bitmap is made only
    // after the whole update. Other events just move the existing bitmap, and a null event touches
    // neither.
    if (swapped)
        switchFromBitmap();
    layoutField(*current);
    if (m_borderModel && !isLegacySpeechBubble(current.get()))
        if (auto* box = dynamic_cast<data::ShapeTextBox*>(current.get()))
            layoutBorder(*box);
    ShapeViewBasic::updatePropertiesFromShape(event);
    // Taken only while unset, so later updates keep the first text.
    if (!m_startText)
        m_startText = m_richTextView->htmlText();
    if (swapped)
        switchToBitmap();
    else if (event)
        updateBitmapMatrix();
}

void ShapeViewText::layoutField(const data::IShape& constShape)
{
    auto& shape = const_cast<data::IShape&>(constShape);
    Rectangle rect = shape.bounds();
    // A bubble's text goes into its inner rectangle; without one, the full bounds are used.
    if (auto* bubble = dynamic_cast<data::bubbles::tlf::IBubbleTLF*>(&shape))
        rect = bubble->internalRectangle().value_or(rect);
    auto& field = *m_richTextView;
    // Clears the turn of the previous pass, which would otherwise add up. Position follows because
    // the reset matrix also clears it.
    field.setMatrix(Matrix());
    field.setX(rect.x);
    field.setY(rect.y);
    field.setWidth(rect.width);
    field.setHeight(rect.height);
    if (shape.rotation() != 0) {
        Matrix matrix = field.matrix();
        field.setMatrix(utils::MatrixHelper::rotateAroundInternalPoint(matrix, rect.width / 2, rect.height / 2,
            shape.rotation(), shape.isHorizontalFlip(), shape.isVerticalFlip()));
    }
}

void ShapeViewText::layoutBorder(data::ShapeTextBox& shape)
{
    const auto& stroke = shape.stroke();
    const double w = stroke ? std::trunc(stroke->weight()) : 0;
    auto& border = *m_borderModel;
    // The border's edge lies w/2 - 1 outside the shape on each side. With x 100, width 200 and
    // weight 4 it starts at 99 and is 202 wide, ending at 301. Without a stroke it lies 1 inside.
    border.setX(shape.x() - w / 2 + 1);
    border.setY(shape.y() - w / 2 + 1);
    border.setWidth(shape.width() + w - 2);
    border.setHeight(shape.height() + w - 2);
    if (stroke) {
        border.setInvalidated(false);
        border.setPatternType(shape.patternType());
        std::vector<std::shared_ptr<platform::vector::IRenderDecorator>> decorators;
        // Pattern type 1 gets an empty list, which also drops a decorator left by an earlier pass.
        if (shape.patternType() != 1)
            decorators.push_back(utils::FormattingUtils::createStrokePattern(stroke, shape.patternType()));
        border.setDecorators(std::move(decorators));
        border.setStroke(stroke);
        border.setFill(nullptr);
        border.setShouldRedraw(false);
        // Sent by hand once pattern, decorators, stroke and fill are all set, so listeners see the
        // finished state.
        auto event = std::make_shared<ShapeEvent>(ShapeEvent::SHAPE_UPDATED);
        event->shape = m_borderModel;
        border.dispatchEvent(event);
    }
    // The border view does the turning: its model lies upright, or the outline would be turned twice.
    border.setRotation(0);
    m_borderView->setMatrix(Matrix());
    if (shape.rotation() != 0) {
        Matrix matrix = m_borderView->matrix();
        // The pivot is the shape's own centre whatever the stroke: x 99 + 202 / 2 gives 200, as
        // does 100 + 200 / 2. The local matrix is changed in place and must be set back on the
        // view.
        utils::MatrixHelper::rotateAroundExternalPoint(
            matrix, border.x() + border.width() / 2, border.y() + border.height() / 2, shape.rotation());
        m_borderView->setMatrix(matrix);
    }
}

void ShapeViewText::onFieldChanged(platform::core::Event&)
{
    if (m_syncing)
        return;
    auto current = shape();
    auto* box = dynamic_cast<data::ITextContainer*>(current.get());
    if (!box)
        return;
    // While the flag is up, onShapeTextChanged ignores the shape's report of this very write.
    m_syncing = true;
    box->setHtmlText(m_richTextView->htmlText());
    m_syncing = false;
}

void ShapeViewText::onShapeTextChanged(platform::core::Event&)
{
    if (m_syncing)
        return;
    auto current = shape();
    auto* box = dynamic_cast<data::ITextContainer*>(current.get());
    // Equal text is not written again, which spares the field a needless reset.
    if (!box || box->htmlText() == m_richTextView->htmlText())
        return;
    m_syncing = true;
    m_richTextView->setHtmlText(box->htmlText());
    m_syncing = false;
}

void ShapeViewText::switchToBitmap()
{
    auto current = shape();
    if (!m_bitmapCache || !m_richTextView || !parent() || !current)
        return;
    // The bitmap covers the shape's full bounds, even for a bubble whose field is smaller.
    const auto bounds = current->bounds();
    m_bitmapCache->replaceToBitmap(m_richTextView, *this, bounds.x, bounds.y, bounds.width, bounds.height);
}

void ShapeViewText::switchFromBitmap()
{
    if (m_bitmapCache && m_richTextView)
        m_bitmapCache->replaceFromBitmap(m_richTextView);
}

void ShapeViewText::updateBitmapMatrix()
{
    if (m_bitmapCache && m_richTextView && parent())
        m_bitmapCache->updateBitmapMatrix(m_richTextView, *this);
}

bool ShapeViewText::isBitmapUsed() const
{
    return m_bitmapCache && m_richTextView && m_bitmapCache->getBitmap(m_richTextView) != nullptr;
}

}  // namespace riaFramework::views::shapes
