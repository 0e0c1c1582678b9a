#pragma once

#include "platform/ui/ViewState.h"

#include <string>
#include <vector>

namespace projects::cinefoldMobile::skins {

// What the application's style sheet needs before it is read: the shell skins registered by their
// dotted class names (the sheet names them with ClassReference), and the four embedded font families
// in their bold and normal weights.
class ShellStyles {
public:
    // Registers the shell skins; repeated calls change nothing.
    static void registerSkins();
    // Registers "ArialCFF" and "HelveticaCFF" for the rich text engine and "ArialNOCFF" and
    // "HelveticaNOCFF" for plain text fields from the sans font files of `fontFolder` (the shipped
    // folder when empty). Returns false when a file could not be read.
    static bool registerFonts(const std::string& fontFolder = {});

    // The states of a button's skin: up, over, down, disabled, upAndSelected, downAndSelected, selected.
    static std::vector<platform::ui::ViewState> buttonStates();

    ShellStyles() = delete;
};

}  // namespace projects::cinefoldMobile::skins
