#pragma once

#include "projects/cinefoldMobile/views/CustomNavigatorContent.h"

#include <memory>

namespace applications::mobile::views {
class MobileUploadButtonsView;
}

namespace camera::views {

class StorageView;

// The add-media screen: the library, photo and video buttons above the storage gauge. The buttons only
// run their named commands; the upload controller enables them and feeds the gauge.
class AddMediaView : public projects::cinefoldMobile::views::CustomNavigatorContent {
    PLATFORM_CLASS_NAME("camera.views::AddMediaView", projects::cinefoldMobile::views::CustomNavigatorContent)
public:
    AddMediaView();
    ~AddMediaView() override;

    // Made with the screen, so that the navigation can hand them on before the screen is shown.
    const std::shared_ptr<applications::mobile::views::MobileUploadButtonsView>& uploadButtonsView() const
    {
        return m_uploadButtonsView;
    }
    const std::shared_ptr<StorageView>& storageView() const { return m_storageView; }

protected:
    void createChildren() override;

private:
    void onChooseMedia(platform::core::Event& event);
    void onPhotoCamera(platform::core::Event& event);
    void onVideoCamera(platform::core::Event& event);
    void execute(const std::string& command);

    std::shared_ptr<applications::mobile::views::MobileUploadButtonsView> m_uploadButtonsView;
    std::shared_ptr<StorageView> m_storageView;
};

}  // namespace camera::views
