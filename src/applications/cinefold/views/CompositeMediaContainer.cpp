/*
 * Stacks sequence elements, single media, the canvas and themes under one mask, and lets the user
 * drag a focal point marker over the shown image or video. createChildren has to run before media
 * or elements are added, since it builds the holders they go into; resizeHandler then refits their
 * contents. Sequence elements are kept by logical name, and addMedia looks there first so that a
 * stream already in the sequence is not placed twice. For the marker, a press subscribes to the
 * stage, moves drag it, and the release stores and announces its position in percent.
 */
#include "applications/cinefold/views/CompositeMediaContainer.h"

#include "applications/cinefold/events/UpdateableFilterEvent.h"
#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "applications/cinefold/timeline/ICinefoldFactory.h"
#include "applications/cinefold/views/ICompositeMediaPlayerController.h"
#include "applications/cms/CMSApplication.h"
#include "foundation/utils/DrawUtils.h"
#include "foundation/utils/FullscreenManager.h"
#include "gui/controls/IMediaPlayer.h"
#include "gui/controls/MediaPlayerController.h"
#include "kernel/content/IContentVideo.h"
#include "kernel/content/IDimensionProvider.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "riaFramework/views/ArtCanvas.h"

#include <algorithm>

namespace applications::cinefold::views {

using platform::display::DisplayObject;
using platform::display::PointerEvent;
using platform::display::geom::Point;
using platform::display::geom::Rectangle;
using platform::ui::UIComponent;

namespace {
constexpr double FOCAL_THUMB_RADIUS = 12;
}

CompositeMediaContainer::CompositeMediaContainer() = default;

CompositeMediaContainer::~CompositeMediaContainer()
{
    // The stage and the awaited image may outlive this container, so their listeners on it have to
    // go now.
    stopFollowingPointer();
    stopWaitingForImage();
    if (m_listeningForDown)
        removeEventListener(PointerEvent::POINTER_DOWN, this, &CompositeMediaContainer::onMouseDown);
}

void CompositeMediaContainer::createChildren()
{
    SimpleCompositeMediaContainer::createChildren();
    m_maskedHolder = std::make_shared<UIComponent>();
    addChild(m_maskedHolder);
    auto mask = std::make_shared<platform::display::Shape>();
    // Drawn at 1 by 1 to begin with; resizeHandler gives it the container's size.
    mask->graphics().beginFill(0);
    mask->graphics().drawRect(0, 0, 1, 1);
    mask->graphics().endFill();
    m_mask = mask;
    addChild(m_mask);
    m_sequenceHolder = std::make_shared<UIComponent>();
    m_mediaHolder = std::make_shared<UIComponent>();
    m_canvasSequenceHolder = std::make_shared<UIComponent>();
    m_themesHolder = std::make_shared<UIComponent>();
    // The theme's colour filter goes on these two: its result is kept while what they show stays the same.
    m_sequenceHolder->setCacheAsBitmap(true);
    m_mediaHolder->setCacheAsBitmap(true);
    // The order sets the depth: the sequence at the bottom, then media, then the canvas, with
    // themes above them. The focal thumb is added to the same parent later and so lies on top.
    for (const auto& holder : {m_sequenceHolder, m_mediaHolder, m_canvasSequenceHolder, m_themesHolder})
        m_maskedHolder->addChild(holder);
    m_maskedHolder->setMask(m_mask);
}

void CompositeMediaContainer::clear()
{
    // The map is emptied even before createChildren has made the holder.
    m_displayObjectLnHashMap.clear();
    if (!m_sequenceHolder)
        return;
    for (int i = m_sequenceHolder->numChildren() - 1; i >= 0; --i)
        m_sequenceHolder->removeChildAt(i);
}

std::shared_ptr<DisplayObject> CompositeMediaContainer::displayOf(const kernel::content::IContentStreamPtr& stream) const
{
    // Null for a stream that is not a display object; callers skip those, though such a stream can
    // still be stored in the map.
    return std::dynamic_pointer_cast<DisplayObject>(stream);
}

void CompositeMediaContainer::fitSequence()
{
    for (const auto& [name, stream] : m_displayObjectLnHashMap)
        if (auto display = displayOf(stream))
            fit(*display);
}

void CompositeMediaContainer::resizeHandler(platform::core::Event& event)
{
    SimpleCompositeMediaContainer::resizeHandler(event);
    // A resize can arrive before createChildren has built the layers.
    if (!m_maskedHolder)
        return;
    if (m_image)
        fit(*m_image);
    m_mask->setWidth(width());
    m_mask->setHeight(height());
    fitSequence();
    fitCanvas();
    for (int i = m_themesHolder->numChildren() - 1; i >= 0; --i)
        if (auto child = m_themesHolder->getChildAt(i))
            fit(*child);
    // The point is stored in percent, so setting it again after the content has been refitted
    // returns the marker to the same spot of the picture.
    if (m_hasFocalThumb && m_focalPoint)
        setFocalPoint(*m_focalPoint);
}

std::shared_ptr<timeline::ICinefoldFactory> CompositeMediaContainer::controllerFactory() const
{
    // Prefers the factory of the player's controller, and falls back to m_factory when there is no
    // player, the controller is of another kind, or it has no factory.
    if (auto* player = mediaPlayer())
        if (auto* layered = dynamic_cast<ICompositeMediaPlayerController*>(player->controller().get()))
            if (auto found = layered->factory())
                return found;
    return m_factory;
}

void CompositeMediaContainer::applyControllerEffects()
{
    if (auto* player = mediaPlayer())
        if (auto* layered = dynamic_cast<ICompositeMediaPlayerController*>(player->controller().get()))
            layered->applyEffects();
}

void CompositeMediaContainer::fitCanvas()
{
    auto canvasDisplay = std::dynamic_pointer_cast<DisplayObject>(m_canvas);
    auto designFactory = controllerFactory();
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // sizes, which would spoil the scale below.
    if (!canvasDisplay || !designFactory || !(width() > 0) || !(height() > 0))
        return;
    const double canvasWidth = designFactory->canvasWidth();
    const double canvasHeight = designFactory->canvasHeight();
    if (!(canvasWidth > 0) || !(canvasHeight > 0))
        return;
    const auto fitted = foundation::utils::DrawUtils::getRectFitSize(canvasWidth, canvasHeight, width(), height());
    // The smaller ratio keeps the whole canvas visible: 1280x720 in a 640x480 container gives 0.5
    // and 0.67, so 0.5 is used and the canvas covers 640x360.
    const double scale = std::min(width() / canvasWidth, height() / canvasHeight);
    canvasDisplay->setScaleX(scale);
    canvasDisplay->setScaleY(scale);
    canvasDisplay->setX(fitted.x);
    canvasDisplay->setY(fitted.y);
    if (auto component = std::dynamic_pointer_cast<UIComponent>(canvasDisplay))
        component->validateNow();
    // Asked for last, when the canvas has its new scale and position.
    applyControllerEffects();
}

void CompositeMediaContainer::addCanvasItem(const std::shared_ptr<riaFramework::views::ArtCanvas>& canvas)
{
    m_canvas = canvas;
    if (auto canvasDisplay = std::dynamic_pointer_cast<DisplayObject>(canvas))
        m_canvasSequenceHolder->addChild(canvasDisplay);
    // Does nothing while the container has no size yet; resizeHandler calls it again later.
    fitCanvas();
}

void CompositeMediaContainer::hideCanvasLayers()
{
    if (m_canvas)
        m_canvas->hideAllLayers();
}

void CompositeMediaContainer::addMedia(const std::shared_ptr<DisplayObject>& object)
{
    // The holder is emptied before the null check, so passing null simply clears it.
    for (int i = m_mediaHolder->numChildren() - 1; i >= 0; --i)
        m_mediaHolder->removeChildAt(i);
    if (!object)
        return;
    auto* stream = dynamic_cast<kernel::content::IContentStream*>(object.get());
    if (stream) {
        // The sequence already holds a stream of this name, so its element is made visible there
        // and the media holder stays empty.
        if (auto found = displayOf(getSeqElement(stream->logicalName()))) {
            found->setVisible(true);
            return;
        }
    }
    object->setVisible(true);
    m_mediaHolder->addChild(object);
}

void CompositeMediaContainer::takeDownFromMediaHolder(const std::shared_ptr<DisplayObject>& display)
{
    // Checks the parent because the current video or image may sit in the sequence holder instead.
    // There it is hidden by hideSeqElement and keeps its place.
    if (display && display->parent() == m_mediaHolder.get())
        m_mediaHolder->removeChild(display);
}

void CompositeMediaContainer::hideSeqElement(const std::string& logicalName)
{
    if (auto element = displayOf(getSeqElement(logicalName)))
        element->setVisible(false);
}

void CompositeMediaContainer::removeVideo()
{
    if (video()) {
        hideSeqElement(video()->logicalName());
        takeDownFromMediaHolder(videoAsVideo());
    }
    SimpleCompositeMediaContainer::removeVideo();
}

void CompositeMediaContainer::removeImage()
{
    if (m_image) {
        hideSeqElement(m_image->logicalName());
        takeDownFromMediaHolder(m_image);
    }
    m_image.reset();
}

void CompositeMediaContainer::previewSound()
{
    SimpleCompositeMediaContainer::previewSound();
}

void CompositeMediaContainer::removePreview()
{
    SimpleCompositeMediaContainer::removePreview();
}

bool CompositeMediaContainer::hasMedia() const
{
    if (SimpleCompositeMediaContainer::hasMedia())
        return true;
    // A canvas counts when its list of current layers has a first entry that is not empty.
    if (m_canvas) {
        const auto layers = m_canvas->currentLayers();
        if (!layers.empty() && !layers.front().empty())
            return true;
    }
    const auto& smil = managers::SMILManagerRegistry::instance().smil();
    // A playing sequence counts as media even at a moment when nothing is shown.
    return smil && smil->isPlaying();
}

void CompositeMediaContainer::initSequence()
{
    // Clears away single previews before the sequence runs. The element map is left alone, so
    // elements added beforehand remain available and are fitted here.
    hideSoundPreview();
    removeVideo();
    removeImage();
    fitSequence();
    hideCanvasLayers();
}

void CompositeMediaContainer::endSequence()
{
    hideCanvasLayers();
    const auto& fullscreen = foundation::utils::FullscreenManager::instance();
    if (fullscreen && fullscreen->isInFullscreen())
        fullscreen->exitFullscreen();
}

kernel::content::IContentStreamPtr CompositeMediaContainer::getSeqElement(const std::string& logicalName) const
{
    auto found = m_displayObjectLnHashMap.find(logicalName);
    return found == m_displayObjectLnHashMap.end() ? nullptr : found->second;
}

void CompositeMediaContainer::addSeqElement(const kernel::content::IContentStreamPtr& stream)
{
    // The first stream of a name wins; a second one is ignored until removeElement or clear has
    // freed the name.
    if (!stream || m_displayObjectLnHashMap.count(stream->logicalName()))
        return;
    if (auto display = displayOf(stream))
        m_sequenceHolder->addChild(display);
    if (auto asVideo = std::dynamic_pointer_cast<kernel::content::IContentVideo>(stream))
        setCurrentVideo(asVideo);
    m_displayObjectLnHashMap[stream->logicalName()] = stream;
    fitSequence();
}

void CompositeMediaContainer::removeElement(const std::string& logicalName)
{
    // Looks for the name in the sequence, then in the image, then in the video. A hit in the
    // sequence also drops the current image and video.
    if (auto found = m_displayObjectLnHashMap.find(logicalName); found != m_displayObjectLnHashMap.end()) {
        if (auto display = displayOf(found->second); display && display->parent() == m_sequenceHolder.get())
            m_sequenceHolder->removeChild(display);
        m_displayObjectLnHashMap.erase(found);
        m_image.reset();
        setCurrentVideo(nullptr);
    } else if (m_image && m_image->logicalName() == logicalName) {
        takeDownFromMediaHolder(m_image);
        m_image.reset();
    } else if (video() && video()->logicalName() == logicalName) {
        takeDownFromMediaHolder(videoAsVideo());
        // No name matched, so a sound preview that is showing is closed, whatever name was passed.
        setCurrentVideo(nullptr);
    } else if (soundPreviewVisible()) {
        hideSoundPreview();
    }
    // Runs after each of the branches above, even when none of them found anything to remove.
    if (auto* player = mediaPlayer())
        if (const auto& playerController = player->controller())
            playerController->setMediaClipModel(nullptr);
}

std::shared_ptr<DisplayObject> CompositeMediaContainer::createFocalThumb()
{
    auto holder = std::make_shared<platform::display::Sprite>();
    auto marker = std::make_shared<platform::display::Shape>();
    auto& pen = marker->graphics();
    pen.lineStyle(2, 0xFFFFFF, 1);
    pen.beginFill(0x000000, 0.3);
    // A radius of 11 plus the outer half of the 2 wide line reaches 12 from the centre, so the
    // marker fills a 24 by 24 box from 0,0 and half its width is its centre.
    pen.drawCircle(FOCAL_THUMB_RADIUS, FOCAL_THUMB_RADIUS, FOCAL_THUMB_RADIUS - 1);
    pen.endFill();
    pen.beginFill(0xFFFFFF, 1);
    pen.drawCircle(FOCAL_THUMB_RADIUS, FOCAL_THUMB_RADIUS, 2);
    pen.endFill();
    holder->addChild(marker);
    return holder;
}

void CompositeMediaContainer::addFocalThumb()
{
    // Takes the old marker out first, so that there are never two in the holder.
    if (m_focalThumb)
        removeFocalThumb();
    m_focalThumb = createFocalThumb();
    if (m_focalThumb)
        m_maskedHolder->addChild(m_focalThumb);
    m_hasFocalThumb = true;
    // Subscribed once and kept when the thumb is removed; the destructor ends it. The move and
    // release handlers therefore check for a thumb themselves.
    if (!m_listeningForDown) {
        m_listeningForDown = true;
        addEventListener(PointerEvent::POINTER_DOWN, this, &CompositeMediaContainer::onMouseDown);
    }
}

void CompositeMediaContainer::removeFocalThumb()
{
    if (m_focalThumb && m_focalThumb->parent() == m_maskedHolder.get())
        m_maskedHolder->removeChild(m_focalThumb);
    m_focalThumb.reset();
    m_hasFocalThumb = false;
}

std::optional<Rectangle> CompositeMediaContainer::contentRect() const
{
    // The image goes before the video, measured in this container's coordinates. The result is
    // empty when neither is present, and the focal point code then leaves the marker where it is.
    if (m_image)
        return m_image->getRect(this);
    if (auto shown = videoAsVideo())
        return shown->getRect(this);
    return std::nullopt;
}

void CompositeMediaContainer::onMouseDown(platform::core::Event&)
{
    // A press whose release never arrived would otherwise leave its listeners in place next to the
    // new ones.
    stopFollowingPointer();
    DisplayObject* root = stage();
    if (!root)
        return;
    auto shared = root->shared_from_this();
    // Listening on the stage keeps the drag going when the pointer leaves this container.
    shared->addEventListener(PointerEvent::POINTER_MOVE, this, &CompositeMediaContainer::onMouseMove);
    shared->addEventListener(PointerEvent::POINTER_UP, this, &CompositeMediaContainer::onMouseUp);
    m_pointerRoot = shared;
}

void CompositeMediaContainer::stopFollowingPointer()
{
    if (auto root = m_pointerRoot.lock()) {
        root->removeEventListener(PointerEvent::POINTER_MOVE, this, &CompositeMediaContainer::onMouseMove);
        root->removeEventListener(PointerEvent::POINTER_UP, this, &CompositeMediaContainer::onMouseUp);
    }
    m_pointerRoot.reset();
}

void CompositeMediaContainer::onMouseMove(platform::core::Event& event)
{
    if (!m_focalThumb)
        return;
    const auto content = contentRect();
    auto* pointer = dynamic_cast<PointerEvent*>(&event);
    if (!content || !pointer)
        return;
    const Point local = globalToLocal(Point(pointer->stageX(), pointer->stageY()));
    // Positions outside the content are ignored, so the marker stays at its last place inside and
    // the focal point keeps within 0 to 100.
    if (local.x < content->x || local.y < content->y || local.x > content->x + content->width
        || local.y > content->y + content->height)
        return;
    // Half the size is taken off to put the marker's centre under the pointer. The marker's parent
    // is m_maskedHolder, yet it is placed in this container's coordinates, so that holder must not
    // be moved or scaled.
    m_focalThumb->setX(local.x - m_focalThumb->width() / 2);
    m_focalThumb->setY(local.y - m_focalThumb->height() / 2);
}

void CompositeMediaContainer::onMouseUp(platform::core::Event&)
{
    stopFollowingPointer();
    if (!m_focalThumb || !contentRect())
        return;
    // Read from the marker and not from the event, so a press without a move announces the point
    // where the marker already stands.
    const Point point = focalPoint();
    setFocalPoint(point);
    // Without a workspace the point is still stored, just not announced.
    if (auto workspace = applications::cms::CMSApplication::context()) {
        auto notice = std::make_shared<events::UpdateableFilterEvent>(events::UpdateableFilterEvent::FOCAL_POINT_CHANGED);
        notice->focalPoint = point;
        workspace->dispatchEvent(notice);
    }
}

Point CompositeMediaContainer::focalPoint() const
{
    const auto content = contentRect();
    // With nothing to measure against, the last stored point is returned, or 0,0 if there has been
    // none. This also avoids dividing by zero.
    if (!m_focalThumb || !content || !(content->width > 0) || !(content->height > 0))
        return m_focalPoint.value_or(Point(0, 0));
    // The marker's centre as a percentage of the content: at x 188 and 24 wide, over content at x
    // 100 and 400 wide, it gives (188 + 12 - 100) / 400 * 100 = 25.
    return Point((m_focalThumb->x() + m_focalThumb->width() / 2 - content->x) / content->width * 100,
        (m_focalThumb->y() + m_focalThumb->height() / 2 - content->y) / content->height * 100);
}

void CompositeMediaContainer::setFocalPoint(const Point& value)
{
    // Stored before the early returns, so that a later resize or the image's completion can still
    // place the marker.
    m_focalPoint = value;
    // Placing the marker needs the image's rectangle, so it waits for COMPLETE. Any earlier wait
    // is ended first, which leaves at most one image being listened to.
    if (m_image && !m_image->isInitialized()) {
        stopWaitingForImage();
        m_image->addEventListener(kernel::content::NewContentImage::COMPLETE, this, &CompositeMediaContainer::onImageComplete);
        m_awaitedImage = m_image;
        return;
    }
    if (!m_focalThumb)
        addFocalThumb();
    const auto content = contentRect();
    if (!content || !m_focalThumb)
        return;
    // The reverse of focalPoint: 25 percent of content at x 100 and 400 wide, with a 24 wide
    // marker, gives 100 + 100 - 12 = 188.
    m_focalThumb->setX(content->x + value.x * content->width / 100 - m_focalThumb->width() / 2);
    m_focalThumb->setY(content->y + value.y * content->height / 100 - m_focalThumb->height() / 2);
}

void CompositeMediaContainer::stopWaitingForImage()
{
    // Held weakly, so waiting does not keep an image alive that has since been replaced.
    if (auto awaited = m_awaitedImage.lock())
        awaited->removeEventListener(
            kernel::content::NewContentImage::COMPLETE, this, &CompositeMediaContainer::onImageComplete);
    m_awaitedImage.reset();
}

void CompositeMediaContainer::onImageComplete(platform::core::Event&)
{
    // Ended before the point is set again, because setFocalPoint may start a new wait if the
    // current image is a different one that is not ready.
    stopWaitingForImage();
    if (m_focalPoint)
        setFocalPoint(*m_focalPoint);
}

}  // namespace applications::cinefold::views
