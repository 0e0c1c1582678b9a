/*
 * Puts play, pause and stop pictures on a sound shape and turns clicks into playback and into
 * media events on that shape. The first refresh with an audio shape builds the controls from a
 * style declaration shared by the views, and a short timer repeats the layout until a button has a
 * size. A click runs playPause(), which loads the sound on first use and later toggles it, while
 * stopSound() serves the stop button, the end of the sound and stop(). m_playing decides which
 * picture is visible, and a non-null m_playPicture means that the full set of controls exists.
 */
#include "riaFramework/views/shapes/ShapeViewAudio.h"

#include "kernel/assets/AssetContent.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/content/IContentSound.h"
#include "kernel/contentModels/ContentModelLoader.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/events/CustomMediaEvent.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/TimerEvent.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/StyleManager.h"
#include "riaFramework/data/ShapeAudio.h"
#include "riaFramework/utils/FormattingUtils.h"

#include <cmath>

namespace riaFramework::views::shapes {

using kernel::events::CustomMediaEvent;
using platform::display::PointerEvent;
using platform::runtime::TimerEvent;

namespace {

// The shared name lives inside a function so that it is constructed on first use, even if another
// static initialiser asks for it early.
std::optional<std::string>& declarationName()
{
    static std::optional<std::string> name;
    return name;
}

// Gives null both when the style holds no class factory and when creating the picture throws a
// std::exception, so buildControls() has one failure to test for.
std::shared_ptr<platform::display::DisplayObject> pictureOf(
    const platform::ui::StyleDeclaration& declaration, const std::string& style)
{
    const auto factory = declaration.getStyle(style).classFactory();
    if (!factory)
        return nullptr;
    try {
        return factory->newInstance();
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

const std::optional<std::string>& ShapeViewAudio::styleDeclaration()
{
    return declarationName();
}

void ShapeViewAudio::setStyleDeclaration(std::optional<std::string> selector)
{
    declarationName() = std::move(selector);
}

ShapeViewAudio::ShapeViewAudio() = default;

ShapeViewAudio::~ShapeViewAudio()
{
    // The sound is shared and can outlive the view, so its callback into this object is removed
    // first.
    if (m_sound)
        m_sound->removeEventListener(CustomMediaEvent::MEDIA_ENDED, this, &ShapeViewAudio::onSoundEnded);
    if (m_positionTimer)
        m_positionTimer->stop();
    if (m_layoutTimer)
        m_layoutTimer->stop();
}

void ShapeViewAudio::setShape(std::shared_ptr<data::IShape> value)
{
    m_audioShape = std::dynamic_pointer_cast<data::ShapeAudio>(value);
    ShapeViewBasic::setShape(value);
    if (m_audioShape)
        m_audioShape->setStroke(utils::FormattingUtils::createStroke(0x000000, 0, 0));
    updatePropertiesFromShape(nullptr);
}

void ShapeViewAudio::updatePropertiesFromShape(const events::ShapeEvent* event)
{
    ShapeViewBasic::updatePropertiesFromShape(event);
    if (!m_audioShape)
        return;
    if (!m_player)
        buildControls();
    layout();
}

void ShapeViewAudio::layout()
{
    if (!m_playPicture || !m_audioShape)
        return;
    // While x is NaN the player keeps its place; y is written only together with x.
    if (!std::isnan(m_audioShape->x())) {
        m_player->setX(m_audioShape->x());
        m_player->setY(m_audioShape->y());
    }
    const double w = m_audioShape->width();
    const double h = m_audioShape->height();
    m_playPauseButton->setWidth(w / 2);
    m_playPauseButton->setHeight(h);
    m_stopButton->setWidth(w / 2);
    m_stopButton->setHeight(h);
    // In a box 200 wide each button gets 100, and the stop button starts at 102, which leaves a
    // gap of 2.
    m_stopButton->setX(m_playPauseButton->width() + 2);
    m_player->setWidth(w);
    m_player->setHeight(h);
}

void ShapeViewAudio::buildControls()
{
    // m_player is set before the style is looked up, and updatePropertiesFromShape() builds only
    // while it is null. The selector must therefore be set before the view gets its audio shape,
    // because a failed lookup is not repeated.
    m_player = std::make_shared<platform::display::Sprite>();
    m_playPauseButton = std::make_shared<platform::display::Sprite>();
    const auto& selector = styleDeclaration();
    auto declaration = selector ? platform::ui::StyleManager::instance().getStyleDeclaration(*selector) : nullptr;
    if (!declaration)
        return;
    m_playPicture = pictureOf(*declaration, "imgPlayButton");
    m_pausePicture = pictureOf(*declaration, "imgPauseButton");
    m_stopPicture = pictureOf(*declaration, "imgStopButton");
    if (!m_playPicture || !m_pausePicture || !m_stopPicture) {
        m_playPicture.reset();  // an incomplete set shows no controls
        return;
    }
    m_pausePicture->setVisible(false);
    m_playPauseButton->addChild(m_pausePicture);
    m_playPauseButton->addChild(m_playPicture);
    m_player->addChild(m_playPauseButton);
    m_stopButton = std::make_shared<platform::display::Sprite>();
    m_stopButton->addChild(m_stopPicture);
    m_player->addChild(m_stopButton);
    for (const auto& button : {m_playPauseButton, m_stopButton}) {
        button->setUseHandCursor(true);
        button->setMouseChildren(false);
    }
    m_playPauseButton->addEventListener(PointerEvent::CLICK, this, &ShapeViewAudio::onPlayPause);
    m_stopButton->addEventListener(PointerEvent::CLICK, this, &ShapeViewAudio::onStopClick);
    addChildAt(m_player, 0);
    m_layoutTimer = std::make_unique<platform::runtime::Timer>(LAYOUT_INTERVAL_MS, LAYOUT_TICKS);
    m_layoutTimer->addEventListener(TimerEvent::TICK, this, &ShapeViewAudio::onLayoutTick);
    m_layoutTimer->start();
}

void ShapeViewAudio::onLayoutTick(platform::core::Event&)
{
    updatePropertiesFromShape(nullptr);
    const auto sized = [](const platform::display::DisplayObject& button) {
        return button.width() != 0 || button.height() != 0;
    };
    // One button with a size is enough to end the timer early; otherwise it runs out after 5 ticks
    // of 100 ms, about half a second.
    if (m_layoutTimer && (sized(*m_playPauseButton) || sized(*m_stopButton)))
        m_layoutTimer->stop();
}

void ShapeViewAudio::showPictures()
{
    if (!m_playPicture)
        return;
    m_pausePicture->setVisible(m_playing);
    m_playPicture->setVisible(!m_playing);
}

void ShapeViewAudio::dispatchMedia(const std::string& type, bool withPlaying, double position)
{
    if (!m_audioShape)
        return;
    // Reports the state of the sound itself rather than m_playing; without withPlaying, as for
    // MEDIA_STOP, the event carries false.
    const bool playing = withPlaying && m_sound && m_sound->playing();
    m_audioShape->dispatchEvent(std::make_shared<CustomMediaEvent>(
        type, false, false, m_audioShape->logicalName(), playing, position));
}

void ShapeViewAudio::onPlayPause(platform::core::Event&)
{
    playPause(false);
}

// A click passes false; the callback of a finished model load passes true. The flag prevents an
// endless chain of loads: if the model is still a proxy on the second call, the call ends without
// effect.
void ShapeViewAudio::playPause(bool loadStarted)
{
    if (!m_audioShape)
        return;
    if (m_sound && m_sound->playing()) {
        m_sound->pause();
        m_playing = false;
        showPictures();
    } else if (m_sound) {
        m_sound->play();
        m_playing = true;
        showPictures();
    } else if (auto model = m_audioShape->model(); model && !model->proxy()) {
        if (!m_positionTimer) {
            m_positionTimer = std::make_unique<platform::runtime::Timer>(POSITION_INTERVAL_MS);
            m_positionTimer->addEventListener(TimerEvent::TICK, this, &ShapeViewAudio::onPositionTick);
        }
        auto sound = kernel::assets::AssetContent::streamAs<kernel::content::IContentSound>(
            kernel::assets::AssetManager::getInstance().loadAsset(m_audioShape->logicalName(), true));
        if (!sound)
            return;
        m_sound = sound;
        m_sound->addEventListener(CustomMediaEvent::MEDIA_ENDED, this, &ShapeViewAudio::onSoundEnded, false, 0, true);
        m_playing = true;
        showPictures();
        dispatchMedia(CustomMediaEvent::MEDIA_POSITION, true, m_sound->position());
    } else if (model && !loadStarted) {
        model->setContentItemId(m_audioShape->contentItemId());
        // The load can finish after the view is gone. The callback holds only a weak reference to
        // m_alive, which dies with the view, and tests it before it touches this object.
        std::weak_ptr<char> alive = m_alive;
        kernel::contentModels::ContentModelLoader::loadFullMediaModel(
            model->uid(), [this, alive](const platform::core::Variant&) {
                if (alive.lock())
                    playPause(true);
            });
        return;
    } else {
        return;
    }
    if (!m_sound)
        return;
    if (m_playing) {
        // On the first start listeners get MEDIA_POSITION before MEDIA_PLAY, and then a position
        // each second while the timer runs.
        dispatchMedia(CustomMediaEvent::MEDIA_PLAY, true);
        if (m_positionTimer)
            m_positionTimer->start();
    } else {
        dispatchMedia(CustomMediaEvent::MEDIA_PAUSE, true);
        if (m_positionTimer)
            m_positionTimer->stop();
    }
}

void ShapeViewAudio::onPositionTick(platform::core::Event&)
{
    if (m_sound)
        dispatchMedia(CustomMediaEvent::MEDIA_POSITION, true, m_sound->position());
}

void ShapeViewAudio::onStopClick(platform::core::Event&)
{
    stopSound(true);
}

void ShapeViewAudio::onSoundEnded(platform::core::Event&)
{
    stopSound(true);
}

void ShapeViewAudio::stop()
{
    stopSound(false);
}

void ShapeViewAudio::stopSound(bool announce)
{
    if (m_sound && m_sound->playing())
        m_sound->stop();
    // m_sound is kept, so the next click plays the same object without loading it again.
    if (m_sound)
        m_playing = false;
    showPictures();
    if (m_positionTimer)
        m_positionTimer->stop();
    if (announce)
        dispatchMedia(CustomMediaEvent::MEDIA_STOP, false);
}

}  // namespace riaFramework::views::shapes
