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

#include "kernel/support/RegistryScope.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

namespace smiltest {

inline std::string golden(const std::string& name)
{
    std::ifstream in(std::string(SMIL_GOLDEN_DIR) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The clip uids of a document renamed "uid-1", "uid-2"... in order of appearance.
inline std::string numberedUids(const std::string& document)
{
    static const std::regex uid("tovrand:uid=\"([^\"]*)\"");
    std::map<std::string, int> numbers;
    std::string out;
    auto last = document.cbegin();
    for (std::sregex_iterator it(document.begin(), document.end(), uid), end; it != end; ++it) {
        const std::string value = (*it)[1];
        auto [entry, added] = numbers.emplace(value, static_cast<int>(numbers.size()) + 1);
        out.append(last, (*it)[0].first);
        out += "tovrand:uid=\"uid-" + std::to_string(entry->second) + "\"";
        last = (*it)[0].second;
    }
    out.append(last, document.cend());
    return out;
}

// A sequence manager in the holder, an empty registry, the project settings and the layer list put back
// afterwards, and clip times kept to the millisecond while clips are built.
class SMILFixture : public testing::Test {
protected:
    using LayerData = applications::cinefold::data::LayerData;
    using Settings = applications::cinefold::gui::Settings;

    void SetUp() override
    {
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
    }

    std::shared_ptr<applications::cinefold::managers::SMILManagerBase> sequence;
    test::RegistryScope registry;

private:
    std::string m_type, m_creator;
};

}  // namespace smiltest
