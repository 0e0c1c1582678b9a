/*
 * Asks the user to confirm publishing an export, and refuses when the export runs longer than the
 * instance allows. The constructor reads the limit, setValue takes the export token, and refresh
 * turns the verdict of acceptable() into the OK button's state and the form's type and text. Value
 * and children may arrive in either order, so refresh runs after each of them.
 */
#include "projects/cinefoldMobile/forms/CampaignExportForm.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/kernel/instance/InstanceConfiguratorRegistry.h"
#include "platform/display/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/Group.h"
#include "platform/ui/HorizontalAlign.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Spacer.h"
#include "platform/ui/StyleDeclaration.h"
#include "platform/ui/StyleManager.h"
#include "platform/ui/StyleValue.h"
#include "platform/ui/StyleableTextField.h"
#include "platform/ui/VerticalAlign.h"
#include "projects/cinefoldMobile/skins/CampaignMobileFormSkin.h"

#include <algorithm>

namespace projects::cinefoldMobile::forms {

using applications::cinefold::controllers::ExportToken;
using foundation::kernel::captions::CaptionManager;
using platform::core::Variant;
using platform::ui::StyleValue;

CampaignExportForm::CampaignExportForm()
{
    skins::CampaignMobileFormSkin::applyTo(*this);
    setOkCaption(CaptionManager::getCaption("Publish"));
    const auto& instance = foundation::kernel::instance::InstanceConfiguratorRegistry::instance();
    // -1 means no limit and also serves when no instance configurator is registered.
    s_limitSecs = instance ? instance->exportMaxSecs() : -1;
}

CampaignExportForm::~CampaignExportForm() = default;

void CampaignExportForm::setValue(const Variant& value)
{
    Form::setValue(value);
    m_token = value.asNative<ExportToken>();
    invalidateSize();
    invalidateDisplayList();
    refresh();
}

bool CampaignExportForm::acceptable() const
{
    // The limit is in seconds and the duration in milliseconds: with a limit of 60, a duration of
    // 60000 passes and 60001 does not. A missing token is refused even when there is no limit.
    return m_token && (s_limitSecs == -1 || m_token->duration <= s_limitSecs * 1000);
}

void CampaignExportForm::refresh()
{
    const bool ok = acceptable();
    // The button is left alone until the children exist, while type and description are set in any
    // case. A button that is not on a stage gets no focus.
    if (auto button = okButton(); button && childrenAreCreated()) {
        button->setEnabled(ok);
        if (auto* stage = button->stage())
            stage->setFocus(button);
    }
    if (ok) {
        setType(INFO);
        setDescription(Variant(CaptionManager::getCaption("CampaignExportHeader")));
    } else {
        setType(ERROR);
        setDescription(Variant(CaptionManager::getCaption("CampaignExportLimitHeader", {}, {Variant(s_limitSecs)})));
    }
}

void CampaignExportForm::onCreationComplete(platform::core::Event& event)
{
    Form::onCreationComplete(event);
    // Repeated here because a refresh that ran before the children were created left the button
    // untouched.
    refresh();
}

// The base class goes first, since it makes the OK and Cancel buttons used here. The message row
// and the gap are then appended to the form. The buttons are reordered only if both sit in the
// same group: from OK, Cancel, the Cancel button moves to index 0 and OK follows it.
void CampaignExportForm::createChildren()
{
    Form::createChildren();
    if (okButton())
        okButton()->setStyleName(OK_STYLE_NAME);

    auto row = std::make_shared<platform::ui::Group>();
    auto layout = std::make_shared<platform::ui::HorizontalLayout>();
    layout->setGap(15);
    layout->setHorizontalAlign(platform::ui::HorizontalAlign::CENTER);
    layout->setVerticalAlign(platform::ui::VerticalAlign::MIDDLE);
    row->setLayout(layout);
    row->setPercentWidth(100);
    m_icon = std::make_shared<platform::ui::Image>();
    // Without the style or its icon the image simply gets no source, and the message still
    // appears.
    if (auto youtube = platform::ui::StyleManager::instance().getStyleDeclaration(".youtube"))
        if (auto picture = youtube->getStyle("icon").classFactory())
            m_icon->setSource(picture);
    auto message = std::make_shared<platform::ui::StyleableTextField>();
    message->setEditable(false);
    message->setMultiline(true);
    message->setWordWrap(true);
    message->setStyle("fontWeight", StyleValue("bold"));
    message->setText(CaptionManager::getCaption("CampaignExportMessage"));
    message->commitStyles();
    message->setPercentWidth(90);
    row->addElement(m_icon);
    row->addElement(message);
    addElement(row);
    auto gap = std::make_shared<platform::ui::Spacer>();
    gap->setHeight(20);
    addElement(gap);

    // Cancel before OK.
    if (auto* footer = okButton() && cancelButton() ? dynamic_cast<platform::ui::Group*>(okButton()->parent()) : nullptr)
        if (footer == cancelButton()->parent())
            footer->setElementIndex(cancelButton(), std::max(0, footer->getElementIndex(okButton().get())));
    refresh();
}

}  // namespace projects::cinefoldMobile::forms
