#pragma once

#include "projects/cinefoldMobile/views/CustomNavigatorContent.h"

#include <memory>

namespace platform::ui {
class Button;
class Label;
}  // namespace platform::ui
namespace applications::mobile::views {
class MobileFileUploadProgress;
}

namespace camera::views {

// The upload list screen: a title naming the current project, the list of queue entries and a button
// that leads to the add-media screen. The screen starts nothing; the uploader drives its list.
class UploadProgressView : public projects::cinefoldMobile::views::CustomNavigatorContent {
    PLATFORM_CLASS_NAME("camera.views::UploadProgressView", projects::cinefoldMobile::views::CustomNavigatorContent)
public:
    static constexpr double LIST_MIN_HEIGHT = 220;
    static constexpr double PADDING = 20;
    static constexpr double GAP = 10;

    UploadProgressView();
    ~UploadProgressView() override;

    // The list, made with the screen, so that the uploader's status texts are written at once.
    const std::shared_ptr<applications::mobile::views::MobileFileUploadProgress>& uploadProgress() const
    {
        return m_uploadProgress;
    }
    const std::shared_ptr<platform::ui::Label>& titleLabel() const { return m_title; }
    const std::shared_ptr<platform::ui::Button>& uploadMoreButton() const { return m_uploadMore; }

protected:
    void createChildren() override;
    void onContextInitialized(platform::core::Event* notice) override;

private:
    void onProjectChanged(platform::core::Event& event);
    void showTitle();
    void onUploadMore(platform::core::Event& event);

    std::shared_ptr<applications::mobile::views::MobileFileUploadProgress> m_uploadProgress;
    std::shared_ptr<platform::ui::Label> m_title;
    std::shared_ptr<platform::ui::Button> m_uploadMore;
    std::weak_ptr<platform::core::EventDispatcher> m_listenedContext;
};

}  // namespace camera::views
