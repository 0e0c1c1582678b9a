/*
 * Turns a project into a tile with a wrapped name and two stacked buttons. setData stores the
 * project and asks for a new display pass; layoutContents then places the buttons and decides
 * whether inviting is allowed. Button clicks leave the tile as ProjectEvents dispatched on the
 * owning list, where ProjectList listens for them.
 */
#include "camera/views/ProjectItemRenderer.h"

#include "applications/cms/CMSApplication.h"
#include "applications/cms/models/AbstractCMSContext.h"
#include "applications/cms/models/Project.h"
#include "applications/cms/models/Users.h"
#include "camera/events/ProjectEvent.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/display/Graphics.h"
#include "platform/ui/Button.h"
#include "platform/ui/StyleableTextField.h"
#include "projects/cinefoldMobile/utils/LumacutCameraSettings.h"

#include <algorithm>

namespace camera::views {

using foundation::kernel::captions::CaptionManager;
using projects::cinefoldMobile::utils::LumacutCameraSettings;

ProjectItemRenderer::ProjectItemRenderer()
{
    setPercentHeight(100);
}

ProjectItemRenderer::~ProjectItemRenderer() = default;

void ProjectItemRenderer::setData(const platform::core::Variant& value)
{
    LabelItemRenderer::setData(value);
    // A value that is not a Project leaves m_project null: the tile then has an empty name and a
    // disabled invite button.
    m_project = std::dynamic_pointer_cast<applications::cms::models::Project>(
        applications::cms::models::CMSFile::fromVariant(value));
    setLabel(m_project ? m_project->name() : "");
    // A tile can be given another project, and the invite button's state depends on it, so the
    // layout has to run again even at the same size.
    invalidateDisplayList();
}

void ProjectItemRenderer::createChildren()
{
    LabelItemRenderer::createChildren();
    if (auto label = labelDisplay()) {
        label->setMultiline(true);
        label->setWordWrap(true);
        label->setAlpha(0.8);
    }
    m_addMedia = std::make_shared<platform::ui::Button>();
    m_addMedia->setStyleName("addMediaButton");
    m_addMedia->setLabel(CaptionManager::getCaption("AddMedia"));
    m_addMedia->addEventListener(platform::ui::Button::CLICK, this, &ProjectItemRenderer::onAddMedia);
    addChild(m_addMedia);
    m_invite = std::make_shared<platform::ui::Button>();
    m_invite->setStyleName("inviteButton");
    m_invite->setLabel(CaptionManager::getCaption("Invite"));
    m_invite->addEventListener(platform::ui::Button::CLICK, this, &ProjectItemRenderer::onInvite);
    addChild(m_invite);
}

void ProjectItemRenderer::measure()
{
    LabelItemRenderer::measure();
    // Only the width is fixed here; the height stays as the base class measured it.
    setMeasuredWidth(LumacutCameraSettings::PROJECT_ITEM_WIDTH);
}

void ProjectItemRenderer::drawTileBackground(platform::ui::UIComponent& tile, double width, double height)
{
    auto color = tile.getStyle("backgroundColor");
    auto& g = tile.graphics();
    g.beginFill(BORDER_COLOR, BORDER_ALPHA);
    g.drawRect(0, 0, width, height);
    g.endFill();
    g.beginFill(color.isSet() ? color.toColor() : 0xFFFFFF, FILL_ALPHA);
    // A tile of 200 by 100 is first covered whole in the border colour, then filled from (1, 1)
    // with 198 by 98, which leaves the border. The fill is translucent, so the border colour also
    // tints the inside. Tiles under 2 px get an empty fill.
    g.drawRect(1, 1, std::max(0.0, width - 2), std::max(0.0, height - 2));
    g.endFill();
}

// Tiles show no selection or press.
void ProjectItemRenderer::drawBackground(double unscaledWidth, double unscaledHeight)
{
    drawTileBackground(*this, unscaledWidth, unscaledHeight);
}

bool ProjectItemRenderer::ownedBySignedInUser() const
{
    // Each link may be absent, and an unknown owner or no signed-in user counts as not owned.
    if (!m_project || !m_project->data() || !m_project->data()->owner())
        return false;
    auto context = applications::cms::CMSApplication::context();
    if (!context || !context->users() || !context->users()->currentUser())
        return false;
    return m_project->data()->owner()->id() == context->users()->currentUser()->id();
}

void ProjectItemRenderer::layoutContents(double unscaledWidth, double unscaledHeight)
{
    const double buttonHeight = LumacutCameraSettings::PROJECT_INNER_BUTTON_HEIGHT;
    // With a height of 200 and buttons of 40, the name gets 120 and the buttons start at 120 and
    // 160. If both buttons do not fit, they start at 0 and the name gets no height.
    const double buttonsTop = std::max(0.0, unscaledHeight - 2 * buttonHeight);
    // The name takes the upper part.
    LabelItemRenderer::layoutContents(unscaledWidth, buttonsTop);
    // Both buttons are made together in createChildren, so this one check covers m_invite too.
    if (!m_addMedia)
        return;
    m_addMedia->setActualSize(unscaledWidth, buttonHeight);
    m_addMedia->move(0, buttonsTop);
    m_invite->setActualSize(unscaledWidth, buttonHeight);
    m_invite->move(0, buttonsTop + buttonHeight);
    // Ownership is looked up on each layout pass, not stored, so a change of user shows at the
    // next pass.
    const bool owned = ownedBySignedInUser();
    m_invite->setEnabled(owned);
    m_invite->setAlpha(owned ? 1 : DISABLED_INVITE_ALPHA);
}

void ProjectItemRenderer::announce(const std::string& type)
{
    // The event carries a type but no project; ProjectList::onProjectAction takes the project from
    // the list's selection. A tile without an owning list announces nothing.
    if (auto* list = owner())
        list->dispatchEvent(std::make_shared<events::ProjectEvent>(type));
}

void ProjectItemRenderer::onAddMedia(platform::core::Event&)
{
    announce(events::ProjectEvent::ADD_MEDIA);
}

void ProjectItemRenderer::onInvite(platform::core::Event&)
{
    announce(events::ProjectEvent::INVITE_FRIEND);
}

}  // namespace camera::views
