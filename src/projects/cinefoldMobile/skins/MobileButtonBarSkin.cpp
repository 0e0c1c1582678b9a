/*
 * Gives a host ButtonBar its tab skins and spacing. createChildren first fills the bar's unset
 * button skin styles from three shared factories, then lets the base skin build the children, and
 * last sets the gap on the layout of the data group. That order matters: buttons made during the
 * base call can find their skins, and dataGroup() is dereferenced after it.
 */
#include "projects/cinefoldMobile/skins/MobileButtonBarSkin.h"

#include "projects/cinefoldMobile/skins/MobileButtonBarButtonSkin.h"
#include "projects/cinefoldMobile/skins/MobileFirstButtonBarButtonSkin.h"
#include "projects/cinefoldMobile/skins/MobileLastButtonBarButtonSkin.h"

#include "platform/ui/ButtonBar.h"
#include "platform/ui/ButtonBarHorizontalLayout.h"
#include "platform/ui/ClassFactory.h"

namespace projects::cinefoldMobile::skins {

namespace {

// T must be default constructible; the lambda makes a new T per call, so two buttons built through
// it do not share a skin.
template <class T>
std::shared_ptr<platform::ui::ClassFactory> factoryOf(const char* name)
{
    return std::make_shared<platform::ui::ClassFactory>(name, [] { return std::make_shared<T>(); });
}

}  // namespace

MobileButtonBarSkin::MobileButtonBarSkin() = default;

MobileButtonBarSkin::~MobileButtonBarSkin() = default;

const std::shared_ptr<platform::ui::ClassFactory>& MobileButtonBarSkin::firstButtonSkin()
{
    // Built on the first call and then kept, so all bars get the same factory and the returned
    // reference stays valid.
    static const auto factory =
        factoryOf<MobileFirstButtonBarButtonSkin>("projects.cinefoldMobile.skins.MobileFirstButtonBarButtonSkin");
    return factory;
}

const std::shared_ptr<platform::ui::ClassFactory>& MobileButtonBarSkin::middleButtonSkin()
{
    static const auto factory =
        factoryOf<MobileButtonBarButtonSkin>("projects.cinefoldMobile.skins.MobileButtonBarButtonSkin");
    return factory;
}

const std::shared_ptr<platform::ui::ClassFactory>& MobileButtonBarSkin::lastButtonSkin()
{
    static const auto factory =
        factoryOf<MobileLastButtonBarButtonSkin>("projects.cinefoldMobile.skins.MobileLastButtonBarButtonSkin");
    return factory;
}

void MobileButtonBarSkin::createChildren()
{
    if (auto* bar = dynamic_cast<platform::ui::ButtonBar*>(hostComponent())) {
        using platform::ui::ButtonBar;
        // A style already set on the bar wins: with the first one set and the others unset, just
        // the middle and last are written.
        for (const auto& [style, factory] : {std::pair{&ButtonBar::FIRST_BUTTON_SKIN, firstButtonSkin()},
                 std::pair{&ButtonBar::MIDDLE_BUTTON_SKIN, middleButtonSkin()},
                 std::pair{&ButtonBar::LAST_BUTTON_SKIN, lastButtonSkin()}})
            if (bar->getStyle(*style).isUnset())
                bar->setStyle(*style, factory);
    }
    ButtonBarSkin::createChildren();
    // A data group with another kind of layout fails the cast and keeps its own spacing.
    if (auto layout = std::dynamic_pointer_cast<platform::ui::ButtonBarHorizontalLayout>(dataGroup()->layout()))
        layout->setGap(GAP);
}

}  // namespace projects::cinefoldMobile::skins
