/*
 * Draws and places what surrounds the shapes on a canvas: a plain background, the aspect-ratio
 * mask, the grid, lock badges and thumbnails. Setters store the new state and invalidate the
 * display list; displayUpdate then sizes the mask and redraws the grid from that state. The mask
 * and grid sprites are created on request, and the methods that use them do nothing or return an
 * empty result until then. Several steps call back through the canvas's virtual methods instead of
 * working here directly, so that a derived canvas's overrides take part.
 */
#include "riaFramework/views/CanvasChrome.h"

#include "TransformTool/Events/TransformContextEvent.h"
#include "TransformTool/GridModel.h"
#include "riaFramework/common/gui/controls/animation/control/AnimationManager.h"
#include "foundation/utils/BitmapUtils.h"
#include "gui/utils/Drawing.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeBasic.h"
#include "riaFramework/enums/AspectRatios.h"
#include "riaFramework/enums/DrawingModes.h"
#include "riaFramework/enums/GridLineTypeEnum.h"
#include "riaFramework/events/CanvasEvent.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/managers/IDrawingManager.h"
#include "riaFramework/utils/Defaults.h"
#include "riaFramework/utils/FormattingUtils.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/CanvasLayers.h"
#include "riaFramework/views/CanvasZOrder.h"
#include "riaFramework/views/shapes/ShapeViewBackground.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace riaFramework::views {

using platform::display::DisplayObject;

CanvasChrome::CanvasChrome(ArtCanvas& canvas)
    : m_canvas(canvas)
{
}

CanvasChrome::ViewPtr CanvasChrome::makeBackground() const
{
    auto shape = std::make_shared<data::ShapeBackground>(m_canvas.m_originalWidth, m_canvas.m_originalHeight);
    shape->setIsLocked(true);
    shape->setFill(utils::FormattingUtils::createFill(0, {0xFFFFFF, 0xFFFFFF}, 1));
    shape->setStroke(utils::FormattingUtils::createStroke(0, 0, 0));
    auto view = std::make_shared<shapes::ShapeViewBackground>();
    auto basic = std::static_pointer_cast<data::ShapeBasic>(shape);
    // The target list is copied, extended and set back, which keeps targets already in it. The
    // view is held weakly because the view is given the shape just below; a strong pointer here
    // could keep both alive for ever.
    auto targets = basic->graphicsTargets();
    targets.push_back(std::weak_ptr<DisplayObject>(view));
    basic->setGraphicsTargets(std::move(targets));
    view->setShape(shape);
    return view;
}

void CanvasChrome::addMask()
{
    if (m_mask)
        return;
    m_mask = std::make_shared<platform::display::Sprite>();
    m_mask->setName("mask");
    m_mask->graphics().beginFill(0xFFFFFF, 1);
    // A unit square makes the sprite's scale equal to its size: placeMask sets scaleX to 800 to
    // get a mask 800 wide, and maskRectangle reads the scales back as width and height. Any other
    // size here would break both.
    m_mask->graphics().drawRect(0, 0, 1, 1);
    m_mask->graphics().endFill();
    m_canvas.addChild(m_mask);
    m_canvas.setMask(m_mask);
}

void CanvasChrome::readGridStyles()
{
    // An unset style leaves the value already held. For the colour and the alpha 0 counts as unset
    // too, while the dash size and the spacing accept 0.
    if (auto color = m_canvas.getStyle("gridLinesColor"); color.isSet() && color.toColor() != 0)
        m_gridLinesColor = color.toColor();
    if (auto alpha = m_canvas.getStyle("gridLinesAlpha").toNumber(); !std::isnan(alpha) && alpha != 0)
        m_gridLinesAlpha = alpha;
    if (auto dash = m_canvas.getStyle("gridDashSize").toNumber(); !std::isnan(dash))
        m_gridDashSize = dash;
    if (auto gap = m_canvas.getStyle("gridLineSpacing").toNumber(); !std::isnan(gap))
        m_gridLineSpacing = gap;
}

void CanvasChrome::createGrid()
{
    if (m_grid)
        return;
    // The sprite has to exist before the type is set and the grid hidden, since hideGrid returns
    // at once without it. The grid thus starts hidden, and setGridIndex gives it its proper depth
    // when it is first shown.
    m_grid = std::make_shared<platform::display::Sprite>();
    m_grid->setName("grid");
    m_canvas.setGridType(enums::GridLineTypeEnum::GRID_LINES_NONE);
    m_canvas.hideGrid();
    m_canvas.addChild(m_grid);
}

void CanvasChrome::displayUpdate()
{
    if (m_mask) {
        double w = m_canvas.width();
        double h = m_canvas.height();
        // In a player the mask is sized in the canvas's own units.
        if (applications::common::gui::controls::animation::control::AnimationManager::PLAYER_MODE) {
            // A canvas 800 wide at scaleX 2 gets a mask 400 wide, which the scale brings back to
            // 800. A scale of 0 skips the division.
            if (m_canvas.scaleX() != 0)
                w /= m_canvas.scaleX();
            if (m_canvas.scaleY() != 0)
                h /= m_canvas.scaleY();
        }
        if (m_aspectRatio == enums::AspectRatios::NORMAL) {
            placeMask(0, 0, w, h);
        } else if (m_aspectRatio == enums::AspectRatios::WIDE) {
            // The 16:9 band spans the full width and is centred vertically: at 800 by 600 it is
            // 450 high and starts at y 75. A ratio that is neither normal nor wide leaves the mask
            // where it was.
            const double bandHeight = std::ceil(w / (16.0 / 9.0));
            placeMask(0, std::ceil((h - bandHeight) / 2), w, bandHeight);
        }
        // The flag is cleared before the dispatch, so a listener that causes another update does
        // not raise the event again. The event follows the placing of the mask because it carries
        // the new rectangle; without a mask the flag stays set until a later update finds one.
        if (m_aspectRatioChanged) {
            m_aspectRatioChanged = false;
            auto event = std::make_shared<TransformTool::Events::TransformContextEvent>(
                TransformTool::Events::TransformContextEvent::ASPECT_RATIO_CHANGE);
            event->maskRectangle = maskRectangle();
            m_canvas.dispatchEvent(event);
        }
    }
    if (!m_gridType.empty() && m_gridModel)
        m_canvas.drawGrid(*m_gridModel, m_gridType);
}

void CanvasChrome::placeMask(double x, double y, double width, double height)
{
    m_mask->setX(x);
    m_mask->setY(y);
    m_mask->setScaleX(width);
    m_mask->setScaleY(height);
}

CanvasChrome::Rectangle CanvasChrome::maskRectangle() const
{
    if (!m_mask)
        return {};
    return {m_mask->x(), m_mask->y(), m_mask->scaleX(), m_mask->scaleY()};
}

void CanvasChrome::setAspectRatio(const std::string& value)
{
    if (value != m_aspectRatio) {
        m_aspectRatio = value;
        m_aspectRatioChanged = true;
        if (auto view = m_canvas.backgroundView())
            if (auto shape = std::dynamic_pointer_cast<data::ShapeBackground>(view->shape()))
                shape->setAspectRatio(value);
    }
    // Runs for an unchanged value too. The direct displayUpdate applies the mask and raises the
    // change event before this returns, without waiting for the next layout pass.
    m_canvas.invalidateDisplayList();
    displayUpdate();
}

CanvasChrome::Rectangle CanvasChrome::correctBounds() const
{
    // Uses the original size, so later changes to the canvas's width or height do not move these
    // bounds.
    const double width = m_canvas.m_originalWidth;
    const double height = m_canvas.m_originalHeight;
    if (m_aspectRatio != enums::AspectRatios::WIDE)
        return {0, 0, width, height};
    // The visible band of a wide slide, worked out from the canvas's own size as the mask is.
    const double bandHeight = std::ceil(width / (16.0 / 9.0));
    return {0, std::ceil((height - bandHeight) / 2), width, bandHeight};
}

void CanvasChrome::setGridType(const std::string& value)
{
    // An empty type keeps the model, with its bounds and counts, and only turns snapping off.
    m_gridType = value;
    if (!value.empty()) {
        if (!m_gridModel)
            m_gridModel = std::make_shared<TransformTool::GridModel>();
        // NaN means no lines: a type that is neither the default nor a drawable name leaves both
        // counts so, and drawGrid then stops after clearing.
        double rows = std::numeric_limits<double>::quiet_NaN();
        double columns = rows;
        if (value == enums::GridLineTypeEnum::GRID_LINES_DEFAULT) {
            // Rounds to the nearest whole number of cells, halves upwards: 7.5 steps give 8
            // columns.
            columns = std::floor(m_canvas.width() / utils::Defaults::ARTCANVAS_GRID_STEP + 0.5);
            rows = std::floor(m_canvas.height() / utils::Defaults::ARTCANVAS_GRID_STEP + 0.5);
        } else {
            const auto& drawable = enums::GridLineTypeEnum::drawableGridLineTypesNames();
            if (std::find(drawable.begin(), drawable.end(), value) != drawable.end()) {
                // The name carries rows, then columns: "3_4" gives 3 rows and 4 columns. Without
                // an underscore the whole name is read for both counts. std::stod throws on text
                // that does not begin with a number, so each drawable name must hold numbers in
                // these places.
                const auto cut = value.find('_');
                rows = std::stod(value.substr(0, cut));
                columns = std::stod(value.substr(cut + 1));
            }
        }
        m_gridModel->setGridBounds(correctBounds());
        m_gridModel->setRowsCount(rows);
        m_gridModel->setColumnsCount(columns);
    } else if (m_gridModel) {
        m_gridModel->setSnapToGrid(false);
    }
    if (m_grid)
        m_grid->graphics().clear();
    m_canvas.invalidateDisplayList();
}

void CanvasChrome::drawGrid(TransformTool::GridModel& model, const std::string& type)
{
    if (!m_grid)
        return;
    auto& g = m_grid->graphics();
    // Cleared before the checks below, so that a grid that is hidden or has no counts keeps no old
    // lines.
    g.clear();
    if (!m_grid->visible() || !model.gridBounds())
        return;
    const double rows = model.rowsCount();
    const double columns = model.columnsCount();
    // Must come before the casts below, as converting NaN to int is undefined.
    if (std::isnan(rows) || std::isnan(columns))
        return;
    if (type == enums::GridLineTypeEnum::GRID_LINES_DEFAULT)
        gui::utils::Drawing::drawGrid(g, *model.gridBounds(), static_cast<int>(rows), static_cast<int>(columns),
            utils::Defaults::ARTCANVAS_GRID_COLOR, utils::Defaults::ARTCANVAS_GRID_ALPHA,
            gui::utils::Drawing::LINE_STYLE_CONTINUOUS);
    else
        gui::utils::Drawing::drawGrid(g, *model.gridBounds(), static_cast<int>(rows), static_cast<int>(columns),
            m_gridLinesColor, m_gridLinesAlpha, m_gridLineSpacing, m_gridDashSize);
}

void CanvasChrome::showGrid()
{
    if (!m_grid)
        return;
    setGridIndex();
    m_grid->setVisible(true);
    m_canvas.invalidateDisplayList();
    m_canvas.dispatchEvent(std::make_shared<events::CanvasEvent>(events::CanvasEvent::SHOW_HIDE_GRID));
}

void CanvasChrome::hideGrid()
{
    if (!m_grid)
        return;
    m_grid->setVisible(false);
    m_canvas.invalidateDisplayList();
    m_canvas.dispatchEvent(std::make_shared<events::CanvasEvent>(events::CanvasEvent::SHOW_HIDE_GRID));
}

void CanvasChrome::setGridIndex()
{
    if (!m_grid || m_grid->parent() != &m_canvas)
        return;
    const int gridAt = m_canvas.getChildIndex(m_grid.get());
    // The topmost background: the last of the backgrounds that head the display list when they are all there.
    if (auto heading = m_canvas.m_zOrder->topHeadingBackground()) {
        if (*heading)
            if (const int at = m_canvas.getChildIndex(*heading); at > gridAt)
                m_canvas.setChildIndex(m_grid.get(), at);
        return;
    }
    // Searching from the top makes the first background found the topmost one.
    for (int at = m_canvas.numChildren() - 1; at >= 0; --at) {
        auto child = m_canvas.getChildAt(at);
        if (!std::dynamic_pointer_cast<shapes::ShapeViewBackground>(child))
            continue;
        if (at > gridAt)
            m_canvas.setChildIndex(m_grid.get(), at);
        return;
    }
}

bool CanvasChrome::isShowGrid() const
{
    return m_grid && m_grid->visible();
}

void CanvasChrome::setIsPlaying(bool value)
{
    m_isPlaying = value;
    updateGridVisibility();
}

void CanvasChrome::updateGridVisibility()
{
    if (!m_grid)
        return;
    auto drawingManager = m_canvas.m_factory ? m_canvas.m_factory->drawingManager() : nullptr;
    // Navigation mode hides the grid whatever else holds. Otherwise it shows only while nothing
    // plays, at least one layer is current and a grid type is set.
    if (drawingManager && drawingManager->currentDrawingMode() == enums::DrawingModes::NAVIGATION_MODE)
        m_canvas.hideGrid();
    else if (!m_isPlaying && !m_canvas.m_layers->currentLayers().empty() && !m_gridType.empty())
        m_canvas.showGrid();
    else
        m_canvas.hideGrid();
}

std::shared_ptr<platform::display::BitmapData> CanvasChrome::createLockImage()
{
    // A padlock: the shackle over a filled body with a key hole, on a transparent square.
    platform::display::Sprite picture;
    auto& g = picture.graphics();
    g.lineStyle(2.5, 0x4A4A4A, 1);
    g.moveTo(6, 10);
    g.lineTo(6, 6);
    g.curveTo(6, 2, 10, 2);
    g.curveTo(14, 2, 14, 6);
    g.lineTo(14, 10);
    // Ends the shackle's outline, so the body and key hole are filled without a stroke.
    g.lineStyle();
    g.beginFill(0xF2B632, 1);
    g.drawRoundRect(3, 9, 14, 10, 3, 3);
    g.endFill();
    g.beginFill(0x4A4A4A, 1);
    g.drawCircle(10, 13.5, 1.6);
    g.drawRect(9.3, 14, 1.4, 3);
    g.endFill();
    auto data = foundation::utils::BitmapUtils::createBitmapData(&m_canvas, LOCK_SIZE, LOCK_SIZE, true, 0);
    data->draw(picture, {}, std::nullopt, "normal", std::nullopt, true);
    return data;
}

void CanvasChrome::showLock(const ViewPtr& view)
{
    auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(view);
    // The child name marks the badge: it prevents a second one here and lets hideLock find it.
    if (!container || container->getChildByName("lockImage"))
        return;
    auto bitmap = foundation::utils::BitmapUtils::createBitmap(&m_canvas, m_canvas.createLockImage());
    bitmap->setName("lockImage");
    m_canvas.resizeLockImage(*bitmap);
    if (auto shape = std::dynamic_pointer_cast<data::ShapeBasic>(view->shape())) {
        // Centres the badge on the shape: x 100 and width 200 give 100 + (200 - 20) / 2 = 190.
        bitmap->setX(shape->x() + (shape->width() - LOCK_SIZE) / 2);
        bitmap->setY(shape->y() + (shape->height() - LOCK_SIZE) / 2);
    }
    container->addChild(bitmap);
}

void CanvasChrome::hideLock(const ViewPtr& view)
{
    auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(view);
    if (!container)
        return;
    if (auto badge = container->getChildByName("lockImage"))
        container->removeChild(badge);
}

std::shared_ptr<platform::display::BitmapData> CanvasChrome::getThumb(double scale, const std::optional<Rectangle>& area)
{
    auto& canvas = m_canvas;
    const bool wasVisible = canvas.visible();
    const bool detached = canvas.parent() == nullptr;
    if (detached) {
        // Created and laid out on the spot, so that its children, mask and grid exist for the picture.
        canvas.platform::ui::FocusableComponent::setVisible(false);
        // Order matters: initialize makes the children, validateNow lays them out, and
        // displayUpdate then fits the mask and grid to the result.
        canvas.initialize();
        canvas.validateNow();
        displayUpdate();
    }
    // Read only after the set-up above, which may create the grid or change its visibility. The
    // grid is left out of the picture and restored afterwards.
    const bool gridVisible = isShowGrid();
    if (m_grid)
        m_grid->setVisible(false);

    std::shared_ptr<platform::display::BitmapData> data;
    platform::display::geom::Matrix matrix;
    matrix.scale(scale, scale);
    if (!area) {
        data = foundation::utils::BitmapUtils::createBitmapData(
            &canvas, canvas.m_originalWidth * scale, canvas.m_originalHeight * scale, false, 0xFF000000);
    } else {
        data = foundation::utils::BitmapUtils::createBitmapData(
            &canvas, area->width * scale, area->height * scale, false, 0xFF000000);
        // The shift follows the scaling, so it is in picture pixels: an area at x 100 drawn at
        // scale 0.5 moves left by 50.
        matrix.translate(-area->x * scale, -area->y * scale);
    }
    // Drawn as if shown, whatever the canvas's own visibility.
    const bool shown = canvas.visible();
    // The call names the base class to bypass overrides of setVisible further down; the previous
    // value is put back right after the drawing.
    canvas.DisplayObject::setVisible(true);
    data->draw(canvas, matrix, std::nullopt, "normal", std::nullopt, true);
    canvas.DisplayObject::setVisible(shown);

    if (m_grid)
        m_grid->setVisible(gridVisible);
    if (detached)
        canvas.platform::ui::FocusableComponent::setVisible(wasVisible);
    return data;
}

}  // namespace riaFramework::views
