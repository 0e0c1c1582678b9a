/*
 * Wraps a PreviewView in a popup form under a title and a message. createChildren builds the
 * labels and configures the preview before adding it, and updateDisplayList then shares out the
 * form's size between the two. The buttons the user sees belong to the preview, which handles
 * their clicks itself.
 */
#include "projects/cinefoldMobile/views/PreviewViewForm.h"

#include "applications/cinefold/gui/Settings.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/Label.h"
#include "platform/ui/VerticalLayout.h"
#include "projects/cinefoldMobile/views/PreviewView.h"

namespace projects::cinefoldMobile::views {

using foundation::kernel::captions::CaptionManager;

// The caption is a key for CaptionManager, not the text itself. Word wrap lets a long caption grow
// in height instead of being cut at the form's width.
std::shared_ptr<platform::ui::Label> PreviewViewForm::makeLabel(const std::string& caption, double fontSize)
{
    auto label = std::make_shared<platform::ui::Label>();
    label->setText(CaptionManager::getCaption(caption));
    label->setStyle("fontSize", fontSize);
    label->setWordWrap(true);
    label->setPercentWidth(100);
    return label;
}

void PreviewViewForm::createChildren()
{
    Form::createChildren();
    // The base form makes these, so they can be hidden only after its createChildren; either may
    // be null.
    if (okButton())
        okButton()->setVisible(false);
    if (cancelButton())
        cancelButton()->setVisible(false);
    auto layout = std::make_shared<platform::ui::VerticalLayout>();
    layout->setGap(GAP);
    layout->setPaddingTop(applications::cinefold::gui::Settings::HEADER_HEIGHT);
    setLayout(layout);

    m_labelGroup = std::make_shared<platform::ui::Group>();
    auto labels = std::make_shared<platform::ui::VerticalLayout>();
    labels->setPaddingLeft(LABEL_MARGIN);
    labels->setPaddingRight(LABEL_MARGIN);
    labels->setGap(LABEL_MARGIN);
    m_labelGroup->setLayout(labels);
    m_labelGroup->setPercentWidth(100);
    m_title = makeLabel("TrimTitle", 24);
    m_message = makeLabel("TrimMessage", 16);
    m_labelGroup->addElement(m_title);
    m_labelGroup->addElement(m_message);
    addElement(m_labelGroup);

    m_previewView = CustomNavigatorContent::create<PreviewView>();
    // These settings come before addElement because the preview reads them once, while building
    // its own children.
    m_previewView->setIncludeReset(true);
    m_previewView->setVerticalGap(LABEL_MARGIN);
    m_previewView->setPaddingLeft(LABEL_MARGIN);
    m_previewView->setPaddingRight(LABEL_MARGIN);
    m_previewView->setBackButtonLabel(CaptionManager::getCaption("Cancel"));
    m_previewView->setUploadButtonLabel(CaptionManager::getCaption("Done"));
    addElement(m_previewView);
}

void PreviewViewForm::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    Form::updateDisplayList(unscaledWidth, unscaledHeight);
    // A layout pass before the children exist has nothing to size.
    if (!m_labelGroup || !m_previewView)
        return;
    // One margin on each side: a form 400 wide leaves 360.
    const double inner = unscaledWidth - 2 * LABEL_MARGIN;
    m_labelGroup->setWidth(inner);
    m_title->setWidth(inner);
    m_message->setWidth(inner);
    m_previewView->setWidth(inner);
    // The preview gets the height that is left. With a form of 600, labels of 100 and a header of
    // 50, that is 600 - 100 - 20 - 50 = 430.
    m_previewView->setHeight(unscaledHeight - m_labelGroup->height() - 2 * GAP
        - applications::cinefold::gui::Settings::HEADER_HEIGHT);
}

}  // namespace projects::cinefoldMobile::views
