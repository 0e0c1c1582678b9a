#include "projects/cinefoldMobile/controllers/AddwellThemesController.h"

#include "gui/controls/MediaPlayerConstants.h"
#include "gui/controls/MediaPlayerContext.h"
#include "gui/controls/MediaPlayerEvent.h"

namespace projects::cinefoldMobile::controllers {

using gui::controls::MediaPlayerEvent;

AddwellThemesController::AddwellThemesController(std::shared_ptr<platform::ui::List> themes,
    std::shared_ptr<gui::controls::IMediaPlayer> mediaPlayer, applications::cinefold::managers::ThemesManager* themesManager)
    : ThemesControllerBase(std::move(themes), std::move(mediaPlayer), false, themesManager)
{
    if (auto context = playerContext()) {
        context->addEventListener(MediaPlayerEvent::PLAY_STATE_CHANGED, this, &AddwellThemesController::onPlayStateChanged);
        m_stateContext = context;
    }
}

AddwellThemesController::~AddwellThemesController()
{
    if (auto context = m_stateContext.lock())
        context->removeEventListener(MediaPlayerEvent::PLAY_STATE_CHANGED, this, &AddwellThemesController::onPlayStateChanged);
}

bool AddwellThemesController::playing() const
{
    auto context = playerContext();
    return context && context->playState() == gui::controls::MediaPlayerConstants::STATE_PLAY;
}

void AddwellThemesController::onPlayStateChanged(platform::core::Event&)
{
    if (playing())
        themesManager().playMusic();
    else
        themesManager().pauseMusic();
}

void AddwellThemesController::removeTheme()
{
    themesManager().cleanMusic();
    ThemesControllerBase::removeTheme();
}

void AddwellThemesController::useTheme(const applications::cinefold::data::ThemeDataPtr& theme)
{
    if (!theme)
        themesManager().cleanMusic();
    ThemesControllerBase::useTheme(theme);
}

void AddwellThemesController::showThemeLoading()
{
    if (auto context = playerContext())
        context->setUsePreloader(true);
    onMediaContainerResized();
}

void AddwellThemesController::onThemeLoadingComplete(platform::core::Event& event)
{
    if (playing())
        themesManager().playMusic();
    ThemesControllerBase::onThemeLoadingComplete(event);
}

}  // namespace projects::cinefoldMobile::controllers
