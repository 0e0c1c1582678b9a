#include "projects/cinefoldMobile/skins/IconButtonSkin.h"

#include "platform/display/Shape.h"
#include "platform/ui/Label.h"

namespace projects::cinefoldMobile::skins {

IconButtonSkin::IconButtonSkin() = default;
IconButtonSkin::~IconButtonSkin() = default;

void IconButtonSkin::createChildren() { Skin::createChildren(); }
void IconButtonSkin::commitProperties() { Skin::commitProperties(); }
void IconButtonSkin::measure() { Skin::measure(); }
void IconButtonSkin::updateDisplayList(double w, double h) { Skin::updateDisplayList(w, h); }
void IconButtonSkin::stateChanged(const std::string&, const std::string&) {}
bool IconButtonSkin::isDownState() const { return false; }
void IconButtonSkin::updateIcon() {}
void IconButtonSkin::onFrame(platform::core::Event&) {}
void IconButtonSkin::spinStep() {}
void IconButtonSkin::stopSpin() {}
double IconButtonSkin::styleNumber(const std::string&, double fallback) const { return fallback; }

}  // namespace projects::cinefoldMobile::skins
