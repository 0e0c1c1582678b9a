// Movie project documents (SMIL): read into layers and clips, written again, and what was written read
// back, which must succeed. Media the document names but nobody holds are asked for and not found.
// The sequence-manager headers name the toolkit's gui::controls unqualified: they come first.
#include "applications/cinefold/managers/SMILManagerBase.h"

#include "ScriptedHTTP.h"
#include "applications/cinefold/gui/Settings.h"
#include "applications/cinefold/managers/LayerManager.h"
#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "applications/cinefold/managers/ThemesManager.h"
#include "applications/cinefold/serialization/Serializer.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/core/Error.h"
#include "support/main/ManualClock.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

namespace cf = applications::cinefold;

// Reads the document to its end, answering every media request with a failure.
void readFully(const std::string& text, fuzz::ScriptedHTTP& http)
{
    cf::serialization::Serializer serializer;
    serializer.deSerialize(text);
    http.failAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    test::ManualClock clock;
    auto http = fuzz::ScriptedHTTP::install();
    auto sequence = std::make_shared<cf::managers::SMILManagerBase>();
    cf::managers::SMILManagerRegistry::instance().setSmil(sequence);
    cf::managers::LayerManager::getInstance().setLayers({});
    cf::managers::ThemesManager::getInstance().setCurrentThemeId(0);
    cf::gui::Settings::TYPE = "video";
    cf::gui::Settings::CREATOR = "";
    kernel::dataModel::ObjectFactory::clearAllObjects();

    std::string written;
    try {
        readFully(std::string(reinterpret_cast<const char*>(data), size), *http);
        written = cf::serialization::Serializer().serialize();
    } catch (const platform::Error&) {
        // not a document
    }
    if (!written.empty()) {
        cf::managers::LayerManager::getInstance().setLayers({});
        try {
            readFully(written, *http);
        } catch (const platform::Error& error) {
            std::fprintf(stderr, "a written document does not read back: %s\n%s\n", error.what(), written.c_str());
            std::abort();
        }
    }

    cf::managers::SMILManagerRegistry::instance().setSmil(nullptr);
    cf::managers::LayerManager::getInstance().setLayers({});
    kernel::assets::AssetManager::getInstance().clearAllAssets();
    kernel::dataModel::ObjectFactory::clearAllObjects();
    clock.runDeferred();
    return 0;
}
