/*
 * Connects a list of theme groups and a media player to a themes manager. A selection in the list
 * is turned into a preset and applied through a command, while the player's media container
 * supplies the display containers and the bounds that the manager works with. Setup has two parts
 * that may finish later than the constructor: filling the list waits for the import when the
 * manager has no themes yet, and the surface setup waits for the player's CREATED event when there
 * is no sequence holder yet. Choosing a theme turns the preloader on, and the manager's COMPLETE
 * event turns it off. Listeners added to the list, the model locator, the manager and the player
 * are taken off again on destruction.
 */
#include "applications/cinefold/controllers/ThemesControllerBase.h"

#include "applications/cinefold/commands/ChangeThemeCommand.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/data/ThemeGroup.h"
#include "applications/cinefold/views/ICompositeMediaContainer.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/controls/IMediaPlayer.h"
#include "gui/controls/MediaPlayer.h"
#include "gui/controls/MediaPlayerContext.h"
#include "gui/controls/MediaPlayerController.h"
#include "gui/controls/MediaPlayerEvent.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/integration/StructureImportEvent.h"
#include "platform/core/EventTypes.h"
#include "platform/core/ObservableList.h"
#include "platform/core/Text.h"
#include "platform/ui/IndexChangeEvent.h"
#include "platform/ui/List.h"
#include "platform/ui/UIComponent.h"

#include <cmath>

namespace applications::cinefold::controllers {

using ::gui::controls::MediaPlayerEvent;
using platform::core::Variant;

// A null themesManager selects the shared instance. The manager has to be set before the body
// runs, because setMediaPlayer may hand it containers and bounds straight away.
ThemesControllerBase::ThemesControllerBase(std::shared_ptr<platform::ui::List> themes,
    std::shared_ptr<::gui::controls::IMediaPlayer> mediaPlayer, bool followMarker, managers::ThemesManager* themesManager)
    : m_themesManager(themesManager ? themesManager : &managers::ThemesManager::getInstance()),
      m_themes(std::move(themes)),
      m_modelLocator(&data::ModelLocator::getInstance()),
      m_followMarker(followMarker)
{
    if (m_themes)
        m_themes->addEventListener(platform::ui::IndexChangeEvent::CHANGE, this, &ThemesControllerBase::onSelectionChange);
    setMediaPlayer(std::move(mediaPlayer));
    if (m_followMarker)
        m_modelLocator->addEventListener(
            data::ModelLocator::MARKER_POSITION_CHANGE, this, &ThemesControllerBase::onMarkerPositionChange);
    // Themes already present mean that the import has happened, so waiting for IMPORT_DONE could
    // leave the list empty. Otherwise m_waitingForImport records the extra listener for the
    // destructor.
    if (!m_themesManager->themes().empty()) {
        m_themesReady = true;
        fillList();
    } else {
        m_waitingForImport = true;
        m_themesManager->addEventListener(
            kernel::integration::StructureImportEvent::IMPORT_DONE, this, &ThemesControllerBase::onImportDone);
    }
    m_themesManager->addEventListener(
        platform::core::EventTypes::COMPLETE, this, &ThemesControllerBase::onThemeLoadingCompleteEvent);
}

// The conditions mirror those of the constructor, so a listener is removed where it was added. The
// import listener may already be gone, which m_waitingForImport tells.
ThemesControllerBase::~ThemesControllerBase()
{
    if (m_themes)
        m_themes->removeEventListener(platform::ui::IndexChangeEvent::CHANGE, this, &ThemesControllerBase::onSelectionChange);
    if (m_followMarker)
        m_modelLocator->removeEventListener(
            data::ModelLocator::MARKER_POSITION_CHANGE, this, &ThemesControllerBase::onMarkerPositionChange);
    if (m_waitingForImport)
        m_themesManager->removeEventListener(
            kernel::integration::StructureImportEvent::IMPORT_DONE, this, &ThemesControllerBase::onImportDone);
    m_themesManager->removeEventListener(
        platform::core::EventTypes::COMPLETE, this, &ThemesControllerBase::onThemeLoadingCompleteEvent);
    unwatchPlayer();
}

// Returns null without a player or a controller, so callers test the result before using it.
std::shared_ptr<::gui::controls::IMediaPlayerContext> ThemesControllerBase::playerContext() const
{
    if (!m_mediaPlayer || !m_mediaPlayer->controller())
        return nullptr;
    return m_mediaPlayer->controller()->context();
}

std::shared_ptr<views::ICompositeMediaContainer> ThemesControllerBase::mediaContainer() const
{
    return m_mediaPlayer ? std::dynamic_pointer_cast<views::ICompositeMediaContainer>(m_mediaPlayer->mediaContainer())
                         : nullptr;
}

// The sequence holder comes first and the media holder second. Without a media container the list
// is empty.
managers::ThemesManager::DisplayList ThemesControllerBase::filtersContainer() const
{
    auto container = mediaContainer();
    if (!container)
        return {};
    return {container->sequenceHolder(), container->mediaHolder()};
}

// Works on the objects recorded when listening began, not on what the player returns now, since
// its context or container may have changed meanwhile. The references are weak: an object that is
// already destroyed is skipped. After the resets a second call does nothing.
void ThemesControllerBase::unwatchPlayer()
{
    if (auto context = m_watchedContext.lock())
        context->removeEventListener(MediaPlayerEvent::MULTIPLE_LAYERS, this, &ThemesControllerBase::onMultipleLayers);
    if (auto container = m_watchedContainer.lock())
        container->removeEventListener(platform::ui::UIComponent::RESIZE, this, &ThemesControllerBase::onResize);
    if (auto view = m_awaitedPlayer.lock())
        view->removeEventListener(platform::ui::UIComponent::CREATED, this, &ThemesControllerBase::onPlayerCreated);
    m_watchedContext.reset();
    m_watchedContainer.reset();
    m_awaitedPlayer.reset();
}

// May be called again to swap players. The old player's listeners go first, because the recorded
// references are about to be overwritten; a null player then leaves the controller detached.
void ThemesControllerBase::setMediaPlayer(std::shared_ptr<::gui::controls::IMediaPlayer> player)
{
    unwatchPlayer();
    m_mediaPlayer = std::move(player);
    if (!m_mediaPlayer)
        return;
    // The player's controller and context exist from here on, as its surface does once it is created.
    if (auto* view = dynamic_cast<::gui::controls::MediaPlayer*>(m_mediaPlayer.get()))
        view->initializeController();
    if (auto context = playerContext()) {
        context->addEventListener(MediaPlayerEvent::MULTIPLE_LAYERS, this, &ThemesControllerBase::onMultipleLayers);
        m_watchedContext = context;
    }
    auto container = mediaContainer();
    // The sequence holder serves as the sign that the surface exists. Until then the containers
    // cannot be passed on, so the work is put off to onPlayerCreated.
    if (container && container->sequenceHolder()) {
        useMediaContainer();
    } else if (auto view = std::dynamic_pointer_cast<platform::ui::UIComponent>(m_mediaPlayer)) {
        view->addEventListener(platform::ui::UIComponent::CREATED, this, &ThemesControllerBase::onPlayerCreated);
        m_awaitedPlayer = view;
    }
}

void ThemesControllerBase::onPlayerCreated(platform::core::Event&)
{
    // One-shot: the listener is removed before the setup, so a repeated CREATED event does not add
    // the resize listener again.
    if (auto view = m_awaitedPlayer.lock())
        view->removeEventListener(platform::ui::UIComponent::CREATED, this, &ThemesControllerBase::onPlayerCreated);
    m_awaitedPlayer.reset();
    useMediaContainer();
}

// Needs a player, since m_mediaPlayer is dereferenced below. setMediaPlayer returns early on null,
// and replacing the player cancels a pending onPlayerCreated.
void ThemesControllerBase::useMediaContainer()
{
    m_themesManager->setFilterContainers(filtersContainer());
    if (auto container = mediaContainer())
        m_themesManager->setSwfContainer(container->themesHolder());
    // Comes before the log message, which reads the bounds back from the manager.
    updateThemeBounds();
    const auto& bounds = m_themesManager->containerBounds();
    foundation::utils::logging::CustomLogger::getInstanceNamed("applications.cinefold.controllers::ThemesControllerBase")
        .debug("Preparing themes in the following bounds " +
               (bounds ? "(x=" + platform::core::numberToString(bounds->x) + ", y=" +
                             platform::core::numberToString(bounds->y) + ", w=" +
                             platform::core::numberToString(bounds->width) + ", h=" +
                             platform::core::numberToString(bounds->height) + ")"
                       : std::string("null")));
    if (auto container = std::dynamic_pointer_cast<platform::ui::UIComponent>(m_mediaPlayer->mediaContainer())) {
        container->addEventListener(platform::ui::UIComponent::RESIZE, this, &ThemesControllerBase::onResize);
        m_watchedContainer = container;
    }
}

void ThemesControllerBase::updateThemeBounds()
{
    auto container = mediaContainer();
    if (!container)
        return;
    const auto r = container->correctBounds();
    m_themesManager->setContainerBounds(platform::display::geom::Rectangle(
        std::floor(r.x) - 1, std::floor(r.y) - 1, std::ceil(r.width) + 2, std::ceil(r.height) + 2));
}

void ThemesControllerBase::onResize(platform::core::Event& event)
{
    onMediaContainerResized(&event);
}

void ThemesControllerBase::onMediaContainerResized(platform::core::Event*)
{
    updateThemeBounds();
}

void ThemesControllerBase::onImportDone(platform::core::Event&)
{
    m_themesManager->removeEventListener(
        kernel::integration::StructureImportEvent::IMPORT_DONE, this, &ThemesControllerBase::onImportDone);
    m_waitingForImport = false;
    m_themesReady = true;
    fillList();
}

// Row 0 is the "no theme" entry, so the group at index i sits in row i + 1: the third group, index
// 2, is row 3. Does nothing without a list or before the themes are ready.
void ThemesControllerBase::fillList()
{
    if (!m_themes || !m_themesReady)
        return;
    std::vector<Variant> entries{Variant::object({{"label", NO_THEME_LABEL}, {"title", NO_THEME_TITLE}})};
    const auto& groups = m_themesManager->themes();
    for (const auto& group : groups)
        entries.push_back(Variant::native(group));
    m_themes->setDataProvider(std::make_shared<platform::core::ObservableList>(std::move(entries)));
    m_themes->setSelectedIndex(0);
    // Shows the group of the theme already in use. Row 0 stays selected when there is no current
    // theme, it has no parent, or its group is not among the themes.
    if (const auto& current = m_themesManager->currentTheme())
        if (auto group = current->parent())
            for (std::size_t i = 0; i < groups.size(); ++i)
                if (groups[i] == group)
                    m_themes->setSelectedIndex(static_cast<int>(i) + 1);
}

// Stops running asset loads and restarts the player on its current clip before the new theme is
// applied. The clip is read from the context before initPlayer cleans the controller.
void ThemesControllerBase::onSelectionChange(platform::core::Event&)
{
    kernel::assets::AssetManager::getInstance().stopLoading();
    auto context = playerContext();
    initPlayer(context ? context->model() : nullptr);
    // Stays null when there is no list or the selected item yields no ThemeGroup; useTheme then
    // takes the path without a preloader.
    data::ThemeDataPtr theme;
    if (m_themes)
        if (auto group = m_themes->selectedItem().asNative<data::ThemeGroup>())
            theme = m_themesManager->getNextPreset(group);
    useTheme(theme);
}

// Without a clip, player or controller nothing is touched. When no model is found under the clip's
// logical name, the player is still stopped and cleaned, but not initialised again.
void ThemesControllerBase::initPlayer(const kernel::content::MediaClipPtr& clip)
{
    if (!clip || !m_mediaPlayer || !m_mediaPlayer->controller())
        return;
    auto controller = m_mediaPlayer->controller();
    auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::AbstractMediaModel>(
        clip->logicalName());
    controller->stopPreview();
    controller->clean();
    if (model)
        controller->initPlayer(model, clip, false, false);
}

// A true value puts the current theme back; a false one, or an event of another type, removes it.
void ThemesControllerBase::onMultipleLayers(platform::core::Event& event)
{
    auto* notice = dynamic_cast<MediaPlayerEvent*>(&event);
    if (notice && notice->object.toBoolean())
        addTheme();
    else
        removeTheme();
}

void ThemesControllerBase::addTheme()
{
    // The manager gets the marker position before the theme is applied. This matters when
    // m_followMarker is false, as no marker listener keeps the position current then.
    updateThemePosition();
    if (const auto& current = m_themesManager->currentTheme())
        m_themesManager->applyTheme(current);
}

void ThemesControllerBase::removeTheme()
{
    m_themesManager->removeTheme();
}

void ThemesControllerBase::useTheme(const data::ThemeDataPtr& theme)
{
    // Comes before the command: if COMPLETE were raised during execute, turning the preloader on
    // afterwards would leave it on.
    updateLoading(theme);
    auto command = std::make_shared<commands::ChangeThemeCommand>(*m_themesManager, theme);
    command->initialize();
    command->execute();
}

void ThemesControllerBase::updateLoading(const data::ThemeDataPtr& theme)
{
    if (theme)
        showThemeLoading();
    else
        hideThemeLoading();
}

void ThemesControllerBase::showThemeLoading()
{
    if (m_mediaPlayer && m_mediaPlayer->controller())
        m_mediaPlayer->controller()->stopPreview();
    if (auto context = playerContext())
        context->setUsePreloader(true);
    // Refreshes the bounds, so the command that useTheme runs next finds the manager with the
    // container's present size.
    onMediaContainerResized();
}

void ThemesControllerBase::hideThemeLoading()
{
    if (auto context = playerContext())
        context->setUsePreloader(false);
}

void ThemesControllerBase::onThemeLoadingCompleteEvent(platform::core::Event& event)
{
    onThemeLoadingComplete(event);
}

void ThemesControllerBase::onThemeLoadingComplete(platform::core::Event&)
{
    hideThemeLoading();
}

void ThemesControllerBase::onMarkerPositionChange(platform::core::Event& event)
{
    updateThemePosition(&event);
}

void ThemesControllerBase::updateThemePosition(platform::core::Event*)
{
    m_themesManager->setCurrentPosition(m_modelLocator->markerPosition());
}

void ThemesControllerBase::reset()
{
    removeTheme();
    if (m_themes)
        m_themes->setSelectedIndex(0);
}

// An id of 0 or below counts as no theme.
bool ThemesControllerBase::hasTheme() const
{
    return m_themesManager->currentThemeId() > 0;
}

double ThemesControllerBase::themeId() const
{
    return m_themesManager->currentThemeId();
}

}  // namespace applications::cinefold::controllers
