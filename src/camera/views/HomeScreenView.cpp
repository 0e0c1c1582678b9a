/*
 * Builds the home screen from a motto picture and the project list, and hands the list its
 * context. The list's INIT event and the context's arrival can come in either order, so both
 * handlers call giveContext, which acts only once both conditions hold.
 */
#include "camera/views/HomeScreenView.h"

#include "applications/cms/ICMSContext.h"
#include "camera/skins/NewProjectItemRenderer.h"
#include "camera/views/ProjectItemRenderer.h"
#include "camera/views/ProjectList.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/VerticalAlign.h"
#include "projects/cinefoldMobile/utils/LumacutCameraSettings.h"

namespace camera::views {

using platform::ui::ClassFactory;

HomeScreenView::HomeScreenView() = default;

// The list is also handed out through projectList() and may outlive this view, so its listener is
// removed.
HomeScreenView::~HomeScreenView()
{
    if (m_projectList)
        m_projectList->removeEventListener(platform::ui::UIComponent::INIT, this, &HomeScreenView::onListInitialized);
}

void HomeScreenView::createChildren()
{
    CustomNavigatorContent::createChildren();
    auto layout = std::make_shared<platform::ui::HorizontalLayout>();
    layout->setPaddingLeft(PADDING_LEFT);
    layout->setPaddingBottom(PADDING_BOTTOM);
    layout->setGap(GAP);
    layout->setVerticalAlign(platform::ui::VerticalAlign::MIDDLE);
    setLayout(layout);

    m_motto = std::make_shared<platform::ui::Image>();
    auto motto = getStyle("mottoImage");
    // Without a usable style the picture has no source but keeps its place before the list.
    if (motto.isSet() && motto.classFactory())
        m_motto->setSource(motto.classFactory());
    addElement(m_motto);

    m_projectList = std::make_shared<ProjectList>(
        std::make_shared<ClassFactory>("camera.skins::NewProjectItemRenderer",
            [] { return std::make_shared<skins::NewProjectItemRenderer>(); }),
        std::make_shared<ClassFactory>("camera.views::ProjectItemRenderer",
            [] { return std::make_shared<ProjectItemRenderer>(); }),
        foundation::kernel::captions::CaptionManager::getCaption("NewProject"), TILE_GAP,
        projects::cinefoldMobile::utils::LumacutCameraSettings::PROJECT_ITEM_WIDTH);
    // Attached before addElement, so an INIT sent while the list is being added is not missed.
    m_projectList->addEventListener(platform::ui::UIComponent::INIT, this, &HomeScreenView::onListInitialized);
    addElement(m_projectList);
}

void HomeScreenView::onContextInitialized(platform::core::Event* notice)
{
    CustomNavigatorContent::onContextInitialized(notice);
    giveContext();
}

void HomeScreenView::onListInitialized(platform::core::Event&)
{
    // The event may come before the context, so its arrival is remembered for the later call from
    // onContextInitialized.
    m_listInitialized = true;
    giveContext();
}

// If INIT comes first, cmsContext() is still null and nothing happens until the context arrives;
// if the context comes first, the flag holds the call back until INIT.
void HomeScreenView::giveContext()
{
    if (m_listInitialized && m_projectList)
        if (auto context = cmsContext())
            m_projectList->setContext(context);
}

}  // namespace camera::views
