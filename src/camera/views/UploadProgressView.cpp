/*
 * Shows the uploads under a title with the current project's name, and below them a button that
 * leads to the screen for adding media. The upload list is made in the constructor and only placed
 * in createChildren, where the title and button are made. The title is written when the children
 * are built and again on each PROJECT_CHANGED from the context.
 */
#include "camera/views/UploadProgressView.h"

#include "applications/cms/ICMSContext.h"
#include "applications/cms/models/Project.h"
#include "applications/mobile/views/MobileFileUploadProgress.h"
#include "projects/cinefoldMobile/utils/LumacutCameraConstants.h"
#include "camera/views/UploadProgressItemRenderer.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/Label.h"
#include "platform/ui/VerticalLayout.h"
#include "projects/cinefoldMobile/utils/Commands.h"

namespace camera::views {

using projects::cinefoldMobile::utils::LumacutCameraConstants;

using foundation::kernel::captions::CaptionManager;
using projects::cinefoldMobile::utils::Commands;

UploadProgressView::UploadProgressView()
    : m_uploadProgress(std::make_shared<applications::mobile::views::MobileFileUploadProgress>())
{
    // Set before the list is added to the view, so its rows come from the application's own
    // renderer.
    m_uploadProgress->setItemRenderer(std::make_shared<platform::ui::ClassFactory>(
        "UploadProgressItemRenderer", [] { return std::make_shared<UploadProgressItemRenderer>(); }));
}

UploadProgressView::~UploadProgressView()
{
    // The context is held weakly: if it has gone first, there is nothing left to unhook from.
    if (auto context = m_listenedContext.lock())
        context->removeEventListener(LumacutCameraConstants::PROJECT_CHANGED, this, &UploadProgressView::onProjectChanged);
}

void UploadProgressView::onContextInitialized(platform::core::Event* notice)
{
    CustomNavigatorContent::onContextInitialized(notice);
    if (auto context = cmsContext()) {
        context->addEventListener(LumacutCameraConstants::PROJECT_CHANGED, this, &UploadProgressView::onProjectChanged);
        // Remembered so that the destructor unhooks from the very context that was listened to,
        // whatever cmsContext() gives by then.
        m_listenedContext = context;
    }
}

void UploadProgressView::createChildren()
{
    CustomNavigatorContent::createChildren();
    // Clear of the screen's edges, as the other screens are.
    auto layout = std::make_shared<platform::ui::VerticalLayout>();
    layout->setPadding(PADDING);
    layout->setGap(GAP);
    setLayout(layout);
    m_title = std::make_shared<platform::ui::Label>();
    m_title->setMaxDisplayedLines(1);
    m_title->setPercentWidth(100);
    addElement(m_title);
    // Fills the title at once, since the project may already be set and no PROJECT_CHANGED need
    // follow.
    showTitle();

    m_uploadProgress->setPercentWidth(100);
    m_uploadProgress->setPercentHeight(100);
    m_uploadProgress->setMinHeight(LIST_MIN_HEIGHT);
    addElement(m_uploadProgress);

    m_uploadMore = std::make_shared<platform::ui::Button>();
    m_uploadMore->setLabel(CaptionManager::getCaption("UploadMore"));
    m_uploadMore->setStyleName("plainButton");
    m_uploadMore->addEventListener(platform::ui::Button::CLICK, this, &UploadProgressView::onUploadMore);
    addElement(m_uploadMore);
}

void UploadProgressView::onProjectChanged(platform::core::Event&)
{
    showTitle();
}

// The title names the current project; without one it is empty, never the bare caption with its placeholder.
void UploadProgressView::showTitle()
{
    // PROJECT_CHANGED is hooked apart from createChildren, so it can arrive before the label
    // exists; createChildren then writes the title itself.
    if (!m_title)
        return;
    auto project = context() ? context()->currentProject() : nullptr;
    m_title->setText(project ? CaptionManager::getCaption("UploadText", {}, {platform::core::Variant(project->name())}) : "");
}

void UploadProgressView::onUploadMore(platform::core::Event&)
{
    // Without a context the click does nothing.
    if (auto context = cmsContext())
        context->commandManager()->execute(Commands::CHANGE_VIEW, platform::core::Variant(LumacutCameraConstants::ADD_MEDIA));
}

}  // namespace camera::views
