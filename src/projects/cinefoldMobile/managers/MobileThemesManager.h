#pragma once

#include "applications/cinefold/managers/ThemesManager.h"
#include "platform/files/File.h"

#include <string>

namespace projects::cinefoldMobile::managers {

// The application's theme catalogue: keeps one copy of the themes package in the folder
// "themesClipart" of the storage directory and reads the package from it after the first download,
// and loads theme overlays and music through an offline-caching asset manager. A copy that fails to
// import is deleted, so the next load downloads the package again. Made with
// ThemesManager::make<MobileThemesManager>().
class MobileThemesManager : public applications::cinefold::managers::ThemesManager {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.managers::MobileThemesManager",
        applications::cinefold::managers::ThemesManager)
    friend class applications::cinefold::managers::ThemesManager;

public:
    static inline const std::string CACHE_FOLDER = "themesClipart";

    void loadThemesClipart(const std::string& url) override;

    // The file name taken from the URL of the last load; empty when its last part has no extension.
    const std::string& cachedThemesClipartName() const { return m_cachedThemesClipartName; }
    // The cache folder inside the storage directory.
    platform::files::File cacheFolder() const;

    // The last part of a package URL (after the last "/" or "\") when it ends in "." and one or more
    // letters, digits or underscores; otherwise empty.
    static std::string fileNameOf(const std::string& url);

protected:
    MobileThemesManager() = default;
    void initialize() override;

    std::shared_ptr<kernel::assets::AssetManager> createAssetManager() override;
    std::shared_ptr<applications::cinefold::managers::ImageManager> createImageManager() override;
    std::shared_ptr<kernel::integration::StructureImporter> createClipartImporter() override;
    void onThemesClipartFailed(platform::core::Event& event) override;

private:
    // The cached package's file; a null handle when the last URL gave no file name.
    platform::files::File cachedFile() const;

    std::string m_cachedThemesClipartName;
    std::string m_cachedThemesClipartDirectory = CACHE_FOLDER;
};

}  // namespace projects::cinefoldMobile::managers
