#include "camera/views/AddMediaView.h"

#include "applications/cms/ICMSContext.h"
#include "applications/mobile/views/MobileUploadButtonsView.h"
#include "camera/views/StorageView.h"
#include "platform/ui/Button.h"
#include "platform/ui/VerticalLayout.h"
#include "projects/cinefoldMobile/utils/Commands.h"

namespace camera::views {

using projects::cinefoldMobile::utils::Commands;

AddMediaView::AddMediaView()
    : m_uploadButtonsView(std::make_shared<applications::mobile::views::MobileUploadButtonsView>())
    , m_storageView(std::make_shared<StorageView>())
{
    m_storageView->setUseLabel(true);
    // The buttons exist from the start: the navigation hands them to the upload controller at once.
    m_uploadButtonsView->initialize();
    m_storageView->initialize();
    m_uploadButtonsView->chooseMediaButton()->addEventListener(platform::ui::Button::CLICK, this, &AddMediaView::onChooseMedia);
    m_uploadButtonsView->photoCameraButton()->addEventListener(platform::ui::Button::CLICK, this, &AddMediaView::onPhotoCamera);
    m_uploadButtonsView->videoCameraButton()->addEventListener(platform::ui::Button::CLICK, this, &AddMediaView::onVideoCamera);
}

AddMediaView::~AddMediaView()
{
    m_uploadButtonsView->chooseMediaButton()->removeEventListener(platform::ui::Button::CLICK, this, &AddMediaView::onChooseMedia);
    m_uploadButtonsView->photoCameraButton()->removeEventListener(platform::ui::Button::CLICK, this, &AddMediaView::onPhotoCamera);
    m_uploadButtonsView->videoCameraButton()->removeEventListener(platform::ui::Button::CLICK, this, &AddMediaView::onVideoCamera);
}

void AddMediaView::createChildren()
{
    CustomNavigatorContent::createChildren();
    setLayout(std::make_shared<platform::ui::VerticalLayout>());
    for (const std::shared_ptr<platform::ui::UIComponent>& part : {
             std::static_pointer_cast<platform::ui::UIComponent>(m_uploadButtonsView),
             std::static_pointer_cast<platform::ui::UIComponent>(m_storageView)}) {
        part->setPercentWidth(100);
        part->setPercentHeight(100);
        addElement(part);
    }
}

void AddMediaView::execute(const std::string& command)
{
    if (auto context = cmsContext())
        context->commandManager()->execute(command);
}

void AddMediaView::onChooseMedia(platform::core::Event&)
{
    execute(Commands::CHOOSE_MEDIA);
}

void AddMediaView::onPhotoCamera(platform::core::Event&)
{
    execute(Commands::PHOTO_CAMERA);
}

void AddMediaView::onVideoCamera(platform::core::Event&)
{
    execute(Commands::VIDEO_CAMERA);
}

}  // namespace camera::views
