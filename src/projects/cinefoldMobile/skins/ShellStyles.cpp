/*
 * Fills two global registries that the application's style sheet relies on, skin classes by dotted
 * name and font files by family, weight and kind, and supplies a common list of button states.
 * Skins already registered are left alone, whereas the fonts are handed to the registry on each
 * call. WizardButtonSkin takes its states from here.
 */
#include "projects/cinefoldMobile/skins/ShellStyles.h"

#include "projects/cinefoldMobile/skins/ExportFormSkin.h"
#include "projects/cinefoldMobile/skins/IconButtonSkin.h"
#include "projects/cinefoldMobile/skins/LinkSkin.h"
#include "projects/cinefoldMobile/skins/MenuSkin.h"
#include "projects/cinefoldMobile/skins/MobileButtonBarSkin.h"
#include "projects/cinefoldMobile/skins/MobileButtonSkin.h"
#include "projects/cinefoldMobile/skins/MobileCheckBoxSkin.h"
#include "projects/cinefoldMobile/skins/MobileFormSkin.h"
#include "projects/cinefoldMobile/skins/MobileLoadingSkin.h"
#include "projects/cinefoldMobile/skins/MobileHSliderSkin.h"
#include "projects/cinefoldMobile/skins/MobilePanelSkin.h"
#include "projects/cinefoldMobile/skins/MobileTextInputSkin.h"
#include "projects/cinefoldMobile/skins/WizardButtonSkin.h"

#include "platform/text/FontRegistry.h"
#include "platform/text/FontStyle.h"
#include "platform/text/FontType.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/SkinState.h"

#include <vector>

namespace projects::cinefoldMobile::skins {

namespace {

// Registers a factory that makes a new T on each call, so T needs a default constructor. A name
// that is already taken keeps its earlier factory, which also makes repeated calls harmless.
template <class T>
void registerSkin(const std::string& dottedName)
{
    if (!platform::ui::ClassFactory::isRegistered(dottedName))
        platform::ui::ClassFactory::registerClass(dottedName, [] { return std::make_shared<T>(); });
}

}  // namespace

void ShellStyles::registerSkins()
{
    // The strings use a dot before the class name, while PLATFORM_CLASS_NAME in the skins uses
    // "::". The dotted form is the key here, so renaming a skin means changing the string as well
    // as the template argument.
    registerSkin<IconButtonSkin>("projects.cinefoldMobile.skins.IconButtonSkin");
    registerSkin<MobileFormSkin>("projects.cinefoldMobile.skins.MobileFormSkin");
    registerSkin<MobileLoadingSkin>("projects.cinefoldMobile.skins.MobileLoadingSkin");
    registerSkin<MobilePanelSkin>("projects.cinefoldMobile.skins.MobilePanelSkin");
    registerSkin<MobileButtonSkin>("projects.cinefoldMobile.skins.MobileButtonSkin");
    registerSkin<WizardButtonSkin>("projects.cinefoldMobile.skins.WizardButtonSkin");
    registerSkin<MenuSkin>("projects.cinefoldMobile.skins.MenuSkin");
    registerSkin<LinkSkin>("projects.cinefoldMobile.skins.LinkSkin");
    registerSkin<MobileCheckBoxSkin>("projects.cinefoldMobile.skins.MobileCheckBoxSkin");
    registerSkin<MobileTextInputSkin>("projects.cinefoldMobile.skins.MobileTextInputSkin");
    registerSkin<MobileButtonBarSkin>("projects.cinefoldMobile.skins.MobileButtonBarSkin");
    registerSkin<MobileHSliderSkin>("projects.cinefoldMobile.skins.MobileHSliderSkin");
    registerSkin<ExportFormSkin>("projects.cinefoldMobile.skins.ExportFormSkin");
}

// Builds a new list on each call, so a skin may change its own copy. The loop goes over pointers
// to the shared names, and each string is copied once, into its state.
std::vector<platform::ui::ViewState> ShellStyles::buttonStates()
{
    using platform::ui::SkinState;
    std::vector<platform::ui::ViewState> states;
    for (const std::string* name : {&SkinState::UP, &SkinState::OVER, &SkinState::DOWN, &SkinState::DISABLED,
             &SkinState::UP_AND_SELECTED, &SkinState::DOWN_AND_SELECTED, &SkinState::SELECTED})
        states.push_back({*name, nullptr, nullptr});
    // The order is that of the list above, from UP to SELECTED, and each state carries nothing but
    // its name.
    return states;
}

bool ShellStyles::registerFonts(const std::string& fontFolder)
{
    using platform::text::FontRegistry;
    using platform::text::FontStyle;
    using platform::text::FontType;
    const std::string folder = fontFolder.empty() ? FontRegistry::DEFAULT_FONT_FOLDER : fontFolder;
    // Both paths are the folder, a slash, the sans file name and the weight: the folder "fonts"
    // gives "fonts/", the file name and "-Regular.ttf". A folder passed in therefore needs no
    // slash at its end.
    const std::string regular = folder + "/" + FontRegistry::SANS_FILE + "-Regular.ttf";
    const std::string bold = folder + "/" + FontRegistry::SANS_FILE + "-Bold.ttf";
    bool all = true;
    auto& registry = FontRegistry::instance();
    // The files are read when text first shows in one of the families.
    for (const auto& [family, kind] : {std::pair{"ArialCFF", FontType::EMBEDDED_CFF},
             std::pair{"HelveticaCFF", FontType::EMBEDDED_CFF}, std::pair{"ArialNOCFF", FontType::EMBEDDED},
             std::pair{"HelveticaNOCFF", FontType::EMBEDDED}}) {
        // The call stands left of && so that it runs even after an earlier failure; with the
        // operands swapped, one failed file would skip all the later ones. Four families in two
        // weights make eight calls, and one false among them makes the result false.
        all = registry.registerFontFile(family, FontStyle::REGULAR, kind, regular) && all;
        all = registry.registerFontFile(family, FontStyle::BOLD, kind, bold) && all;
    }
    return all;
}

}  // namespace projects::cinefoldMobile::skins
