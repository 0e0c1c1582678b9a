// Themes packages (a zip in IMS Content Packaging) as the catalogue imports them from the delivery
// network: unzipped, the manifest read into models, each resource filled from the archive, the groups
// and themes parsed, and the first theme made current (its media requests fail).
#include "ScriptedHTTP.h"
#include "applications/cinefold/managers/ThemesManager.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "support/main/ManualClock.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using applications::cinefold::managers::ThemesManager;
    {
        test::ManualClock clock;
        auto http = fuzz::ScriptedHTTP::install();
        auto manager = ThemesManager::make();
        manager->setCurrentThemeId(1);
        manager->loadThemesClipart("http://cdn.test/themes.zip");
        // The package first, then every further request fails, turn by turn.
        http->answer(std::string_view(reinterpret_cast<const char*>(data), size));
        for (int turn = 0; turn < 8; ++turn) {
            clock.runDeferred();
            http->failAll();
            clock.advance(25000);
        }
        if (!manager->themes().empty())
            manager->setCurrentTheme(manager->getNextPreset(manager->themes().front()));
        http->failAll();
        clock.runDeferred();
    }
    kernel::assets::AssetManager::getInstance().clearAllAssets();
    kernel::dataModel::ObjectFactory::clearAllObjects();
    return 0;
}
