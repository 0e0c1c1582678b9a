/*
 * Keeps a list of picked views and a TransformTool in step. The selecting operations change
 * m_selection, and feedTool then empties the tool, adds the shapes again and raises the after
 * event. Views mostly enter through append and leave through releasePicture, so that a picture
 * stands at position 0 while picked and plays again afterwards. The rubber band runs begin,
 * modify, end; its end collects the views that paint something inside the dragged rectangle and
 * passes them to processSelection. That paint test first tries to decide from the vector paths and
 * renders a bitmap when they give no answer.
 */
#include "riaFramework/managers/SelectionManager.h"

#include "TransformTool/TransformTool.h"
#include "TransformTool/Types/TransformInfoLabels.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/BitmapUtils.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BlendMode.h"
#include "platform/display/ContentPainter.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "platform/display/filters/PixelBuffer.h"
#include "platform/display/geom/Matrix.h"
#include "riaFramework/Branchet/views/IShapeViewBranchet.h"
#include "riaFramework/controllers/ITextViewController.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/data/IShapeAsset.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeCurve.h"
#include "riaFramework/data/ShapeLine.h"
#include "riaFramework/events/SelectionEvent.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/ITextView.h"
#include "riaFramework/views/shapes/ShapeViewBackground.h"
#include "riaFramework/views/shapes/ShapeViewImage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace riaFramework::managers {

namespace {

using events::SelectionEvent;
using platform::display::geom::Matrix;
using platform::display::geom::Rectangle;
using views::shapes::IShapeView;

constexpr uint32_t BAND_COLOR = 0xD5D5F5;
// A band counts once one side is strictly longer than this: 6 by 2 selects, while 5 by 5 is taken
// as a plain click and leaves the selection as it was.
constexpr double BAND_SIZE_THRESHOLD = 5;

// The drawings an object's content draws.
struct DrawingsOf : platform::display::ContentPainter {
    std::vector<const platform::display::Graphics*> drawings;
    void drawGraphics(const platform::display::Graphics& graphics) override { drawings.push_back(&graphics); }
    void drawBitmap(const platform::display::BitmapData&, bool, const std::string&) override {}
};

// Whether a path is one upright box through `m`, its four corners once round: `box`, the box it fills.
bool uprightBox(const platform::display::GraphicsPath& path, const Matrix& m, Rectangle& box)
{
    using Segment = platform::display::GraphicsPath::Segment;
    if (!path.isFill || path.segments.empty() || path.segments.front().kind != Segment::MOVE || m.b != 0 || m.c != 0)
        return false;
    // Room for four corners and a closing point that repeats the first. An outline such as (0,0),
    // (10,0), (10,5), (0,5), (0,0) uses all five and is cut back to four below; one that ends at
    // (0,5) gives four at once, since a fill closes itself.
    platform::display::geom::Point corners[5];
    int n = 0;
    bool lined = false;
    for (const Segment& s : path.segments) {
        // Moves before the first line leave outlines of one point, which cover nothing.
        if (s.kind == Segment::MOVE && !lined)
            n = 0;
        else if (s.kind != Segment::LINE)
            return false;
        lined = lined || s.kind == Segment::LINE;
        if (n > 0 && corners[n - 1].x == s.x && corners[n - 1].y == s.y)
            continue;
        if (n == 5)
            return false;
        corners[n++] = {s.x, s.y};
    }
    if (n == 5 && corners[4].x == corners[0].x && corners[4].y == corners[0].y)
        n = 4;
    if (n != 4)
        return false;
    // Each side upright or across, and opposite corners apart on both axes.
    for (int i = 0; i < 4; ++i) {
        const auto& a = corners[i];
        const auto& b = corners[(i + 1) % 4];
        // Exactly one coordinate must change along a side: both changing is a slanted line,
        // neither a side without length.
        if ((a.x != b.x) == (a.y != b.y))
            return false;
    }
    // Sides alone are not enough: (0,0), (10,0), (20,0), (10,0) has four level sides but encloses
    // nothing, and is refused here because corners 0 and 2 share y.
    if (corners[0].x == corners[2].x || corners[0].y == corners[2].y || corners[1].x == corners[3].x
        || corners[1].y == corners[3].y)
        return false;
    // Two opposite corners fix the box; min and abs allow for a mirroring matrix. With scale 2 and
    // an offset of 1, corners (0,0) and (10,5) give x 1, y 1, width 20, height 10.
    const auto a = m.transformPoint(corners[0]);
    const auto c = m.transformPoint(corners[2]);
    box = Rectangle(std::min(a.x, c.x), std::min(a.y, c.y), std::abs(c.x - a.x), std::abs(c.y - a.y));
    return true;
}

// Whether `o` (through `m`, with `alpha` from above it) surely paints a pixel of a w x h bitmap whole: an
// upright box it fills solidly covers one, and nothing of its tree can take paint away (every part drawn over
// with the normal blend, unmasked, unfiltered, flat). False says nothing.
bool surelyPaints(const platform::display::DisplayObject& o, const Matrix& m, double alpha, int w, int h, bool& found)
{
    if (o.mask() || o.maskedObject() || !o.filterList().empty() || o.blendMode() != platform::display::BlendMode::NORMAL
        || o.matrix3D() || !o.contentReadable())
        return false;
    DrawingsOf content;
    o.drawContent(content);

    for (const auto* drawing : content.drawings)
        for (const auto& path : drawing->paths()) {
            Rectangle box;
            const auto* solid = std::get_if<platform::display::SolidFill>(&path.fill);
            // Once found is set, further paths are passed over but the walk goes on, because a
            // later child may still carry a mask or filter that makes the result unusable.
            if (found || !solid || solid->alpha * alpha < 0.05 || !uprightBox(path, m, box))
                continue;
            // The box must hold one whole pixel cell of the bitmap. On one axis, a box from 0.4 to
            // 2.3 has its first whole cell from 1 to 2 and counts; one from 0.4 to 1.6 fails,
            // since that cell would end at 2, past the rounded-down edge of 1.
            const double left = std::max(0.0, std::ceil(box.x)), top = std::max(0.0, std::ceil(box.y));
            found = left + 1 <= std::min<double>(w, std::floor(box.x + box.width))
                && top + 1 <= std::min<double>(h, std::floor(box.y + box.height));
        }
    if (const auto* children = o.childList())
        for (const auto& child : *children) {
            if (!child->visible())
                continue;
            // Child matrix first, then the parent's. Alpha multiplies down the tree, so two nested
            // parts at 0.2 leave 0.04, below the 0.05 limit for a solid fill.
            if (!surelyPaints(*child, Matrix::product(child->matrix(), m), alpha * child->alpha(), w, h, found))
                return false;
        }
    return true;
}

std::shared_ptr<controllers::ITextViewController> textController(IShapeView& view)
{
    auto* text = dynamic_cast<views::shapes::ITextView*>(&view);
    return text ? text->controller() : nullptr;
}

bool isPicture(const IShapeView& view)
{
    return dynamic_cast<const views::shapes::ShapeViewImage*>(&view) != nullptr;
}

bool isLocked(const IShapeView& view)
{
    auto shape = view.shape();
    return shape && shape->isLocked();
}

}  // namespace

SelectionManager::SelectionManager(
    const std::shared_ptr<views::ArtCanvas>& canvas, bool enableAccessibility, bool showTransformInfo)
    : m_canvas(canvas)
    , m_transformTool(std::make_shared<TransformTool::TransformTool>(canvas, enableAccessibility, showTransformInfo))
{
    using foundation::kernel::captions::CaptionManager;
    auto labels = std::make_shared<TransformTool::Types::TransformInfoLabels>();
    labels->setWidthLabel(CaptionManager::getCaption("TransformInfoWidthLabel"));
    labels->setHeightLabel(CaptionManager::getCaption("TransformInfoHeightLabel"));
    labels->setAngleLabel(CaptionManager::getCaption("TransformInfoAngleLabel"));
    m_transformTool->setTransformInfoLabels(labels);
}

SelectionManager::~SelectionManager()
{
    // The listeners hold a bare pointer to this manager and sit on shapes that may live longer, so
    // they have to go before it does.
    for (auto& [view, wait] : m_waits)
        wait.shape->removeEventListener(events::ShapeEvent::SHAPE_ASSET_ADDED, wait.listener);
}

// ---- feeding the tool and the events ----

void SelectionManager::addToTool(const ViewPtr& view, bool snapOnAdd, bool withSwitches)
{
    // A view that fails one of these tests stays in m_selection but gets no entry in the tool, so
    // the tool may hold fewer shapes than the selection: no shape, a locked IShapeViewBranchet, or
    // a shape that is not ITransformable.
    auto shape = view->shape();
    if (!shape)
        return;
    if (shape->isLocked() && dynamic_cast<Branchet::views::IShapeViewBranchet*>(view.get()))
        return;
    auto transformable = std::dynamic_pointer_cast<TransformTool::ITransformable>(shape);
    if (!transformable)
        return;
    if (!withSwitches) {
        m_transformTool->addTransformable(transformable);
        return;
    }
    bool snapWhenCreated = false;
    if (auto* line = dynamic_cast<data::ShapeLine*>(shape.get()))
        snapWhenCreated = line->snapToGridWhenIsCreated();
    else if (auto* curve = dynamic_cast<data::ShapeCurve*>(shape.get()))
        snapWhenCreated = curve->snapToGridWhenIsCreated();
    m_transformTool->addTransformable(transformable, snapOnAdd, snapWhenCreated);
}

// Rebuilds the tool from nothing in selection order, which spares the callers from working out
// differences; the after event follows when the tool is already up to date.
void SelectionManager::feedTool(bool snapOnAdd)
{
    m_transformTool->clear();
    for (const auto& view : m_selection)
        addToTool(view, snapOnAdd, true);
    raiseAfter();
}

void SelectionManager::raiseBefore()
{
    auto event = std::make_shared<SelectionEvent>(SelectionEvent::BEFORE_SELECTION_CHANGE);
    // The picked views are copied into the event now, so a listener still sees the old selection
    // after m_selection has changed.
    event->oldSelection = selectedViews();
    dispatchEvent(event);
}

void SelectionManager::raiseAfter()
{
    auto event = std::make_shared<SelectionEvent>(SelectionEvent::AFTER_SELECTION_CHANGE);
    event->newSelection = selectedViews();
    dispatchEvent(event);
}

// ---- animated pictures ----

void SelectionManager::holdPicture(const ViewPtr& view)
{
    if (!m_isMovingShapeViewImageOnDeselection || !isPicture(*view))
        return;
    auto shape = view->shape();
    auto asset = std::dynamic_pointer_cast<data::IShapeAsset>(shape);
    if (asset && asset->isLoadingAsset()) {
        // A view already waiting keeps its one listener; a second would push the first out of the
        // map, where it could not be taken off later.
        if (m_waits.contains(view.get()))
            return;
        const IShapeView* key = view.get();
        std::weak_ptr<IShapeView> weak = view;
        // The weak pointer lets the view die while its asset loads; the raw pointer serves as a
        // map key and is not followed.
        auto listener = shape->addEventListener(events::ShapeEvent::SHAPE_ASSET_ADDED, [this, key, weak](platform::core::Event&) {
            stopWaiting(key);
            if (auto held = weak.lock())
                if (auto* object = held->displayObject())
                    views::ArtCanvas::updateSpritePosition(*object, 0);
        });
        m_waits[key] = Wait{shape, listener};
        return;
    }
    if (auto* object = view->displayObject())
        views::ArtCanvas::updateSpritePosition(*object, 0);
}

void SelectionManager::releasePicture(const ViewPtr& view)
{
    if (!m_isMovingShapeViewImageOnDeselection || !isPicture(*view))
        return;
    // A picture let go before its asset came in is not stopped afterwards.
    stopWaiting(view.get());
    if (auto* object = view->displayObject())
        views::ArtCanvas::startSpritePlayback(*object);
}

void SelectionManager::stopWaiting(const IShapeView* view)
{
    auto found = m_waits.find(view);
    if (found == m_waits.end())
        return;
    auto wait = std::move(found->second);
    m_waits.erase(found);
    wait.shape->removeEventListener(events::ShapeEvent::SHAPE_ASSET_ADDED, wait.listener);
}

void SelectionManager::append(const ViewPtr& view)
{
    m_selection.push_back(view);
    holdPicture(view);
}

// ---- operations ----

void SelectionManager::clearSelection()
{
    // finishEditing runs code outside this class, so the loop walks a copy; a change to
    // m_selection then cannot upset the iteration.
    const auto selection = m_selection;
    for (const auto& view : selection)
        if (auto controller = textController(*view); controller && controller->selectable())
            controller->finishEditing();
    if (m_enableEvents)
        raiseBefore();
    for (const auto& view : m_selection)
        releasePicture(view);
    const bool held = !m_selection.empty();
    m_selection.clear();
    if (held && m_enableEvents)
        feedTool(false);
    raiseAfter();
    m_transformTool->clear();
}

// An absent list leaves the selection alone, whereas an empty one without shift or control clears
// it. With shift or control, a selection of A, B and a list of B, C ends as A, C: B was there and
// goes, C is appended.
void SelectionManager::processSelection(const std::optional<ShapeViews>& views, bool snapToGrid)
{
    if (!views)
        return;
    const ShapeViews given = *views;
    if (!m_shiftKey && !m_controlKey) {
        if (m_enableEvents)
            raiseBefore();
        clearSelection();
        m_enableEvents = false;
        for (const auto& view : given)
            if (view && !dynamic_cast<views::shapes::ShapeViewBackground*>(view.get()))
                append(view);
        m_enableEvents = true;
        feedTool(snapToGrid);
        return;
    }
    if (m_enableEvents)
        raiseBefore();
    m_enableEvents = false;
    for (const auto& view : given) {
        if (!view)
            continue;
        auto found = std::find(m_selection.begin(), m_selection.end(), view);
        if (found != m_selection.end()) {
            m_selection.erase(found);
            releasePicture(view);
        } else {
            append(view);
        }
    }
    m_enableEvents = true;
    feedTool(false);
}

void SelectionManager::selectAll()
{
    if (m_enableEvents)
        raiseBefore();
    clearSelection();
    m_enableEvents = false;
    for (const auto& view : m_canvas->shapeViewList()) {
        if (!view || dynamic_cast<views::shapes::ShapeViewBackground*>(view.get()) || isLocked(*view))
            continue;
        auto* object = view->displayObject();
        if (object && object->visible())
            append(view);
    }
    m_enableEvents = true;
    feedTool(false);
}

void SelectionManager::selectShapesAfterPasteCommand(const ShapeViews& views)
{
    m_transformTool->clear();
    m_selection.clear();
    for (const auto& view : views)
        if (view)
            m_selection.push_back(view);
    for (const auto& view : m_selection)
        addToTool(view, false, false);
    raiseAfter();
}

void SelectionManager::showSelection()
{
    m_transformTool->setVisible(true);
}

void SelectionManager::hideSelection()
{
    m_transformTool->setVisible(false);
}

// ---- rubber band ----

void SelectionManager::beginMultipleSelection(const Point& point)
{
    m_dragStartPosition = point;
    m_selectionRectangle = std::make_shared<platform::display::Sprite>();
    m_selectionRectangle->setX(point.x);
    m_selectionRectangle->setY(point.y);
    // A press without a move keeps this size of 1 by 1, which stays under the threshold, so
    // endMultipleSelection passes no list and the selection survives.
    m_bandWidth = 1;
    m_bandHeight = 1;
    auto& g = m_selectionRectangle->graphics();
    g.beginFill(BAND_COLOR, 0.5);
    g.drawRect(0, 0, 1, 1);
    g.endFill();
    m_canvas->addChild(m_selectionRectangle);
}

void SelectionManager::modifySelectionRectangle(const Point& point)
{
    if (!m_selectionRectangle)
        return;
    // The sprite sits at the start point and is drawn from its own origin, so the sizes turn
    // negative when the pointer goes left or up.
    const double dx = point.x - m_dragStartPosition.x;
    const double dy = point.y - m_dragStartPosition.y;
    m_bandWidth = dx;
    m_bandHeight = dy;
    auto& g = m_selectionRectangle->graphics();
    g.clear();
    g.lineStyle(3, BAND_COLOR, 0.95, true);
    g.beginFill(BAND_COLOR, 0.5);
    g.drawRect(0, 0, dx, dy);
    g.endFill();
}

bool SelectionManager::paintsInside(IShapeView& view, const Rectangle& area) const
{
    auto* object = view.displayObject();
    if (!object)
        return false;
    // The view's own coordinates to the canvas's.
    const auto toCanvas = Matrix::product(object->concatenatedMatrix(), m_canvas->concatenatedMatrix().inverted());
    const auto bounds = object->boundsUnder(toCanvas, true);
    if (!bounds)
        return false;
    const auto part = bounds->intersection(area);
    // Written as negated comparisons so that a NaN size is refused as well as one under a pixel.
    if (!(part.width >= 1) || !(part.height >= 1))
        return false;
    auto shift = toCanvas;
    // Moves the shared part to the bitmap's origin: for a part at (120, 80) sized 30.5 by 20,
    // canvas point (120, 80) becomes pixel (0, 0) of a 31 by 20 bitmap.
    shift.translate(-part.x, -part.y);
    // What surely paints needs no drawing.
    bool found = false;
    if (surelyPaints(*object, shift, 1, static_cast<int>(std::ceil(part.width)), static_cast<int>(std::ceil(part.height)), found)
        && found)
        return true;
    auto bitmap = foundation::utils::BitmapUtils::createBitmapData(this, std::ceil(part.width), std::ceil(part.height), true, 0);
    bitmap->draw(*object, shift);
    const auto& pixels = std::as_const(*bitmap).pixels().pixels;
    return std::any_of(pixels.begin(), pixels.end(),
        [](uint32_t pixel) { return platform::display::filters::PixelBuffer::alphaOf(pixel) > 0; });
}

void SelectionManager::endMultipleSelection()
{
    if (!m_selectionRectangle)
        return;
    const auto band = m_selectionRectangle;
    // Turns signed sizes into an upright area: a start at (100, 80) and a pointer at (60, 110)
    // give sizes -40 and 30, and so x 60, y 80, width 40, height 30.
    const Rectangle area(std::min(band->x(), band->x() + m_bandWidth), std::min(band->y(), band->y() + m_bandHeight),
        std::abs(m_bandWidth), std::abs(m_bandHeight));
    // Stays absent for a click. Once the band is large enough it is present even if nothing was
    // caught, and processSelection then clears the selection unless shift or control is held.
    std::optional<ShapeViews> caught;
    if (area.width > BAND_SIZE_THRESHOLD || area.height > BAND_SIZE_THRESHOLD) {
        caught.emplace();
        for (const auto& view : m_canvas->shapeViewList()) {
            if (!view)
                continue;
            auto shape = view->shape();
            if (dynamic_cast<data::ShapeBackground*>(shape.get()) || isLocked(*view))
                continue;
            auto* object = view->displayObject();
            if (!object || !object->visible())
                continue;
            if (paintsInside(*view, area))
                caught->push_back(view);
        }
    }
    // The band object stays in m_selectionRectangle, so the parent is checked before removal; a
    // second call would find it already off the canvas.
    if (band->parent() == m_canvas.get())
        m_canvas->removeChild(band);
    processSelection(caught);
}

// ---- reading ----

ISelectionManager::Views SelectionManager::selectedViews() const
{
    Views out;
    out.reserve(m_selection.size());
    // A view that is no DisplayObject gives a null entry, which keeps positions equal to those in
    // m_selection.
    for (const auto& view : m_selection)
        out.push_back(std::dynamic_pointer_cast<platform::display::DisplayObject>(view));
    return out;
}

SelectionManager::Shapes SelectionManager::selectedShapes() const
{
    Shapes out;
    out.reserve(m_selection.size());
    for (const auto& view : m_selection)
        out.push_back(view->shape());
    return out;
}

SelectionManager::ShapeViews SelectionManager::selectedViewsForDelete() const
{
    ShapeViews out;
    for (const auto& view : m_selection) {
        auto controller = textController(*view);
        // Views without a text controller stay in; a feedback text is the one kind left out.
        if (!controller || !controller->isFeedback())
            out.push_back(view);
    }
    return out;
}

std::shared_ptr<TransformTool::ITransformTool> SelectionManager::transformTool() const
{
    return m_transformTool;
}

}  // namespace riaFramework::managers
