/*
 * Draws a slide background as stacked layers: a colour fill, a picture, a border and a mask that
 * clips the whole view. Setting a shape leads through draw() to showPicture(), which takes a
 * sprite handed over by the shape or loads one; addSprite() then finds the movie clip inside it
 * and selects the frame for the shape's label. Zooming scales and moves only the picture layer.
 * Where bitmap replacement is on, m_image may be swapped for a bitmap, so code that changes the
 * picture calls switchFromBitmap() first and, where the result is to be cached, switchToBitmap()
 * afterwards.
 */
#include "riaFramework/views/shapes/ShapeViewBackground.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/media/MovieClip.h"
#include "platform/ui/CursorManager.h"
#include "platform/vector/SolidStroke.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/events/CanvasEvent.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/utils/BitmapReplacement.h"
#include "riaFramework/utils/MatrixHelper.h"
#include "riaFramework/utils/ShapeAssetLoader.h"
#include "riaFramework/views/IArtCanvas.h"

#include <algorithm>
#include <cmath>

namespace riaFramework::views::shapes {

using platform::display::Sprite;
using platform::media::MovieClip;
using ShapeEvent = events::ShapeEvent;

namespace {

const std::string WIDE = "wide";
const std::string NORMAL = "normal";

// The height of the centred band of a wide slide.
double bandHeight(double width)
{
    // A width of 960 gives 540, so on a slide 720 high the centred band leaves 90 above and 90
    // below.
    return 9 * width / 16;
}

}  // namespace

ShapeViewBackground::ShapeViewBackground()
    : m_color(std::make_shared<Sprite>())
    , m_image(std::make_shared<Sprite>())
    , m_border(std::make_shared<ShapeViewBasic>())
    , m_borderModel(std::make_shared<data::ShapeRectangle>())
    , m_mask(std::make_shared<Sprite>())
{
    setMouseChildren(false);
    m_image->setCacheAsBitmap(true);
    addChild(m_color);
    addChild(m_image);
    // The border is a view of its own with a private rectangle model, so its box can differ from
    // the slide's shape, as it does for a wide slide.
    m_borderModel->setGraphicsTargets({m_border});
    m_border->setShape(m_borderModel);
    addChild(m_border);
    m_mask->setName("mask");
    m_mask->graphics().beginFill(0xFFFFFF);
    // The mask is drawn as a unit square so that its scale factors are directly its width and
    // height; updatePropertiesFromShape() relies on this.
    m_mask->graphics().drawRect(0, 0, 1, 1);
    m_mask->graphics().endFill();
    addChild(m_mask);
    setMask(m_mask);
    if (USE_BITMAP_REPLACEMENT)
        m_bitmapReplacement = &utils::BitmapReplacement::instance();
}

ShapeViewBackground::~ShapeViewBackground()
{
    // The shape and the loader are shared and can outlive the view, so their callbacks into this
    // object must be removed here.
    if (m_shape)
        m_shape->removeEventListener(ShapeEvent::SHAPE_MOOD_CHANGED, this, &ShapeViewBackground::onMoodChanged);
    if (m_assetLoader)
        m_assetLoader->removeEventListener(
            utils::ShapeAssetLoader::COMPLETE, this, &ShapeViewBackground::onLoaderComplete);
}

void ShapeViewBackground::setShape(std::shared_ptr<data::IShape> value)
{
    if (m_shape)
        m_shape->removeEventListener(ShapeEvent::SHAPE_MOOD_CHANGED, this, &ShapeViewBackground::onMoodChanged);
    m_shape = std::dynamic_pointer_cast<data::ShapeBackground>(value);
    ShapeViewBasic::setShape(std::move(value));
    if (!m_shape)
        return;
    draw();
    m_shape->addEventListener(ShapeEvent::SHAPE_MOOD_CHANGED, this, &ShapeViewBackground::onMoodChanged);
    // draw() has already requested this picture, so the call normally returns at the name check in
    // showPicture().
    if (!m_shape->logicalName().empty())
        showPicture(m_shape->logicalName());
}

void ShapeViewBackground::draw()
{
    if (!m_shape)
        return;
    if (m_shape->logicalName().empty())
        removePicture();
    else
        showPicture(m_shape->logicalName());
    announceFillImageChanged();
    auto& graphics = m_color->graphics();
    graphics.clear();
    if (const auto& fill = m_shape->fill()) {
        const double x = data::ShapeBasic::orZero(m_shape->x());
        const double y = data::ShapeBasic::orZero(m_shape->y());
        const double w = data::ShapeBasic::orZero(m_shape->width());
        const double h = data::ShapeBasic::orZero(m_shape->height());
        const Rectangle area(x, y, w, h);
        fill->begin(graphics, area, platform::display::geom::Matrix());
        graphics.drawRect(x, y, w, h);
        graphics.endFill();
    }
    updatePropertiesFromShape();
}

void ShapeViewBackground::announceFillImageChanged()
{
    auto event = std::make_shared<events::CanvasEvent>(events::CanvasEvent::BACKGROUND_FILL_IMAGE_CHANGED);
    // The event carries a null view when no shared pointer owns this object or when it is being
    // destroyed.
    event->shapeView = std::dynamic_pointer_cast<IShapeView>(weak_from_this().lock());
    dispatchEvent(event);
}

void ShapeViewBackground::showPicture(const std::string& logicalName)
{
    const std::string& frameLabel = m_shape->frameLabel();
    // An empty frame label matches whatever is shown, so then the picture name alone decides.
    // Because both names are stored before the load begins, repeated calls during a pending load
    // do not start another.
    if (logicalName == m_backgroundLogicalName && (frameLabel.empty() || frameLabel == m_backgroundFrameLabel))
        return;
    removePicture();
    m_backgroundLogicalName = logicalName;
    m_backgroundFrameLabel = frameLabel;
    if (auto handed = std::dynamic_pointer_cast<Sprite>(m_shape->tempContent())) {
        addSprite(handed);
        announceFillImageChanged();
        return;
    }
    if (!m_assetLoader)
        m_assetLoader = std::make_shared<utils::ShapeAssetLoader>();
    m_assetLoader->setView(std::dynamic_pointer_cast<IShapeView>(weak_from_this().lock()));
    m_assetLoader->addEventListener(utils::ShapeAssetLoader::COMPLETE, this, &ShapeViewBackground::onLoaderComplete);
    m_assetLoader->load();
}

void ShapeViewBackground::onLoaderComplete(platform::core::Event&)
{
    // showPicture() adds this listener for each load, so it is taken off after each completion.
    // Without content no sprite is added, but the change is still announced.
    m_assetLoader->removeEventListener(utils::ShapeAssetLoader::COMPLETE, this, &ShapeViewBackground::onLoaderComplete);
    if (m_assetLoader->content())
        addSprite(m_assetLoader->content());
    announceFillImageChanged();
}

void ShapeViewBackground::addSprite(const std::shared_ptr<Sprite>& sprite)
{
    if (m_image->numChildren() == 0)
        m_image->addChild(sprite);
    if (UPDATE_CONTENT_FROM_SHAPE && m_shape) {
        m_image->setWidth(data::ShapeBasic::orZero(m_shape->width()));
        m_image->setHeight(data::ShapeBasic::orZero(m_shape->height()));
    }
    // Only a movie clip that is the sprite's first child can have modes; for other content
    // m_backgroundMovie is null and both changeMode() overloads do nothing.
    m_backgroundMovie = sprite->numChildren() > 0 ? std::dynamic_pointer_cast<MovieClip>(sprite->getChildAt(0)) : nullptr;
    // The mode list must be refreshed before a mode is chosen, since changeMode() with a label
    // searches it.
    getModes();
    if (!m_shape || ShapeViewCharacter::opensAtFirstFrame(m_shape->frameLabel()))
        changeMode(0);
    else
        changeMode(m_shape->frameLabel());
}

void ShapeViewBackground::removePicture()
{
    if (m_image->numChildren() == 0)
        return;
    // The live picture has to be back in place before its child is removed. Clearing the stored
    // names afterwards lets showPicture() accept the same picture again instead of returning
    // early.
    switchFromBitmap();
    m_image->removeChildAt(0);
    m_backgroundLogicalName.clear();
    m_backgroundFrameLabel.clear();
    m_backgroundMovie.reset();
    m_currentModeIndex = 0;
    if (m_assetLoader)
        m_assetLoader->setContent(nullptr);
}

std::vector<ShapeViewBackground::ModeRecord> ShapeViewBackground::getModes()
{
    m_availableModes = ShapeViewCharacter::moodRecords(
        m_backgroundMovie ? ShapeViewCharacter::moodNames(*m_backgroundMovie) : std::vector<std::string>{});
    return *m_availableModes;
}

void ShapeViewBackground::changeMode(const std::string& mode)
{
    if (!m_backgroundMovie)
        return;
    switchFromBitmap();
    if (m_availableModes) {
        auto& modes = *m_availableModes;
        auto it = std::find_if(modes.begin(), modes.end(), [&](const ModeRecord& record) { return record.data == mode; });
        if (it != modes.end()) {
            m_currentModeIndex = static_cast<int>(it - modes.begin());
            m_backgroundMovie->gotoAndStop(mode);
        }
    }
    // The label is stored here before it is written to the shape. If that write raises a mood
    // change, onMoodChanged() finds both labels equal and does not call back into this method.
    m_backgroundFrameLabel = mode;
    if (m_shape && m_shape->frameLabel() != mode)
        m_shape->setFrameLabel(mode);
    switchToBitmap();
}

void ShapeViewBackground::changeMode(int mode)
{
    if (!m_backgroundMovie)
        return;
    switchFromBitmap();
    m_currentModeIndex = ShapeViewCharacter::moodIndex(mode, m_backgroundMovie->totalFrames());
    // Movie frames count from 1, so index 0 also shows frame 1. Unlike the overload that takes a
    // label, this one leaves the shape's frame label unchanged.
    m_backgroundMovie->gotoAndStop(std::max(1, m_currentModeIndex));
    switchToBitmap();
}

void ShapeViewBackground::onMoodChanged(platform::core::Event&)
{
    if (m_backgroundMovie && m_shape && m_shape->frameLabel() != m_backgroundFrameLabel)
        changeMode(m_shape->frameLabel());
}

// Looks the index up again from the shape's label and stores it, falling back to 0 when the label
// is not in the list. currentMode() and nextMode() read the stored index without this refresh.
int ShapeViewBackground::currentModeIndex()
{
    m_currentModeIndex = 0;
    if (m_availableModes && m_shape) {
        const auto& modes = *m_availableModes;
        auto it = std::find_if(
            modes.begin(), modes.end(), [&](const ModeRecord& record) { return record.data == m_shape->frameLabel(); });
        if (it != modes.end())
            m_currentModeIndex = static_cast<int>(it - modes.begin());
    }
    return m_currentModeIndex;
}

std::optional<ShapeViewBackground::ModeRecord> ShapeViewBackground::currentMode() const
{
    // changeMode() with a number derives the index from the movie's frame count, not from the list
    // size, so the index can lie beyond the list.
    if (!m_availableModes || m_currentModeIndex >= static_cast<int>(m_availableModes->size()))
        return std::nullopt;
    return (*m_availableModes)[static_cast<std::size_t>(m_currentModeIndex)];
}

std::optional<ShapeViewBackground::ModeRecord> ShapeViewBackground::nextMode() const
{
    if (!m_availableModes || m_availableModes->empty())
        return std::nullopt;
    // Wraps round at the end: with three modes and index 2, 3 % 3 gives the first mode again.
    const std::size_t next = static_cast<std::size_t>(m_currentModeIndex + 1) % m_availableModes->size();
    return (*m_availableModes)[next];
}

std::shared_ptr<platform::display::DisplayObjectContainer> ShapeViewBackground::backgroundMask() const
{
    return m_mask;
}

// Normally gives the shape's own ratio. If the parent is a canvas whose background is a different
// view at the same y but with another ratio, that background's ratio wins, so both views frame the
// same area.
std::string ShapeViewBackground::effectiveAspectRatio() const
{
    if (!m_shape)
        return NORMAL;
    const std::string& own = m_shape->aspectRatio();
    auto* canvas = dynamic_cast<IArtCanvas*>(parent());
    if (!canvas)
        return own;
    auto background = canvas->backgroundShapeView();
    if (!background || background.get() == this)
        return own;
    auto* backgroundView = dynamic_cast<IShapeView*>(background.get());
    auto other = backgroundView ? std::dynamic_pointer_cast<data::ShapeBackground>(backgroundView->shape()) : nullptr;
    if (other && other->aspectRatio() != own && data::ShapeBasic::orZero(other->y()) == data::ShapeBasic::orZero(m_shape->y()))
        return other->aspectRatio();
    return own;
}

void ShapeViewBackground::updatePropertiesFromShape(const events::ShapeEvent*)
{
    if (!m_shape)
        return;
    const double x = data::ShapeBasic::orZero(m_shape->x());
    const double y = data::ShapeBasic::orZero(m_shape->y());
    const double w = data::ShapeBasic::orZero(m_shape->width());
    const double h = data::ShapeBasic::orZero(m_shape->height());
    if ((x != 0 || y != 0) && !m_shape->hotSpot()) {
        m_image->setX(x);
        m_image->setY(y);
    }
    if (const auto& stroke = m_shape->stroke()) {
        // A stroke is centred on its path, so the border is inset by half its weight to stay
        // inside the mask. For a 960 by 720 slide at 0, 0 with weight 5.5, s is 5: a normal border
        // starts at 2.5, 2.5 and measures 955 by 715. A wide one starts at y 92.5 and is 535 high.
        const double s = std::floor(stroke->weight());
        const std::string ratio = effectiveAspectRatio();
        if (ratio == NORMAL) {
            m_borderModel->setX(x + s / 2);
            m_borderModel->setY(y + s / 2);
            m_borderModel->setWidth(w - s);
            m_borderModel->setHeight(h - s);
        } else if (ratio == WIDE) {
            m_borderModel->setX(x + s / 2);
            m_borderModel->setY(y + (h - bandHeight(w)) / 2 + s / 2);
            m_borderModel->setWidth(w - s);
            m_borderModel->setHeight(bandHeight(w) - s);
        }
        // Undoes the inset, so the mask covers the border's outer edge: in the wide example it
        // starts at y 90 and is 540 high. With any other ratio the border model keeps its last box
        // and the mask follows that.
        m_mask->setX(data::ShapeBasic::orZero(m_borderModel->x()) - s / 2);
        m_mask->setY(data::ShapeBasic::orZero(m_borderModel->y()) - s / 2);
        m_mask->setScaleX(data::ShapeBasic::orZero(m_borderModel->width()) + s);
        m_mask->setScaleY(data::ShapeBasic::orZero(m_borderModel->height()) + s);
        m_borderModel->setInvalidated(false);
        m_borderModel->setInvalidated(true);
        m_borderModel->setDecorators(m_shape->decorators());
        // This changes the stroke object that the shape itself hands out, not a private copy for
        // the border.
        if (auto solid = std::dynamic_pointer_cast<platform::vector::SolidStroke>(stroke))
            solid->setJoints(platform::display::LineStyle::JOINT_MITER);
        m_borderModel->setStroke(stroke);
        auto event = std::make_shared<ShapeEvent>(ShapeEvent::SHAPE_UPDATED);
        event->shape = m_borderModel;
        m_borderModel->dispatchEvent(event);
    }
    platform::ui::CursorManager::instance().removeAllCursors();
}

ShapeViewBackground::Rectangle ShapeViewBackground::zoomBackground(const std::optional<Rectangle>& area, bool relative)
{
    switchFromBitmap();
    if (!area) {
        m_image->setScaleX(1);
        m_image->setScaleY(1);
        m_image->setX(0);
        m_image->setY(0);
        return Rectangle();
    }
    Rectangle a = *area;
    if (relative) {
        // Turns view coordinates into picture coordinates by undoing the present shift and scale.
        // With the picture at x -100 and scale 2, a left edge of 50 becomes (50 + 100) / 2 = 75,
        // and a width of 200 becomes 100.
        const double sx = m_image->scaleX();
        const double sy = m_image->scaleY();
        a = Rectangle((a.x - m_image->x()) / sx, (a.y - m_image->y()) / sy, a.width / sx, a.height / sy);
    }
    const double w = m_shape ? data::ShapeBasic::orZero(m_shape->width()) : 0;
    const double h = m_shape ? data::ShapeBasic::orZero(m_shape->height()) : 0;
    const bool wide = m_shape && m_shape->aspectRatio() == WIDE;
    const double loss = wide ? h - bandHeight(w) : 0;
    // The smaller ratio keeps the whole area visible. On a wide 960 by 720 slide at y 0, loss is
    // 180, so an area of 480 by 270 at 100, 50 gives zoom 2. The picture then moves to x -200 and
    // y -100 + 90 = -10, where 90 is the top of the band.
    const double zoom = std::min(w / a.width, (h - loss) / a.height);
    const double offset = wide && data::ShapeBasic::orZero(m_shape->y()) >= 0 ? (h - bandHeight(w)) / 2 : 0;
    m_image->setScaleX(zoom);
    m_image->setScaleY(zoom);
    m_image->setX(-a.x * zoom);
    m_image->setY(-a.y * zoom + offset);
    switchToBitmap();
    return a;
}

// Converts the size to picture units and compares the original resolution with it. At scale 2, 960
// by 540 becomes 480 by 270; an original of 1920 by 1080 gives 4, which passes a limit of 5 but
// not one of 4.
bool ShapeViewBackground::checkMaxZoom(double width, double height, double maxZoom) const
{
    if (!m_shape)
        return false;
    const double w = width / m_image->scaleX();
    const double h = height / m_image->scaleY();
    const double zoom = std::min(m_shape->originalWidth() / w, m_shape->originalHeight() / h);
    return zoom < maxZoom;
}

// Does nothing while bitmap replacement is off, as do switchFromBitmap() and isBitmapUsed(), so
// callers need not test for it. The bitmap is kept under m_image, which is why the three methods
// pass the same object.
void ShapeViewBackground::switchToBitmap()
{
    if (!m_bitmapReplacement)
        return;
    m_bitmapReplacement->replaceToBitmapRectangle(m_image, *this, utils::MatrixHelper::getFullBounds(*this));
}

void ShapeViewBackground::switchFromBitmap()
{
    if (m_bitmapReplacement)
        m_bitmapReplacement->replaceFromBitmap(m_image);
}

bool ShapeViewBackground::isBitmapUsed() const
{
    return m_bitmapReplacement && m_bitmapReplacement->getBitmap(m_image) != nullptr;
}

}  // namespace riaFramework::views::shapes
