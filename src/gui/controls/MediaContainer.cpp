#include "gui/controls/MediaContainer.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/DrawUtils.h"
#include "gui/controls/MediaPlayerContext.h"
#include "gui/controls/MediaPlayerEvent.h"
#include "gui/controls/PreloadingAnimatedSprite.h"
#include "gui/utils/Drawing.h"
#include "kernel/content/IContentVideo.h"
#include "kernel/events/CustomMediaEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/Group.h"
#include "platform/ui/HorizontalAlign.h"
#include "platform/ui/Label.h"
#include "platform/ui/VerticalAlign.h"
#include "platform/ui/VerticalLayout.h"

#include <cmath>

namespace gui::controls {

using platform::display::DisplayObject;

MediaContainer::MediaContainer()
{
    addEventListener(platform::ui::UIComponent::RESIZE, this, &MediaContainer::resizeHandler);
    clear();
}

MediaContainer::~MediaContainer()
{
    removeEventListener(platform::ui::UIComponent::RESIZE, this, &MediaContainer::resizeHandler);
    removeContextListeners();
}

void MediaContainer::createChildren()
{
    if (auto style = getStyle("soundPreview"); style.isSet())
        m_defaultSoundPreview = style.classFactory();
    if (auto style = getStyle("markerThickness"); style.isSet() && style.toNumber() != 0)
        m_markerThickness = style.toNumber();
    if (auto style = getStyle("markerColor"); style.isSet() && style.toColor() != 0)
        m_markerColor = style.toColor();
    if (auto style = getStyle("drawBackground"); style.isSet())
        m_drawBackground = style.toBoolean();

    auto mask = std::make_shared<platform::display::Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawRect(0, 0, 1, 1);
    mask->graphics().endFill();
    m_mask = mask;
    addChild(m_mask);

    if (auto style = getStyle("background"); style.isSet() && style.classFactory())
        if (auto picture = style.classFactory()->newInstance()) {
            auto holder = std::make_shared<platform::display::Sprite>();
            holder->addChild(picture);
            holder->setMask(m_mask);
            addChild(holder);
        }
    if (m_addCheckForNoMedia)
        createMessage();
    if (m_defaultSoundPreview)
        if (auto picture = m_defaultSoundPreview->newInstance()) {
            auto holder = std::make_shared<platform::display::Sprite>();
            holder->setMask(m_mask);
            m_soundHolder = holder;
            m_soundPicture = picture;
            m_soundPicture->setVisible(false);
            holder->addChild(picture);
            addChild(holder);
        }
    if (m_useMarker) {
        m_marker = std::make_shared<platform::ui::UIComponent>();
        m_marker->setVisible(false);
        addChild(m_marker);
    }
}

void MediaContainer::createMessage()
{
    m_message = std::make_shared<platform::ui::Group>();
    auto layout = std::make_shared<platform::ui::VerticalLayout>();
    layout->setHorizontalAlign(platform::ui::HorizontalAlign::CENTER);
    layout->setVerticalAlign(platform::ui::VerticalAlign::MIDDLE);
    m_message->setLayout(layout);
    auto label = std::make_shared<platform::ui::Label>();
    label->setText(foundation::kernel::captions::CaptionManager::getCaption("NoMediaSelected"));
    m_message->addElement(label);
    m_everHadMessage = true;
    addChild(m_message);
    m_message->setActualSize(width(), height());
}

void MediaContainer::setAddCheckForNoMedia(bool value)
{
    m_addCheckForNoMedia = value;
    if (!childrenAreCreated())
        return;
    if (!value && m_message) {
        removeChild(m_message);
        m_message.reset();
    } else if (value && !m_everHadMessage) {
        createMessage();
        checkForNoMedia();
    }
}

void MediaContainer::paintBackground(bool black)
{
    graphics().clear();
    if (black) {
        graphics().beginFill(0);
        graphics().drawRect(0, 0, width(), height());
        graphics().endFill();
    }
}

void MediaContainer::updateDisplayList(double w, double h)
{
    if (w == m_lastWidth && h == m_lastHeight)
        return;
    m_lastWidth = w;
    m_lastHeight = h;
    paintBackground(m_drawBackground || hasMedia());
    if (m_message)
        m_message->setActualSize(w, h);
    if (m_mask) {
        m_mask->setWidth(w);
        m_mask->setHeight(h);
    }
    if (m_soundPicture) {
        m_soundPicture->setWidth(w);
        m_soundPicture->setHeight(h);
    }
    if (auto video = videoAsVideo())
        resizeComponent(*video, m_video->orgWidth(), m_video->orgHeight());
    if (m_marker) {
        m_marker->setX(m_markerPosition * w);
        drawMarker();
    }
}

void MediaContainer::drawMarker()
{
    auto& surface = m_marker->graphics();
    surface.clear();
    surface.lineStyle(m_markerThickness, m_markerColor, 1);
    gui::utils::Drawing::drawDashedLine(surface, 0, 0, 0, m_lastHeight, 3, 2);
}

platform::display::geom::Rectangle MediaContainer::correctBounds() const
{
    const double w = width();
    const double h = height();
    if (w / h > m_aspectRatio) {
        const double areaWidth = h * m_aspectRatio;
        return {(w - areaWidth) / 2, 0, areaWidth, h};
    }
    const double areaHeight = w / m_aspectRatio;
    return {0, (h - areaHeight) / 2, w, areaHeight};
}

void MediaContainer::resizeComponent(DisplayObject& object, double w, double h, bool resize)
{
    const auto area = correctBounds();
    const auto fitted = foundation::utils::DrawUtils::getRectFitSize(w, h, area.width, area.height);
    if (resize) {
        object.setWidth(fitted.width);
        object.setHeight(fitted.height);
    }
    object.setX(area.x + fitted.x);
    object.setY(area.y + fitted.y);
}

std::shared_ptr<DisplayObject> MediaContainer::videoAsVideo() const
{
    return std::dynamic_pointer_cast<DisplayObject>(m_video);
}

bool MediaContainer::hasMedia() const
{
    return m_video || (m_soundPicture && m_soundPicture->visible()) || (m_context && m_context->usePreloader());
}

void MediaContainer::addMedia(const std::shared_ptr<DisplayObject>& object)
{
    addChild(object);
}

void MediaContainer::removeVideo()
{
    if (auto video = videoAsVideo(); video && video->parent() == this)
        removeChild(video);
    m_video.reset();
}

void MediaContainer::setVideo(std::shared_ptr<kernel::content::IContentVideo> video)
{
    if (m_soundPicture)
        m_soundPicture->setVisible(false);
    if (m_marker)
        m_marker->setVisible(false);
    if (video != m_video)
        removeVideo();
    m_video = std::move(video);
    if (auto display = videoAsVideo()) {
        resizeComponent(*display, m_video->orgWidth(), m_video->orgHeight());
        addMedia(display);
    }
    checkForNoMedia();
}

void MediaContainer::removePreview()
{
    if (m_soundPicture)
        m_soundPicture->setVisible(false);
    if (m_marker)
        m_marker->setVisible(false);
    removeVideo();
}

void MediaContainer::previewSound()
{
    removeVideo();
    if (m_soundPicture)
        m_soundPicture->setVisible(true);
    if (m_marker)
        m_marker->setVisible(true);
    checkForNoMedia();
}

void MediaContainer::checkForNoMedia()
{
    const bool media = hasMedia();
    if (m_message)
        m_message->setVisible(!media);
    if (!m_drawBackground)
        paintBackground(media);
}

void MediaContainer::setDefaultSoundPreview()
{
    if (m_defaultSoundPreview)
        placeSoundPicture(m_defaultSoundPreview->newInstance());
}

void MediaContainer::placeSoundPicture(const std::shared_ptr<DisplayObject>& picture)
{
    if (!m_soundHolder || !picture)
        return;
    if (m_soundPicture)
        m_soundHolder->removeChild(m_soundPicture);
    m_soundPicture = picture;
    m_soundHolder->addChildAt(picture, 0);
    picture->setWidth(width());
    picture->setHeight(height());
    previewSound();
}

void MediaContainer::resizeHandler(platform::core::Event&)
{
    invalidateSize();
}

void MediaContainer::onPositionChange(kernel::events::CustomMediaEvent& event)
{
    // A position without a duration leaves the marker where it is.
    if (event.duration == 0)
        return;
    m_markerPosition = event.position / event.duration;
    if (m_marker)
        m_marker->setX(m_markerPosition * width());
}

void MediaContainer::setContext(std::shared_ptr<IMediaPlayerContext> context)
{
    if (context == m_context)
        return;
    removeContextListeners();
    m_context = std::move(context);
    addContextListeners();
}

void MediaContainer::addContextListeners()
{
    if (!m_context)
        return;
    m_context->addEventListener(MediaPlayerEvent::VIDEO_CHANGED, this, &MediaContainer::onVideoChanged);
    m_context->addEventListener(MediaPlayerEvent::SOUND_CHANGED, this, &MediaContainer::onSoundChanged);
    m_context->addEventListener(MediaPlayerEvent::UPDATE_PRELOADER, this, &MediaContainer::onUpdatePreloader);
    m_context->addEventListener(MediaPlayerEvent::REMOVE_PREVIEW, this, &MediaContainer::onRemovePreview);
}

void MediaContainer::removeContextListeners()
{
    if (!m_context)
        return;
    m_context->removeEventListener(MediaPlayerEvent::VIDEO_CHANGED, this, &MediaContainer::onVideoChanged);
    m_context->removeEventListener(MediaPlayerEvent::SOUND_CHANGED, this, &MediaContainer::onSoundChanged);
    m_context->removeEventListener(MediaPlayerEvent::UPDATE_PRELOADER, this, &MediaContainer::onUpdatePreloader);
    m_context->removeEventListener(MediaPlayerEvent::REMOVE_PREVIEW, this, &MediaContainer::onRemovePreview);
}

void MediaContainer::onVideoChanged(platform::core::Event&)
{
    setVideo(m_context->video());
}

void MediaContainer::onSoundChanged(platform::core::Event&)
{
    if (!m_context->soundPreview())
        setDefaultSoundPreview();
    else
        placeSoundPicture(m_context->soundPreview());
}

std::shared_ptr<PreloadingAnimatedSprite> MediaContainer::createPreloadingAnimatedSprite()
{
    return std::make_shared<PreloadingAnimatedSprite>(24, 60, 0xFFFFFF, 6, 16, 6, 6);
}

void MediaContainer::onUpdatePreloader(platform::core::Event&)
{
    if (m_context->usePreloader()) {
        if (!m_spinner)
            m_spinner = createPreloadingAnimatedSprite();
        addChild(m_spinner);
        m_spinner->setX(width() / 2);
        m_spinner->setY(height() / 2);
    } else if (m_spinner && m_spinner->parent() == this) {
        removeChild(m_spinner);
    }
    checkForNoMedia();
}

void MediaContainer::onRemovePreview(platform::core::Event&)
{
    removePreview();
}

}  // namespace gui::controls
