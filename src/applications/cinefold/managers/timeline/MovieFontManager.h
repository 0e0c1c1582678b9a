#pragma once

#include "riaFramework/managers/FontManager.h"

#include <map>
#include <string>
#include <vector>

namespace applications::cinefold::managers {

// The font manager of the movie canvas: comic and display families of drawings go to the families the movie
// offers, and a font already registered in the same style and kind is not fetched again.
class MovieFontManager : public riaFramework::managers::FontManager {
    PLATFORM_CLASS_NAME("applications.cinefold.managers::MovieFontManager", riaFramework::managers::FontManager)
public:
    // Build with FontManager::create<MovieFontManager>(), which makes it the instance. Sets
    // FIRST_SLIDE_IS_LOADED.
    MovieFontManager();

protected:
    std::map<std::string, std::string> createFontReplacementMap() override;
    // None.
    std::vector<std::string> createFontsToIgnore() override;
};

}  // namespace applications::cinefold::managers
