/*
 * Supplies the base font manager with a table of replacement families and an empty ignore list,
 * and raises a flag on construction.
 */
#include "applications/cinefold/managers/timeline/MovieFontManager.h"

namespace applications::cinefold::managers {

MovieFontManager::MovieFontManager()
{
    FIRST_SLIDE_IS_LOADED = true;
}

// Keys are the families to replace, values their substitutes: Arial becomes Roboto.
std::map<std::string, std::string> MovieFontManager::createFontReplacementMap()
{
    return {
        {"BiffBamBoom", "KomikaAxis"},
        {"DoohickeyOpen", "Bevan"},
        {"MonsterMash", "SFSlapstickComic"},
        {"AlteHaasGrotesk", "Arimo"},
        {"RoundslabSerif", "MaidenOrange"},
        {"BellyLaugh", "Sniglet"},
        {"Arial", "Roboto"},
        {"StripLettering", "ComicNeue"},
    };
}

std::vector<std::string> MovieFontManager::createFontsToIgnore()
{
    return {};
}

}  // namespace applications::cinefold::managers
