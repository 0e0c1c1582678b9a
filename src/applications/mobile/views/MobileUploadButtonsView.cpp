/*
 * Builds a row of three equally treated buttons for choosing media, taking a picture and recording
 * a video. createChildren() sets the layout, makes each button through createUploadButton() and
 * adds them; no click listeners are attached here, so the buttons do nothing by themselves.
 */
#include "applications/mobile/views/MobileUploadButtonsView.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalAlign.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/VerticalAlign.h"

namespace applications::mobile::views {

using foundation::kernel::captions::CaptionManager;

MobileUploadButtonsView::MobileUploadButtonsView() = default;
MobileUploadButtonsView::~MobileUploadButtonsView() = default;

void MobileUploadButtonsView::createChildren()
{
    Group::createChildren();
    setLayout(createLayout());
    m_chooseMedia = createUploadButton("chooseMediaButton", "ChooseMedia");
    m_photoCamera = createUploadButton("pictureButton", "PhotoCamera");
    m_videoCamera = createUploadButton("videoButton", "VideoCamera");
    // This order is the order on screen, from left to right.
    for (const auto& button : {m_chooseMedia, m_photoCamera, m_videoCamera})
        addElement(button);
}

std::shared_ptr<platform::ui::UIComponent> MobileUploadButtonsView::createUploadButton(
    const std::string& styleName, const std::string& captionKey)
{
    auto button = std::make_shared<platform::ui::Button>();
    button->setStyleName(styleName);
    // The caption is looked up once, when the button is made, so captions must be loaded before
    // the view builds its children.
    button->setLabel(CaptionManager::getCaption(captionKey));
    // Every button asks for the full width and height, so none is favoured when the row shares out
    // its space.
    button->setPercentWidth(100);
    button->setPercentHeight(100);
    return button;
}

std::shared_ptr<platform::ui::LayoutBase> MobileUploadButtonsView::createLayout()
{
    auto layout = std::make_shared<platform::ui::HorizontalLayout>();
    layout->setGap(GAP);
    layout->setHorizontalAlign(platform::ui::HorizontalAlign::CENTER);
    layout->setVerticalAlign(platform::ui::VerticalAlign::MIDDLE);
    return layout;
}

}  // namespace applications::mobile::views
