/*
 * Builds the trim screen and turns its buttons into commands. createChildren lays out the player
 * group and then the button row, and the base class decides when the active clip goes into the
 * player. Upload packs the trim into a token, sends it, and only then closes the screen and
 * empties the player; Back closes and empties without sending a token. The trim state lives in the
 * player's context and in the controller's clip, not in this class.
 */
#include "projects/cinefoldMobile/views/PreviewView.h"

#include "projects/cinefoldMobile/utils/LumacutCameraConstants.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/Spacer.h"
#include "platform/ui/VerticalLayout.h"
#include "projects/cinefoldMobile/models/TrimToken.h"
#include "projects/cinefoldMobile/utils/Commands.h"
#include "projects/cinefoldMobile/views/TrimMediaPlayer.h"
#include "projects/cinefoldMobile/views/TrimMediaPlayerContext.h"
#include "projects/cinefoldMobile/views/TrimMediaPlayerController.h"

namespace projects::cinefoldMobile::views {

using foundation::kernel::captions::CaptionManager;
using utils::Commands;

PreviewView::PreviewView()
    : m_backButtonLabel(CaptionManager::getCaption("Back"))
    , m_uploadButtonLabel(CaptionManager::getCaption("Upload"))
    , m_resetButtonLabel(CaptionManager::getCaption("Reset"))
{
}

// The getters hand out the buttons as shared pointers, so a button may outlive the screen; its
// handler is bound to this object and has to be removed. A button that was never built is null and
// is skipped.
PreviewView::~PreviewView()
{
    if (m_back)
        m_back->removeEventListener(platform::ui::Button::CLICK, this, &PreviewView::onBack);
    if (m_upload)
        m_upload->removeEventListener(platform::ui::Button::CLICK, this, &PreviewView::onUpload);
    if (m_reset)
        m_reset->removeEventListener(platform::ui::Button::CLICK, this, &PreviewView::onReset);
    watchMediaPlayerContainer(nullptr);
}

std::shared_ptr<TrimMediaPlayer> PreviewView::trimPlayer() const
{
    return std::dynamic_pointer_cast<TrimMediaPlayer>(mediaPlayer());
}

// Goes from player to controller to context and gives null when a link is missing or the context
// is of another type. The pointer is borrowed from the controller's context, so callers fetch it
// anew for each use.
TrimMediaPlayerContext* PreviewView::trimContext() const
{
    auto player = trimPlayer();
    return player && player->controller() ? dynamic_cast<TrimMediaPlayerContext*>(player->controller()->context().get()) : nullptr;
}

void PreviewView::createChildren()
{
    PreviewViewBase::createChildren();
    auto layout = std::make_shared<platform::ui::VerticalLayout>();
    layout->setPaddingLeft(m_paddingLeft);
    layout->setPaddingRight(m_paddingRight);
    layout->setPaddingBottom(m_paddingBottom);
    layout->setGap(m_verticalGap);
    setLayout(layout);
    createPlayerGroup();

    m_buttonsGroup = std::make_shared<platform::ui::Group>();
    m_buttonsGroup->setLayout(std::make_shared<platform::ui::HorizontalLayout>());
    m_buttonsGroup->setPercentWidth(100);
    // Without this branch m_reset stays null, which the destructor allows for.
    if (m_includeReset) {
        m_reset = makeButton(m_resetButtonLabel, &PreviewView::onReset);
        m_buttonsGroup->addElement(m_reset);
    }
    m_back = makeButton(m_backButtonLabel, &PreviewView::onBack);
    m_buttonsGroup->addElement(m_back);
    // The spacer takes the width that the buttons leave over, which pushes Upload to the far end
    // of the row.
    auto spacer = std::make_shared<platform::ui::Spacer>();
    spacer->setPercentWidth(100);
    m_buttonsGroup->addElement(spacer);
    m_upload = makeButton(m_uploadButtonLabel, &PreviewView::onUpload);
    m_buttonsGroup->addElement(m_upload);
    addElement(m_buttonsGroup);
}

std::shared_ptr<platform::ui::Button> PreviewView::makeButton(const std::string& label,
    void (PreviewView::*handler)(platform::core::Event&))
{
    auto button = std::make_shared<platform::ui::Button>();
    button->setLabel(label);
    button->addEventListener(platform::ui::Button::CLICK, this, handler);
    return button;
}

void PreviewView::createPlayerGroup()
{
    m_playerGroup = std::make_shared<platform::ui::Group>();
    m_playerGroup->setLayout(std::make_shared<platform::ui::HorizontalLayout>());
    m_playerGroup->setPercentWidth(100);
    m_playerGroup->setPercentHeight(100);
    auto player = std::make_shared<TrimMediaPlayer>();
    player->initializeController();
    setMediaPlayer(player);
    m_playerGroup->addElement(player);
    // Comes after the player is set and has its parent: a group that already has a size is fitted
    // at once, and the fitting reads both.
    watchMediaPlayerContainer(m_playerGroup);
    addElement(m_playerGroup);
}

void PreviewView::onReset(platform::core::Event&)
{
    previewMedia();
}

void PreviewView::onBack(platform::core::Event&)
{
    // Back closes the form or screen that is open and drops the preview.
    execute(Commands::CHANGE_VIEW, platform::core::Variant(projects::cinefoldMobile::utils::LumacutCameraConstants::REMOVE_VIEW));
    cleanup();
}

void PreviewView::onUpload(platform::core::Event&)
{
    // The token must be made before onAfterUpload runs, because cleanup empties the player and
    // clears the trim flag that the token reads.
    execute(Commands::UPLOAD, platform::core::Variant::native(createTrimToken()));
    onAfterUpload();
}

void PreviewView::onAfterUpload()
{
    execute(Commands::CHANGE_VIEW, platform::core::Variant(projects::cinefoldMobile::utils::LumacutCameraConstants::REMOVE_VIEW));
    cleanup();
}

std::shared_ptr<models::TrimToken> PreviewView::createTrimToken()
{
    auto token = std::make_shared<models::TrimToken>();
    auto* context = trimContext();
    token->enabled = context && context->trimEnabled();
    auto player = trimPlayer();
    const auto clip = player && player->controller() ? player->controller()->mediaClipModel() : nullptr;
    // A trim counts only if it shortens the clip. With a duration of 10, points 2 and 8 leave 6,
    // so the token carries 2, 8 and 10; points 0 and 10 leave the full 10, so the token goes out
    // disabled. The comparison is exact, with no tolerance.
    if (token->enabled && clip && clip->outPoint() - static_cast<double>(clip->inPoint()) != clip->duration()) {
        token->trimIn = clip->inPoint();
        token->trimOut = clip->outPoint();
        token->duration = clip->duration();
    } else {
        token->enabled = false;
    }
    return token;
}

void PreviewView::cleanup()
{
    PreviewViewBase::cleanup();
    // The flags are cleared after the base class has emptied the player, so the next clip does not
    // inherit trimming from this one.
    if (auto* context = trimContext()) {
        context->setTrimEnabled(false);
        context->setPlaybackEnabled(false);
    }
}

}  // namespace projects::cinefoldMobile::views
