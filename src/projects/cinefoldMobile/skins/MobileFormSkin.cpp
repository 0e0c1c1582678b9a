#include "projects/cinefoldMobile/skins/MobileFormSkin.h"

#include "gui/forms/Form.h"

#include "platform/display/Bitmap.h"
#include "platform/ui/LayoutBase.h"
#include "platform/ui/StyleableTextField.h"
#include "platform/ui/VerticalLayout.h"

namespace projects::cinefoldMobile::skins {

MobileFormSkin::MobileFormSkin() = default;
MobileFormSkin::~MobileFormSkin() = default;

gui::forms::Form* MobileFormSkin::host() const
{
    return dynamic_cast<gui::forms::Form*>(hostComponent());
}

double MobileFormSkin::fullHeaderHeight() const
{
    return bandHeight() + headerHeight();
}

bool MobileFormSkin::hasDescription() const
{
    return false;
}

uint32_t MobileFormSkin::descriptionColorOf(const std::string& type)
{
    if (type == gui::forms::Form::INFO)
        return 0x99CC00;
    if (type == gui::forms::Form::ERROR)
        return 0xCC0000;
    if (type == gui::forms::Form::WARNING)
        return 0xFFBB33;
    return 0xEFEFEF;
}

uint32_t MobileFormSkin::descriptionTextColorOf(const std::string& type)
{
    return type == gui::forms::Form::ERROR ? 0xFFFFFF : 0x333333;
}

double MobileFormSkin::hPadding() const { return 0; }
double MobileFormSkin::vPadding() const { return 0; }
double MobileFormSkin::vGap() const { return 0; }
double MobileFormSkin::footerHeight() const { return 0; }
uint32_t MobileFormSkin::descriptionColor() const { return descriptionColorOf(host() ? host()->type() : ""); }
uint32_t MobileFormSkin::descriptionTextColor() const { return descriptionTextColorOf(host() ? host()->type() : ""); }

void MobileFormSkin::setHostComponent(platform::ui::SkinnableComponent* host) { MobilePanelSkin::setHostComponent(host); }
void MobileFormSkin::createChildren() { MobilePanelSkin::createChildren(); }
void MobileFormSkin::commitProperties() { MobilePanelSkin::commitProperties(); }
void MobileFormSkin::measure() { MobilePanelSkin::measure(); }
void MobileFormSkin::updateDisplayList(double w, double h) { MobilePanelSkin::updateDisplayList(w, h); }
void MobileFormSkin::drawBackground(double w, double h) { MobilePanelSkin::drawBackground(w, h); }
void MobileFormSkin::styleChanged(const std::string& styleProp) { MobilePanelSkin::styleChanged(styleProp); }
std::shared_ptr<platform::ui::LayoutBase> MobileFormSkin::createLayout() { return std::make_shared<platform::ui::VerticalLayout>(); }
std::shared_ptr<platform::ui::StyleableTextField> MobileFormSkin::createTextField() { return std::make_shared<platform::ui::StyleableTextField>(); }
void MobileFormSkin::readPaddingStyles() {}
void MobileFormSkin::updateTriggerPicture() {}
double MobileFormSkin::bandHeight() const { return 0; }

}  // namespace projects::cinefoldMobile::skins
