#include "foundation/kernel/instance/InstanceConfigurator.h"
#include "foundation/kernel/instance/InstanceConfiguratorRegistry.h"
#include "foundation/kernel/instance/InstanceConstants.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using foundation::kernel::instance::InstanceConfigurator;
using foundation::kernel::instance::InstanceConfiguratorRegistry;
using Items = std::vector<std::string>;

TEST(InstanceConfigurator, StartsEmpty)
{
    InstanceConfigurator configurator;
    EXPECT_EQ(configurator.exportMaxSecs(), -1);
    EXPECT_FALSE(configurator.importEnabled());
    EXPECT_EQ(configurator.instanceName(), "");
    EXPECT_FALSE(configurator.defaultExportOption().has_value());
    EXPECT_FALSE(configurator.hasFeature(foundation::kernel::instance::InstanceConstants::AUDIO_RECORDING));
    EXPECT_TRUE(configurator.menuItems().empty());
    EXPECT_TRUE(configurator.submenuItems().empty());
}

TEST(InstanceConfigurator, FeatureIdsFillTheMenus)
{
    struct Case {
        const char* name;
        Items added;
        Items menu;
        Items submenu;
        bool importEnabled;
    };
    const std::vector<Case> cases = {
        {"submenu marker", {"submenu_import"}, {}, {"import"}, true},
        {"menu marker twice", {"menu_help", "menu_help"}, {"help", "help"}, {}, false},
        {"marker inside the id", {"editor_menu_undo"}, {"undo"}, {}, false},
        {"first marker counts", {"menu_a_menu_b"}, {"a_menu_b"}, {}, false},
        {"import on the main menu", {"menu_import"}, {"import"}, {}, true},
        {"no marker", {"audio_recording"}, {}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InstanceConfigurator configurator;
        configurator.addFeatures(c.added);
        EXPECT_EQ(configurator.menuItems(), c.menu);
        EXPECT_EQ(configurator.submenuItems(), c.submenu);
        EXPECT_EQ(configurator.importEnabled(), c.importEnabled);
        for (const auto& id : c.added)
            EXPECT_TRUE(configurator.hasFeature(id));
    }
}

TEST(InstanceConfigurator, RemovingAFeatureLeavesTheMenus)
{
    InstanceConfigurator configurator;
    configurator.addFeature("menu_help");
    configurator.addFeature("menu_help");
    configurator.removeFeature("menu_help");
    configurator.removeFeature("never_added");

    EXPECT_FALSE(configurator.hasFeature("menu_help"));  // held once, removed once
    EXPECT_EQ(configurator.menuItems(), (Items{"help", "help"}));

    configurator.setMenuItems({"import"});
    EXPECT_TRUE(configurator.importEnabled());
}

TEST(InstanceConfiguratorRegistry, HoldsTheInstalledConfiguration)
{
    EXPECT_EQ(InstanceConfiguratorRegistry::instance(), nullptr);
    auto configurator = std::make_shared<InstanceConfigurator>();
    configurator->setInstanceName("lumacut_camera_app");
    InstanceConfiguratorRegistry::setInstance(configurator);
    EXPECT_EQ(InstanceConfiguratorRegistry::instance()->instanceName(), "lumacut_camera_app");
    InstanceConfiguratorRegistry::setInstance(nullptr);
}
