/*
 * Lays out flow text in a shape's box and does so again when the shape, its markup or a
 * neighbouring shape changes. updatePropertiesFromShape() does the main work: it positions the
 * text, wraps it around obstacles, clips it to the box and moves the border, and it stores the
 * column height that floatText() uses later. Markup travels both ways between shape and text
 * editor, and each direction compares the two first so that the exchange comes to rest. Once a
 * canvas is found above the view, the last pressed shape is followed and its updates lead to
 * deferred wrap checks. Views are made through create(), because several steps need a shared
 * owner.
 */
#include "riaFramework/views/shapes/ShapeViewTLFEditor.h"

#include "kernel/text/tlf/FloatingTLFEditor.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/runtime/Scheduler.h"
#include "platform/text/flow/ContainerController.h"
#include "platform/text/flow/FlowComposer.h"
#include "platform/text/flow/TextFlowLine.h"
#include "platform/vector/DashDecorator.h"
#include "platform/vector/IStroke.h"
#include "riaFramework/controllers/ShapeViewTLFController.h"
#include "riaFramework/data/IShapeAsset.h"
#include "riaFramework/data/LayerObject.h"
#include "riaFramework/data/ShapeCanvas.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/data/bubbles/tlf/ShapeSpeakBubbleTLF.h"
#include "riaFramework/data/interactions/IInlineTextInteraction.h"
#include "riaFramework/data/interactions/ITextInteraction.h"
#include "riaFramework/enums/SlideLayerTypes.h"
#include "riaFramework/events/CanvasEvent.h"
#include "riaFramework/events/InteractionEvent.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/factories/ShapeViewTLFControllerFactory.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/utils/Defaults.h"
#include "riaFramework/utils/FormattingUtils.h"
#include "riaFramework/utils/MatrixHelper.h"
#include "riaFramework/views/ObstacleFinder.h"
#include "riaFramework/utils/TextUtils.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/ICanvasShapeViewWrapper.h"
#include "riaFramework/views/shapes/IShapeViewCanvas.h"
#include "riaFramework/views/shapes/IShapeViewGroup.h"
#include "riaFramework/views/shapes/IShapeViewMpcMpr.h"

#include <algorithm>
#include <cmath>

namespace riaFramework::views::shapes {

using kernel::text::tlf::FloatingTLFEditor;
using platform::display::geom::Matrix;
using platform::display::geom::Point;
using platform::display::geom::Rectangle;

namespace {

// The measuring view of the text utilities: a short-lived box view on their scratch shape.
class TLFMeasuringView : public utils::ITLFMeasuringView {
public:
    void setShape(const std::shared_ptr<data::ShapeTLFBox>& shape) override { m_view->setShape(shape); }
    void setHtmlText(const std::string& markup) override { m_view->setHtmlText(markup); }
    // The pointer is borrowed from the inner view and must not be used once this measuring view is
    // gone.
    kernel::text::tlf::FloatingTLFRenderer* ftr() const override { return m_view->ftr().get(); }
    int bottomPadding() const override { return ShapeViewTLFEditor::BOTTOM_SHAPEBOX_PADDING; }
    int leftPadding() const override { return ShapeViewTLFEditor::LEFT_SHAPEBOX_PADDING; }
    int interactionLeftPadding() const override { return ShapeViewTLFEditor::INTERACTION_LEFT_SHAPEBOX_PADDING; }
    int interactionBottomPadding() const override { return ShapeViewTLFEditor::INTERACTION_BOTTOM_SHAPEBOX_PADDING; }

private:
    // A complete editor view does the measuring, so the results come from the same layout code and
    // paddings as a shown box.
    std::shared_ptr<ShapeViewTLFEditor> m_view = ShapeViewTLFEditor::create();
};

// The variable exists for its initializer, which registers the factory during static
// initialization. The text utilities thus obtain a measuring view without depending on this class.
const bool measuringViewInstalled = [] {
    utils::TextUtils::setMeasuringViewFactory([] { return std::make_unique<TLFMeasuringView>(); });
    return true;
}();

bool isCanvas(const platform::display::DisplayObject* object)
{
    return dynamic_cast<const ArtCanvas*>(object) != nullptr;
}

// The view itself or its ancestor whose display parent is the canvas.
const platform::display::DisplayObject* topLevelView(const platform::display::DisplayObject* view,
    const platform::display::DisplayObject* canvas)
{
    // For text inside a group on the canvas this gives the group. The result is null if the chain
    // ends without meeting the canvas, and inLayer() treats null as lying in no layer.
    for (const auto* at = view; at; at = at->parent())
        if (at->parent() == canvas)
            return at;
    return nullptr;
}

// Compares by identity with the views listed in the layer, so a view nested inside one of them
// does not match. That is why a nested text is first taken to its top-level view. A missing layer
// counts as not containing it.
bool inLayer(const ArtCanvas::Layers& layers, const std::string& name, const platform::display::DisplayObject* view)
{
    auto layer = layers.find(name);
    if (layer == layers.end() || !view)
        return false;
    for (const auto& shown : layer->second->shapes())
        if (shown && shown->displayObject() == view)
            return true;
    return false;
}

}  // namespace

// Set-up is split in two because weak_from_this() works only once a shared pointer owns the view.
// Anything that needs such a pointer belongs in initialize(), not in the constructor.
std::shared_ptr<ShapeViewTLFEditor> ShapeViewTLFEditor::create(
    const std::optional<platform::text::flow::TextLayoutFormat>& defaultFormat)
{
    std::shared_ptr<ShapeViewTLFEditor> view(new ShapeViewTLFEditor());
    view->initialize(defaultFormat);
    return view;
}

ShapeViewTLFEditor::ShapeViewTLFEditor()
    : m_ftr(std::make_shared<FloatingTLFEditor>())
{
    m_ftr->setHoverTipFontFamily(utils::Defaults::FONT());
    m_ftr->addEventListener(FloatingTLFEditor::UPDATE_TEXT, this, &ShapeViewTLFEditor::onUpdateText);
}

ShapeViewTLFEditor::~ShapeViewTLFEditor()
{
    *m_alive = false;
    // setShape() hands the editor to the shape, so it can outlive this view. The listener was
    // added with a plain this pointer and has to go first.
    m_ftr->removeEventListener(FloatingTLFEditor::UPDATE_TEXT, this, &ShapeViewTLFEditor::onUpdateText);
}

void ShapeViewTLFEditor::initialize(const std::optional<platform::text::flow::TextLayoutFormat>& defaultFormat)
{
    if (defaultFormat)
        m_ftr->setDefaultTextFormat(*defaultFormat);
    setController(createController());
    m_mask = std::make_shared<platform::display::Sprite>();
    // Text and mask are siblings in this view, so both are positioned in the same coordinates as
    // the shape's box.
    addChild(m_ftr);
    addChild(m_mask);
    m_ftr->setMask(m_mask);
}

std::shared_ptr<data::ShapeTLFBox> ShapeViewTLFEditor::box() const
{
    return std::dynamic_pointer_cast<data::ShapeTLFBox>(shape());
}

bool ShapeViewTLFEditor::isBubble() const
{
    return std::dynamic_pointer_cast<data::bubbles::tlf::ShapeSpeakBubbleTLF>(shape()) != nullptr;
}

void ShapeViewTLFEditor::setShape(std::shared_ptr<data::IShape> value)
{
    auto tlf = std::dynamic_pointer_cast<data::ShapeTLFBox>(value);
    // Built once, for the first box that is not a speech bubble; later shapes reuse the same
    // border view and model.
    if (tlf && !std::dynamic_pointer_cast<data::bubbles::tlf::ShapeSpeakBubbleTLF>(value) && !m_borderModel) {
        m_borderView = std::make_shared<ShapeViewBasic>();
        // The border works on a clone with the box's geometry, since updateBorder() moves and
        // resizes it and must not alter the real shape. Its effects are emptied so that they are
        // not drawn a second time.
        m_borderModel = std::dynamic_pointer_cast<data::ShapeTLFBox>(
            tlf->clone(std::make_shared<data::ShapeTLFBox>(tlf->x(), tlf->y(), tlf->width(), tlf->height())));
        if (m_borderModel) {
            m_borderModel->setEffects({});
            m_borderModel->setGraphicsTargets({m_borderView});
            m_borderModel->setHasStroke(true);
            m_borderView->setShape(m_borderModel);
            addChild(m_borderView);
        } else {
            m_borderView.reset();
        }
    }
    // Comes after the border is set up, because an update raised while the base takes the shape
    // ends in updatePropertiesFromShape(), which places the border if there is one.
    ShapeViewBasic::setShape(value);
    // A shape that is not a text box reaches the controller as null, so it does not go on working
    // on the previous one.
    if (m_controller)
        m_controller->setShape(tlf);
    if (!tlf)
        return;
    tlf->setFtr(m_ftr);
    auto self = std::dynamic_pointer_cast<ShapeViewTLFEditor>(weak_from_this().lock());
    // Registered through the shared pointer with the weak flag set, so the shape does not keep its
    // view alive. Without an owner there is no pointer to register, and text changes are not
    // followed.
    if (self)
        tlf->addEventListener(events::ShapeEvent::SHAPE_TEXT_CHANGED, self, &ShapeViewTLFEditor::onTextChanged, false, 0, true);
}

ITextView::Controller ShapeViewTLFEditor::createController()
{
    return factories::ShapeViewTLFControllerFactory::instance().createController(*this);
}

ITextView::Controller ShapeViewTLFEditor::controller() const
{
    return m_controller;
}

void ShapeViewTLFEditor::setController(Controller value)
{
    // A controller of another type ends up as null, which is why the code here tests m_controller
    // before each use.
    m_controller = std::dynamic_pointer_cast<controllers::ShapeViewTLFController>(value);
}

std::string ShapeViewTLFEditor::htmlText() const
{
    return m_ftr->htmlText();
}

void ShapeViewTLFEditor::setHtmlText(const std::string& markup)
{
    m_ftr->setHtmlText(markup);
    if (auto shape = box()) {
        // The shape receives the editor's export and not the markup passed in. Both sides then
        // hold the same string, and the comparison in onTextChanged() finds nothing more to write.
        shape->setHtmlText(m_ftr->htmlText());
        // A bubble works out its strips' height from the markup only after announcing the text, so the
        // strips are taken again once the write is done.
        if (isBubble()) {
            // Zero sizes make updatePropertiesFromShape() wrap a bubble again although its box has
            // not changed.
            m_lastWidth = m_lastHeight = 0;
            updatePropertiesFromShape(nullptr);
        }
    }
    showWithoutCaret();
}

// Sets the state that already holds once more, because a fresh import of markup does not know of
// it. A view that is being edited is left alone so that it does not lose its caret.
void ShapeViewTLFEditor::showWithoutCaret()
{
    if (m_controller && !m_controller->selectable() && m_controller->interactionManager())
        m_controller->setSelectable(false);
}

bool ShapeViewTLFEditor::isEditing() const
{
    // There is no separate editing flag: the text counts as edited while the controller lets it be
    // selected.
    return m_controller && m_controller->selectable();
}

// Called on each update until it succeeds, since a view often gets its shape before it has a
// parent. After that the first test ends it at once.
void ShapeViewTLFEditor::findCanvas()
{
    if (m_canvasListened || !parent())
        return;
    DisplayObject* found = nullptr;
    DisplayObject* above = parent();
    // Inside a group the nearest canvas above is taken, however deep the nesting. Otherwise the
    // canvas is accepted only through the special container two levels up or as the direct parent;
    // any other place counts as not found.
    if (dynamic_cast<IShapeViewGroup*>(above))
        found = getCanvas(above);
    else if (above->parent() && dynamic_cast<IShapeViewMpcMpr*>(above->parent()))
        found = getCanvas(above->parent());
    else if (isCanvas(above))
        found = above;
    if (!found)
        return;
    // Held weakly, so the view does not keep its canvas alive. Users of the reference must expect
    // it to be gone.
    m_canvasRef = found->weak_from_this();
    m_canvasListened = true;
    auto self = std::dynamic_pointer_cast<ShapeViewTLFEditor>(weak_from_this().lock());
    if (!self)
        return;
    // The canvas checks its flow-text views once after the shapes added and removed in a turn.
    if (auto* canvas = dynamic_cast<ArtCanvas*>(found))
        canvas->followWraps(self);
    found->addEventListener(
        events::CanvasEvent::SHAPE_MOUSE_DOWN, self, &ShapeViewTLFEditor::onShapeMouseDown, false, 0, true);
}

ShapeViewTLFEditor::DisplayObject* ShapeViewTLFEditor::canvasParent() const
{
    // The lock ends with this statement, so the returned pointer is valid only as long as
    // something else, such as the display tree, holds the canvas.
    return m_canvasRef.lock().get();
}

// An internal pivot is given in the object's own coordinates, an external one in those of its
// parent. The rotation is applied on top of the present matrix, so callers reset it first;
// otherwise each update would turn the object further.
void ShapeViewTLFEditor::turn(DisplayObject& object, double pivotX, double pivotY, bool internalPivot)
{
    const double angle = shape() ? shape()->rotation() : 0;
    if (angle == 0)
        return;
    Matrix matrix = object.matrix();
    if (internalPivot)
        matrix = utils::MatrixHelper::rotateAroundInternalPoint(matrix, pivotX, pivotY, angle, false, false);
    else
        utils::MatrixHelper::rotateAroundExternalPoint(matrix, pivotX, pivotY, angle);
    // The matrix above is a working copy and takes effect only when it is written back.
    object.setMatrix(matrix);
}

void ShapeViewTLFEditor::updatePropertiesFromShape(const events::ShapeEvent* event)
{
    auto shape = box();
    if (!shape) {
        ShapeViewBasic::updatePropertiesFromShape(event);
        return;
    }
    const Rectangle b = shape->bounds();

    const bool compact = dynamic_cast<data::interactions::ITextInteraction*>(shape->interaction().get())
        || shape->isOneLineShape;
    double xPadding = compact ? INTERACTION_LEFT_SHAPEBOX_PADDING : LEFT_SHAPEBOX_PADDING;
    double yPadding = compact ? INTERACTION_BOTTOM_SHAPEBOX_PADDING : BOTTOM_SHAPEBOX_PADDING;
    if (!USE_BOTTOM_PADDING && !shape->htmlText().empty()) {
        // Measuring composes the markup a second time, so only while the paddings may differ.
        const int top = utils::TextUtils::detectTopPadding(shape->htmlText());
        // The larger value wins: a measured 12 replaces a padding of 5, while a measured 3 leaves
        // it at 5.
        if (top > yPadding)
            yPadding = top;
    }

    for (const auto& inner : m_innerTextViews)
        if (auto innerShape = std::dynamic_pointer_cast<data::IInlineShape>(inner->shape()))
            innerShape->setIsGrouped(shape->isGrouped());

    findCanvas();

    m_ftr->setMatrix(Matrix());
    m_ftr->setX(b.x);
    m_ftr->setY(b.y);
    if (auto bubble = std::dynamic_pointer_cast<data::bubbles::tlf::ShapeSpeakBubbleTLF>(shape)) {
        // A bubble is wrapped again only when a side moved by more than 0.0001 or a stored size is
        // zero. A change from 200 to 200.00005 is ignored; callers that changed the text set the
        // stored sizes to zero to force the wrap.
        if (std::abs(b.width - m_lastWidth) > 0.0001 || std::abs(b.height - m_lastHeight) > 0.0001 || m_lastWidth == 0
            || m_lastHeight == 0)
            m_ftr->wrapBubblesText(b.width, b.height, bubble->getTextContainers());
    } else {
        m_ftr->setX(b.x + xPadding);
        m_ftr->setY(b.y + yPadding);
        double columnHeight = b.height - 2 * yPadding;
        if (!USE_BOTTOM_PADDING) {
            // Without bottom padding the column runs past the box and the mask cuts it there. For
            // a box 100 high and a padding of 6 the column is 106 high. The halved padding of 3
            // affects the pivot and the stored value, not the text's position, which is already
            // set.
            columnHeight = b.height + yPadding;
            yPadding /= 2;
        }
        // Kept for floatText(), which repeats the layout without working out paddings again.
        m_columnHeight = columnHeight;
        // The search is given the text object itself, so its position has to be set before this
        // call. An empty result is passed on as a null pointer and the text then fills the whole
        // column.
        auto obstacles = views::ObstacleFinder::findIntersectingSiblings(*m_ftr, *this);
        m_ftr->floatText(b.width - 2 * xPadding, false, obstacles ? &*obstacles : nullptr, columnHeight);
    }
    m_xPadding = xPadding;
    m_yPadding = yPadding;

    m_mask->setMatrix(Matrix());
    m_mask->setX(0);
    m_mask->setY(0);
    // The text starts one padding inside the box, so the padding is taken off the pivot: in a box
    // 200 wide with a side padding of 10 the pivot is at 90, which is the box's middle at 100.
    turn(*m_ftr, b.width / 2 - xPadding, b.height / 2 - yPadding, true);
    turn(*m_mask, b.x + b.width / 2, b.y + b.height / 2, false);

    auto& mask = m_mask->graphics();
    mask.clear();
    mask.beginFill(0xFFFFFF, 1);
    // Drawn in the box's coordinates with the mask itself at 0, 0, so its pivot above is simply
    // the box's middle. The white fill is not seen; it only marks the area where text shows.
    mask.drawRect(b.x, b.y, b.width, b.height);
    mask.endFill();

    if (m_borderModel && !isBubble())
        updateBorder(*shape);

    // Text placed inside another text goes through setVisible(), which also respects hiding by the
    // surrounding text.
    if (m_parentShapeView)
        setVisible(shape->isVisible());

    ShapeViewBasic::updatePropertiesFromShape(event);

    // Stored after the layout, so the next call compares with the size that was really wrapped.
    m_lastWidth = b.width;
    m_lastHeight = b.height;
    m_ftr->refreshBullets(false);
}

void ShapeViewTLFEditor::updateBorder(data::ShapeTLFBox& shape)
{
    const auto& stroke = shape.stroke();
    // Fractions of the weight are dropped: 3.7 counts as 3, and no stroke as 0.
    const double s = stroke ? std::trunc(stroke->weight()) : 0;
    auto& border = *m_borderModel;
    // The frame lies half a stroke outside the box, pulled in by one unit on each side. With a
    // weight of 4, a box at 100 and 200 wide gives a border at 99 and 202 wide.
    border.setX(shape.x() - s / 2 + 1);
    border.setY(shape.y() - s / 2 + 1);
    border.setWidth(shape.width() + s - 2);
    border.setHeight(shape.height() + s - 2);
    if (stroke) {
        border.setInvalidated(false);
        border.setPatternType(shape.patternType());
        std::vector<std::shared_ptr<platform::vector::IRenderDecorator>> decorators;
        // Pattern type 1 gets no decorator. For the other types the helper may return none, and
        // the list then stays empty too.
        if (shape.patternType() != 1)
            if (auto dash = utils::FormattingUtils::createStrokePattern(stroke, shape.patternType()))
                decorators.push_back(dash);
        border.setDecorators(std::move(decorators));
        border.setStroke(stroke);
        // The border view lies above the text, so a fill copied from the shape would cover it.
        border.setFill(nullptr);
        if (auto interaction = border.interaction())
            interaction->setShowAnswer(false);
        border.setShouldRedraw(false);
        // The border has its own model, which does not hear the shape's events, so its view is
        // told by hand.
        border.dispatchEvent(std::make_shared<events::ShapeEvent>(events::ShapeEvent::SHAPE_UPDATED));
    }
    m_borderView->setMatrix(Matrix());
    m_borderView->setX(0);
    m_borderView->setY(0);
    // The border's middle is the same as the box's, as 99 + 101 and 100 + 100 are both 200, so
    // border, mask and text turn around one point.
    turn(*m_borderView, border.x() + border.width() / 2, border.y() + border.height() / 2, false);
}

void ShapeViewTLFEditor::onInteractionUpdated(const events::InteractionEvent* event)
{
    ShapeViewBasic::onInteractionUpdated(event);
    if (!event || event->kind != events::InteractionEvent::INTERACTION_PLAYER_MODE_CHANGE || !shape())
        return;
    // The line mode depends on the player mode: text is single-line while playing and multi-line
    // otherwise. Other kinds of interaction keep their setting.
    if (auto* text = dynamic_cast<data::interactions::ITextInteraction*>(shape()->interaction().get()))
        setUseMultiline(!text->playerMode());
}

// Repeats only the wrapping. Position, mask and border stay as the last
// updatePropertiesFromShape() left them, so a full update must have run for the current box.
void ShapeViewTLFEditor::floatText()
{
    auto shape = box();
    if (!shape)
        return;
    if (auto bubble = std::dynamic_pointer_cast<data::bubbles::tlf::ShapeSpeakBubbleTLF>(shape)) {
        const Rectangle b = shape->bounds();
        m_ftr->wrapBubblesText(b.width, b.height, bubble->getTextContainers());
        return;
    }
    // Again at the last column's width and height, so that the text still ends with the column's last
    // whole line.
    auto obstacles = views::ObstacleFinder::findIntersectingSiblings(*m_ftr, *this);
    m_ftr->floatText(m_ftr->oldWidth(), false, obstacles ? &*obstacles : nullptr, m_columnHeight);
    m_ftr->refreshBullets(false);
}

void ShapeViewTLFEditor::forceUpdate()
{
    // The layout comes first, so that the controllers are refreshed with lines composed for the
    // present box.
    updatePropertiesFromShape(nullptr);
    if (m_ftr->flow() && m_ftr->flow()->flowComposer())
        m_ftr->flow()->flowComposer()->updateAllControllers();
}

ShapeViewTLFEditor::DisplayObject* ShapeViewTLFEditor::getCanvas(DisplayObject* object)
{
    // Starts with the object itself and stops at the nearest canvas, unlike getScale(), which
    // looks for the outermost.
    for (auto* at = object; at; at = at->parent())
        if (isCanvas(at))
            return at;
    return nullptr;
}

double ShapeViewTLFEditor::getScale() const
{
    auto canvas = m_canvasRef.lock();
    if (!canvas)
        return 1;
    const DisplayObject* outermost = nullptr;
    // The last match on the way up wins, so nested canvases answer with the outer one's scale and
    // the factors are not multiplied: 0.5 inside 2 gives 2. A canvas without a parent is passed
    // over, and the view's own canvas serves if no other qualifies.
    for (const DisplayObject* at = canvas.get(); at; at = at->parent())
        if (at->parent() && isCanvas(at))
            outermost = at;
    return (outermost ? outermost : canvas.get())->scaleX();
}

// Decides which neighbours the text has to flow around. An empty list, also returned when canvas,
// factory or slide cannot be found, means that it flows around nothing.
ShapeViewTLFEditor::DisplayList ShapeViewTLFEditor::filterObstacles(const DisplayList& candidates)
{
    auto canvasObject = m_canvasRef.lock();
    auto* canvas = dynamic_cast<ArtCanvas*>(canvasObject.get());
    if (!canvas || !canvas->factory())
        return {};
    auto slides = canvas->factory()->slideManager();
    std::shared_ptr<data::SlideData> slide = slides ? slides->currentSlide() : nullptr;
    // A canvas embedded as a shape may have no current slide in its manager. Its slide then comes
    // from the canvas shape that holds it, reached through the wrapper and two more display
    // levels.
    if (!slide) {
        auto* wrapper = canvasObject->parent();
        if (!dynamic_cast<ICanvasShapeViewWrapper*>(wrapper))
            return {};
        auto* embedding = wrapper->parent() ? dynamic_cast<IShapeViewCanvas*>(wrapper->parent()->parent()) : nullptr;
        auto embedded = embedding ? std::dynamic_pointer_cast<data::ShapeCanvas>(embedding->shape()) : nullptr;
        slide = embedded ? embedded->slideData() : nullptr;
        if (!slide)
            return {};
    }
    const auto layers = canvas->layers();
    const bool hasBackground = layers.count(enums::SlideLayerTypes::BACKGROUND) > 0;
    const auto* top = topLevelView(this, canvasObject.get());
    // Text that itself belongs to the background or foreground keeps all candidates. The
    // foreground is considered here only if the canvas has a background layer.
    if (hasBackground
        && (inLayer(layers, enums::SlideLayerTypes::BACKGROUND, top) || inLayer(layers, enums::SlideLayerTypes::FOREGROUND, top)))
        return candidates;
    // A theme slide, or a slide that hides the layer, leaves the layer's shapes out, so text does
    // not wrap around something that the slide does not show.
    const bool dropBackground = slide->isTheme() || !slide->showBackground();
    const bool dropForeground = slide->isTheme() || !slide->showForeground();
    DisplayList kept;
    for (const auto& candidate : candidates) {
        if (dropBackground && inLayer(layers, enums::SlideLayerTypes::BACKGROUND, candidate.get()))
            continue;
        if (dropForeground && inLayer(layers, enums::SlideLayerTypes::FOREGROUND, candidate.get()))
            continue;
        kept.push_back(candidate);
    }
    return kept;
}

void ShapeViewTLFEditor::scheduleWrapCheck(const std::shared_ptr<data::IShape>& shape)
{
    // The check runs later, when view or shape may be gone, so both are held weakly. withShape
    // remembers whether a shape was given at all, as an expired pointer looks the same as none.
    std::weak_ptr<DisplayObject> self = weak_from_this();
    std::weak_ptr<data::IShape> moved = shape;
    const bool withShape = shape != nullptr;
    platform::runtime::Scheduler::callLater([self, moved, withShape] {
        auto view = std::dynamic_pointer_cast<ShapeViewTLFEditor>(self.lock());
        if (!view || !view->shape())
            return;
        auto shape = moved.lock();
        // An overlap calls for a new wrap. Without one, text that still has obstacles is wrapped
        // again too, so that it fills the space a shape has left, for example after moving from x
        // 50 to x 300 beside a box 100 wide.
        if (withShape && shape && !shape->bounds().intersection(view->shape()->bounds()).isEmpty())
            view->floatText();
        else if (view->m_ftr->hasObstacles())
            view->floatText();
    });
}

void ShapeViewTLFEditor::checkWrap()
{
    // Does not search for new overlaps: text without obstacles is left as it is, which keeps this
    // cheap when many views are checked.
    if (shape() && m_ftr->hasObstacles())
        floatText();
}

void ShapeViewTLFEditor::onShapeMouseDown(platform::core::Event& event)
{
    auto self = std::dynamic_pointer_cast<ShapeViewTLFEditor>(weak_from_this().lock());
    // Only one shape is followed at a time, so the previous listener goes before the new shape is
    // looked at. Pressing this view itself, or no shape, ends the following.
    if (auto followed = std::dynamic_pointer_cast<platform::core::IEventDispatcher>(m_followedShape.lock()); followed && self)
        followed->removeEventListener(events::ShapeEvent::SHAPE_UPDATED, self, &ShapeViewTLFEditor::onFollowedShapeUpdated);
    m_followedShape.reset();
    // The cast is unchecked and relies on this handler being registered for canvas events alone.
    const auto& pressed = static_cast<events::CanvasEvent&>(event);
    if (!pressed.shapeView || pressed.shapeView->displayObject() == this || !self)
        return;
    auto shape = pressed.shapeView->shape();
    auto dispatcher = std::dynamic_pointer_cast<platform::core::IEventDispatcher>(shape);
    if (!dispatcher)
        return;
    m_followedShape = shape;
    dispatcher->addEventListener(
        events::ShapeEvent::SHAPE_UPDATED, self, &ShapeViewTLFEditor::onFollowedShapeUpdated, false, 0, true);
}

void ShapeViewTLFEditor::onFollowedShapeUpdated(platform::core::Event&)
{
    // The update may come on every step of a drag, so the work is left to the scheduler and not
    // done inside the event.
    if (auto shape = m_followedShape.lock())
        scheduleWrapCheck(shape);
}

void ShapeViewTLFEditor::onTextChanged(platform::core::Event&)
{
    auto shape = box();
    if (!shape)
        return;
    // Writing the markup raises this again, nested, on the new pair; an export that the shape keeps
    // correcting stops after a few rounds.
    if (m_textChangeDepth < 3 && m_ftr->htmlText() != shape->htmlText()) {
        ++m_textChangeDepth;
        setHtmlText(shape->htmlText());
        --m_textChangeDepth;
    }
    // The box is unchanged when only the text changes, so a bubble would skip its wrap without
    // these zeros.
    m_lastWidth = m_lastHeight = 0;
    updatePropertiesFromShape(nullptr);
    // multiline() is tested first because setting the mode imports the markup again, which should
    // not happen on every text change.
    if (shape->isOneLineShape && shape->useOverflow() && m_ftr->multiline())
        setUseMultiline(false);
}

// The way back from editor to shape. Equal markup ends it at once, so a text that was just written
// from the shape does not come round again.
void ShapeViewTLFEditor::onUpdateText(platform::core::Event&)
{
    auto shape = box();
    if (!shape || m_ftr->htmlText() == shape->htmlText())
        return;
    // The editor takes the version the shape has corrected and not its own export, so what is
    // shown follows the shape's rules.
    m_ftr->setHtmlText(shape->correctHtmlText(m_ftr->htmlText()));
    m_lastWidth = m_lastHeight = 0;
    updatePropertiesFromShape(nullptr);
    showWithoutCaret();
}

void ShapeViewTLFEditor::addInnerTextView(const std::shared_ptr<IShapeView>& view, const Placeholder& placeholder)
{
    // A view is added once; repeating the call changes nothing, so the parent and placeholder set
    // below stay as they were first given.
    if (!view || std::find(m_innerTextViews.begin(), m_innerTextViews.end(), view) != m_innerTextViews.end())
        return;
    m_innerTextViews.push_back(view);
    auto innerShape = view->shape();
    auto* inline_ = innerShape ? dynamic_cast<data::interactions::IInlineTextInteraction*>(innerShape->interaction().get()) : nullptr;
    // The shape's own list of inner shapes is kept in step with the views, but only for inline
    // text interactions and without duplicates.
    if (auto own = box(); own && inline_
        && std::find(own->innerShapes.begin(), own->innerShapes.end(), innerShape) == own->innerShapes.end())
        own->innerShapes.push_back(innerShape);
    if (auto* container = dynamic_cast<ITextViewContainer*>(view.get())) {
        // The inner view gets a plain pointer to this one. removeInnerTextView() sets it back to
        // null, so a view that is taken out must go through it.
        container->setParentShapeView(this);
        container->setInlinePlaceholder(placeholder);
    }
    if (inline_ && shape())
        inline_->setParentTextContainerUID(shape()->uid());
}

void ShapeViewTLFEditor::removeInnerTextView(const std::shared_ptr<IShapeView>& view)
{
    auto at = std::find(m_innerTextViews.begin(), m_innerTextViews.end(), view);
    if (at == m_innerTextViews.end())
        return;
    m_innerTextViews.erase(at);
    auto innerShape = view->shape();
    auto* inline_ = innerShape ? dynamic_cast<data::interactions::IInlineTextInteraction*>(innerShape->interaction().get()) : nullptr;
    // Matches the condition under which addInnerTextView() filled the list; other inner shapes
    // were not entered.
    if (auto own = box(); own && inline_)
        own->innerShapes.erase(std::remove(own->innerShapes.begin(), own->innerShapes.end(), innerShape), own->innerShapes.end());
    if (auto* container = dynamic_cast<ITextViewContainer*>(view.get())) {
        container->setParentShapeView(nullptr);
        container->setInlinePlaceholder(nullptr);
    }
}

void ShapeViewTLFEditor::setParentShapeView(ITextViewContainer* value)
{
    // The previous parent is remembered, so it can still be found after removeInnerTextView() has
    // set the current one to null.
    m_oldParentShapeView = m_parentShapeView;
    m_parentShapeView = value;
}

// Gives the distance from the last line's baseline to the lower edge of the box, in global units.
// It is 0 while flow, line, container or canvas is missing.
double ShapeViewTLFEditor::getInlineTextDescent()
{
    const auto& flow = m_ftr->flow();
    if (!flow || !shape() || !flow->flowComposer())
        return 0;
    const auto* line = utils::TextUtils::getLastTextLineInTextFlow(flow.get());
    const auto& composer = *flow->flowComposer();
    if (!line || composer.numControllers() == 0)
        return 0;
    const auto& container = composer.getControllerAt(composer.numControllers() - 1)->container();
    // The part of the container below the ascent. With a container 30 high whose lower edge is at
    // 130 and an ascent of 20, g is 10 and the baseline lies at 120; a box ending at 135 gives 15.
    const double g = container->height() - line->totalAscent();
    auto* canvas = getCanvas(parent());
    if (!canvas)
        return 0;
    // Container and box lie in different coordinate systems, so both edges are taken to global
    // ones before they are compared.
    const Point a = container->localToGlobal({0, container->height()});
    const Point c = canvas->localToGlobal({0, shape()->bounds().bottom()});
    return std::abs(c.y - (a.y - g));
}

void ShapeViewTLFEditor::createHoverTip(const std::string& text, bool isHoverTip)
{
    m_ftr->createHoverTip(text, isHoverTip);
}

void ShapeViewTLFEditor::removeHoverTip()
{
    m_ftr->removeHoverTip();
}

void ShapeViewTLFEditor::removeTooltip()
{
    m_ftr->onRollOut();
}

void ShapeViewTLFEditor::updateBulletsList(bool value)
{
    m_ftr->updateBulletsList(value);
}

std::string ShapeViewTLFEditor::textToSpeech() const
{
    const std::string text = utils::TextUtils::getTextFromHmlText(htmlText());
    if (!m_useBreakForTTS)
        return text;
    const auto blank = text.find(' ');
    if (blank == std::string::npos)
        return text + " . <break/> ";
    // The first blank is replaced by the pause, so "A Paris" is read as "A . <break/> Paris". Text
    // without a blank gets the pause at its end.
    return text.substr(0, blank) + " . <break/> " + text.substr(blank + 1);
}

void ShapeViewTLFEditor::setUseMultiline(bool value)
{
    if (!m_ftr)
        return;
    // The editor imports its markup again, into a flow that takes input until told otherwise.
    m_ftr->setMultiline(value);
    showWithoutCaret();
}

void ShapeViewTLFEditor::setVisible(bool value)
{
    auto inline_ = std::dynamic_pointer_cast<data::IInlineShape>(shape());
    // Hiding by the surrounding text is stronger: a call with true leaves such a shape invisible,
    // while false always hides.
    ShapeViewBasic::setVisible(value && !(inline_ && inline_->isHiddenByInline()));
}

}  // namespace riaFramework::views::shapes
