#pragma once

#include "applications/cinefold/controllers/ExportToken.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Variant.h"

#include <cmath>
#include <memory>
#include <string>

namespace projects::cinefoldMobile::models {

// One share-and-publish request: the file's project folder, the theme, the export job and, once
// saved, the movie project's id. Fires "loaded" when the stored item's model is ready and "complete"
// when the save has ended.
class ShareToken : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.models::ShareToken", platform::core::EventDispatcher)
public:
    static inline const std::string COMPLETE = "complete";

    double themeId = NAN;
    std::shared_ptr<applications::cinefold::controllers::ExportToken> exportToken;
    double projectFolderId = NAN;
    double savedEditId = NAN;
    // The save ended without storing the movie project it should have stored.
    bool saveFailed = false;
    std::string logicalName;
    bool enabled = false;
    bool active = true;
    std::string name;
    platform::core::Variant snapshot;  // a bitmap
};

using ShareTokenPtr = std::shared_ptr<ShareToken>;

}  // namespace projects::cinefoldMobile::models
