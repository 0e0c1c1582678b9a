#pragma once

// Before any header that declares applications::cinefold::gui: the sequence-manager headers name the
// toolkit's gui::controls unqualified.
#include "applications/cinefold/managers/SMILManagerBase.h"

#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/gui/Settings.h"
#include "applications/cinefold/managers/LayerManager.h"
#include "applications/cinefold/managers/SMILManagerBase.h"
#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "applications/cinefold/managers/ThemesManager.h"
#include "kernel/content/MediaClip.h"

#include "applications/cinefold/serialization/SMILGolden.h"
#include "kernel/support/RegistryScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace smiltest {

// A sequence manager in the holder, an empty registry, the project settings and the layer list put back
// afterwards, and clip times kept to the millisecond while clips are built.
template <class Base = testing::Test>
class SMILFixtureOn : public Base {
protected:
    using LayerData = applications::cinefold::data::LayerData;
    using Settings = applications::cinefold::gui::Settings;

    void SetUp() override
    {
        Base::SetUp();
        sequence = std::make_shared<applications::cinefold::managers::SMILManagerBase>();
        applications::cinefold::managers::SMILManagerRegistry::instance().setSmil(sequence);
        applications::cinefold::managers::ThemesManager::getInstance().setCurrentThemeId(0);
        m_type = Settings::TYPE;
        m_creator = Settings::CREATOR;
        Settings::TYPE = "video";
        Settings::CREATOR = "Ann Lee";
        kernel::content::MediaClip::CORRECT_POSITION = false;
    }
    void TearDown() override
    {
        kernel::content::MediaClip::CORRECT_POSITION = true;
        applications::cinefold::managers::SMILManagerRegistry::instance().setSmil(nullptr);
        applications::cinefold::managers::LayerManager::getInstance().setLayers({});
        applications::cinefold::managers::ThemesManager::getInstance().setCurrentThemeId(0);
        Settings::TYPE = m_type;
        Settings::CREATOR = m_creator;
        Base::TearDown();
    }

    std::shared_ptr<applications::cinefold::managers::SMILManagerBase> sequence;
    test::RegistryScope registry;

private:
    std::string m_type, m_creator;
};

using SMILFixture = SMILFixtureOn<>;

}  // namespace smiltest
