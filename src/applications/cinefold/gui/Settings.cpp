/*
 * Hands out the one shared settings object, built on first use.
 */
#include "applications/cinefold/gui/Settings.h"

namespace applications::cinefold::gui {

Settings& Settings::getInstance()
{
    static Settings instance;
    return instance;
}

}  // namespace applications::cinefold::gui
