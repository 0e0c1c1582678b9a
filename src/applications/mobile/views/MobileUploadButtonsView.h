#pragma once

#include "platform/ui/Group.h"

#include <memory>
#include <string>

namespace platform::ui {
class LayoutBase;
}

namespace applications::mobile::views {

// The row of the three add-media buttons: library, photo, video, side by side, equally wide, centred
// and 20 px apart. A variant may put other controls in their places through the hooks.
class MobileUploadButtonsView : public platform::ui::Group {
    PLATFORM_CLASS_NAME("applications.mobile.views::MobileUploadButtonsView", platform::ui::Group)
public:
    static constexpr double GAP = 20;

    MobileUploadButtonsView();
    ~MobileUploadButtonsView() override;

    // Null before the row builds its children.
    const std::shared_ptr<platform::ui::UIComponent>& chooseMediaButton() const { return m_chooseMedia; }
    const std::shared_ptr<platform::ui::UIComponent>& photoCameraButton() const { return m_photoCamera; }
    const std::shared_ptr<platform::ui::UIComponent>& videoCameraButton() const { return m_videoCamera; }

protected:
    void createChildren() override;
    // One full-width button in the style, labelled with the caption's text.
    virtual std::shared_ptr<platform::ui::UIComponent> createUploadButton(
        const std::string& styleName, const std::string& captionKey);
    virtual std::shared_ptr<platform::ui::LayoutBase> createLayout();

private:
    std::shared_ptr<platform::ui::UIComponent> m_chooseMedia;
    std::shared_ptr<platform::ui::UIComponent> m_photoCamera;
    std::shared_ptr<platform::ui::UIComponent> m_videoCamera;
};

}  // namespace applications::mobile::views
