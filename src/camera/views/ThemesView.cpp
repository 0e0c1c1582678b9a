/*
 * Builds the themes screen and carries its result into the current share. The constructor hooks
 * show and hide; the children form a column of player, theme list and a row of buttons, and the
 * themes controller is given both the list and the player. Next takes the picture from the player
 * and the theme's id from that controller, writes them to the share and the application context,
 * and only then changes the view. Close marks the share inactive and hands it to the clearing
 * command. Both ways out end in cleanup, and hiding the screen pauses the music.
 */
#include "camera/views/ThemesView.h"

#include "applications/cinefold/managers/ThemesManager.h"
#include "applications/cinefold/views/CompositeMediaContainer.h"
#include "applications/cinefold/views/SimpleCompositeMediaPlayerController.h"
#include "projects/cinefoldMobile/utils/LumacutCameraConstants.h"
#include "camera/models/ICMSContext.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/ComponentCache.h"
#include "platform/display/BitmapData.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/Group.h"
#include "platform/ui/HorizontalAlign.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/IndexChangeEvent.h"
#include "platform/ui/List.h"
#include "platform/ui/ScrollPolicy.h"
#include "platform/ui/Spacer.h"
#include "platform/ui/VerticalAlign.h"
#include "platform/ui/VerticalLayout.h"
#include "projects/cinefoldMobile/components/Dots.h"
#include "projects/cinefoldMobile/components/WizardButton.h"
#include "projects/cinefoldMobile/controllers/AddwellThemesController.h"
#include "projects/cinefoldMobile/utils/Commands.h"
#include "projects/cinefoldMobile/utils/LumacutCameraSettings.h"
#include "projects/cinefoldMobile/views/MobileMediaPlayer.h"
#include "projects/cinefoldMobile/views/ThemeItemRenderer.h"

namespace camera::views {

using projects::cinefoldMobile::utils::LumacutCameraConstants;

using platform::ui::UIComponent;
using projects::cinefoldMobile::components::WizardButton;
using projects::cinefoldMobile::utils::Commands;
using projects::cinefoldMobile::views::MobileMediaPlayer;

namespace {

constexpr double SIDE_PADDING = 25;
constexpr double BOTTOM_PADDING = 10;
// The column's layout gap is zero, so a spacer of this height parts the player from the list; the
// buttons row gets its distance from its own top padding.
constexpr double LIST_GAP = 5;
constexpr double BUTTONS_TOP_PADDING = 10;

// Gives the play/pause image controller, or null when the player's controller is of another kind;
// onNext then skips hiding and restoring the overlay.
applications::cinefold::views::IPlayPauseImageControllerPtr overlayOf(const MobileMediaPlayer& player)
{
    auto* layered = dynamic_cast<applications::cinefold::views::SimpleCompositeMediaPlayerController*>(player.controller().get());
    return layered ? layered->playPauseImageController() : nullptr;
}

}  // namespace

ThemesView::ThemesView()
{
    // Hooked here rather than in createChildren, so a SHOW that comes before the children exist is
    // still heard; onShow therefore checks m_themes. The destructor removes the same pairs.
    addEventListener(UIComponent::SHOW, this, &ThemesView::onShowEvent);
    addEventListener(UIComponent::HIDE, this, &ThemesView::onHideEvent);
}

ThemesView::~ThemesView()
{
    removeEventListener(UIComponent::SHOW, this, &ThemesView::onShowEvent);
    removeEventListener(UIComponent::HIDE, this, &ThemesView::onHideEvent);
    // Both buttons are made in createChildren, so they are still null if the view goes before its
    // children were built.
    if (m_close)
        m_close->removeEventListener(platform::ui::Button::CLICK, this, &ThemesView::onClose);
    if (m_next)
        m_next->removeEventListener(platform::ui::Button::CLICK, this, &ThemesView::onNext);
    watchMediaPlayerContainer(nullptr);
}

std::shared_ptr<MobileMediaPlayer> ThemesView::player() const
{
    // Null when no media player is set or when it is of another class; onNext does nothing in that
    // case.
    return std::dynamic_pointer_cast<MobileMediaPlayer>(mediaPlayer());
}

void ThemesView::createChildren()
{
    PreviewViewBase::createChildren();
    auto layout = std::make_shared<platform::ui::VerticalLayout>();
    layout->setHorizontalAlign(platform::ui::HorizontalAlign::CENTER);
    layout->setGap(0);
    layout->setPaddingLeft(SIDE_PADDING);
    layout->setPaddingRight(SIDE_PADDING);
    layout->setPaddingBottom(BOTTOM_PADDING);
    setLayout(layout);

    // The player, kept at the application's aspect ratio inside a row that takes the free room.
    m_playerGroup = std::make_shared<platform::ui::Group>();
    auto rowLayout = std::make_shared<platform::ui::HorizontalLayout>();
    rowLayout->setHorizontalAlign(platform::ui::HorizontalAlign::CENTER);
    m_playerGroup->setLayout(rowLayout);
    m_playerGroup->setPercentWidth(100);
    m_playerGroup->setPercentHeight(100);
    auto player = std::make_shared<MobileMediaPlayer>();
    // Has to precede the next line, which reaches through controller().
    player->initializeController();
    player->controller()->setIgnoreOutPoint(true);
    setMediaPlayer(player);
    m_playerGroup->addElement(player);
    watchMediaPlayerContainer(m_playerGroup);
    addElement(m_playerGroup);

    auto spacer = std::make_shared<platform::ui::Spacer>();
    spacer->setHeight(LIST_GAP);
    addElement(spacer);

    m_themes = std::make_shared<platform::ui::List>();
    m_themes->setLayout(std::make_shared<platform::ui::HorizontalLayout>());
    m_themes->setVerticalScrollPolicy(platform::ui::ScrollPolicy::OFF);
    m_themes->setItemRenderer(std::make_shared<platform::ui::ClassFactory>(
        "projects.cinefoldMobile.views::ThemeItemRenderer",
        [] { return std::make_shared<projects::cinefoldMobile::views::ThemeItemRenderer>(); }));
    m_themes->setPercentWidth(100);
    addElement(m_themes);
    // Takes the list and the player, so it comes after both are made. onNext later asks it for the
    // theme's id.
    m_themesController = std::make_unique<projects::cinefoldMobile::controllers::AddwellThemesController>(m_themes, player);

    auto buttons = std::make_shared<platform::ui::Group>();
    auto buttonsLayout = std::make_shared<platform::ui::HorizontalLayout>();
    buttonsLayout->setVerticalAlign(platform::ui::VerticalAlign::MIDDLE);
    buttonsLayout->setPaddingTop(BUTTONS_TOP_PADDING);
    buttons->setLayout(buttonsLayout);
    buttons->setPercentWidth(100);
    using foundation::kernel::captions::CaptionManager;
    m_close = std::make_shared<WizardButton>();
    m_close->setLabel(CaptionManager::getCaption("Close"));
    m_close->addEventListener(platform::ui::Button::CLICK, this, &ThemesView::onClose);
    auto dots = std::make_shared<projects::cinefoldMobile::components::Dots>(1, 2);
    // At full width between the two buttons, the dots take the room left over and push Close and
    // Next to the row's ends.
    dots->setPercentWidth(100);
    m_next = std::make_shared<WizardButton>();
    m_next->setLabel(CaptionManager::getCaption("Next"));
    m_next->addEventListener(platform::ui::Button::CLICK, this, &ThemesView::onNext);
    buttons->addElement(m_close);
    buttons->addElement(dots);
    buttons->addElement(m_next);
    addElement(buttons);
}

double ThemesView::playerAspectRatio() const
{
    return projects::cinefoldMobile::utils::LumacutCameraSettings::MEDIA_PLAYER_ASPECT_RATIO;
}

void ThemesView::onShowEvent(platform::core::Event& event)
{
    showWhenSized(&event);
}

void ThemesView::onHideEvent(platform::core::Event& event)
{
    onHide(event);
}

void ThemesView::onShow(platform::core::Event* event)
{
    // Every arrival starts from "No theme", as if the user had picked it.
    if (m_themes) {
        m_themes->setSelectedIndex(0);
        // Sent by hand with -1 as the old index, so listeners are told of a change to the first
        // entry even if entry 0 was already selected. It goes out before the base class's onShow
        // runs.
        m_themes->dispatchEvent(platform::ui::IndexChangeEvent::make(-1, 0));
    }
    PreviewViewBase::onShow(event);
}

void ThemesView::onHide(platform::core::Event&)
{
    applications::cinefold::managers::ThemesManager::getInstance().pauseMusic();
}

void ThemesView::onClose(platform::core::Event&)
{
    auto* app = dynamic_cast<models::ICMSContext*>(cmsContext().get());
    auto share = app ? app->currentShare() : nullptr;
    if (share)
        share->active = false;
    // The share is marked inactive first, so the command already finds it that way. Without a
    // current share the command still runs, with a null one.
    execute(Commands::CLEAR_PUBLISH, platform::core::Variant::native(share));
    cleanup();
}

void ThemesView::onNext(platform::core::Event&)
{
    auto shown = player();
    if (!shown)
        return;
    auto context = cmsContext();
    auto* app = dynamic_cast<models::ICMSContext*>(context.get());
    const auto& controller = shown->controller();
    controller->stopPreview();

    // The overlay stays out of the picture.
    auto overlay = overlayOf(*shown);
    if (overlay)
        overlay->setUsePlayPauseImage(false);
    // Stays null if the player has no composite container; that null is then stored in the share
    // and the context, and the share screen still opens.
    std::shared_ptr<platform::display::BitmapData> snapshot;
    if (auto surface = shown->compositeContainer())
        snapshot = foundation::utils::ComponentCache::captureComponent(context.get(), *surface, false, 0xFFFFFF);
    auto share = app ? app->currentShare() : nullptr;
    if (share)
        share->snapshot = platform::core::Variant::native(snapshot);
    if (overlay)
        overlay->setUsePlayPauseImage(true);

    // An earlier bitmap is disposed only if it differs from the new snapshot and is still valid,
    // so neither the picture just stored in the share nor one already disposed is touched.
    if (app) {
        // The bitmap of an earlier Next goes; the thumbnail's address is only text.
        if (auto earlier = app->snapshot().asNative<platform::display::BitmapData>(); earlier && earlier != snapshot && earlier->valid())
            earlier->dispose();
        app->setSnapshot(platform::core::Variant::native(snapshot));
    }
    // Without a themes controller the id is 0. Id and snapshot are both in the share before
    // CHANGE_VIEW opens the next screen.
    if (share)
        share->themeId = m_themesController ? m_themesController->themeId() : 0;
    execute(Commands::CHANGE_VIEW, platform::core::Variant(LumacutCameraConstants::SHARE));
    cleanup();
}

}  // namespace camera::views
