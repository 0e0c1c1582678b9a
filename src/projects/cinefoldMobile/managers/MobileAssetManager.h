#pragma once

#include "kernel/assets/AssetManager.h"
#include "platform/files/File.h"
#include "projects/cinefoldMobile/managers/FileDownloadManager.h"

#include <map>
#include <memory>
#include <string>

namespace projects::cinefoldMobile::managers {

// The asset manager of the theme catalogue: keeps a copy of every medium it loads in the folder
// "proxyFiles" of the storage directory and loads from the copy from then on. Single loads stream from
// the network and store the medium in the background once loaded; a preload downloads every file
// first and holds the queue until the downloads are done.
class MobileAssetManager : public kernel::assets::AssetManager {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.managers::MobileAssetManager", kernel::assets::AssetManager)
public:
    static inline const std::string CACHE_FOLDER = "proxyFiles";

    MobileAssetManager();
    ~MobileAssetManager() override;

    platform::core::Variant loadAsset(const std::string& logicalName, bool autoPlay = false, double width = NaN,
        double height = NaN, platform::core::Variant target = nullptr,
        const std::optional<std::string>& pseudoStreamQuery = std::nullopt) override;
    void preloadAllAssets() override;
    void preloadAssetsFromList(const std::vector<platform::core::Variant>& items, bool quiet = false) override;
    void preloadAssetsFromLogicalNames(const std::vector<std::string>& logicalNames) override;
    std::shared_ptr<kernel::content::IContentVideo> createContentVideoInstance(
        const std::string& logicalName, const std::string& url, double width, double height) override;

    // The cache file name of an asset: its logical name, with the media model's extension.
    std::string getDownloadName(const std::string& logicalName) const;
    const FileDownloadManagerPtr& downloadManager() const { return m_downloadManager; }
    const platform::files::File& cacheFolder() const { return m_cacheFolder; }
    bool fullDownload() const { return m_fullDownload; }

protected:
    kernel::assets::AssetLoaderObjectPtr createAssetLoaderObject(
        const std::shared_ptr<kernel::assets::AssetObject>& asset) override;
    void loadNextAsset() override;
    void assetsLoaded() override;
    void onLoadComplete(platform::core::Event& event) override;
    void onLoadError(platform::core::Event& event) override;

    // Points the asset at its valid copy, or at the local file or the network address, and downloads
    // it when asked.
    void downloadAsset(const std::string& logicalName, bool startDownload, bool useLocalFile);
    void checkForDownload(const std::string& logicalName);
    void finishHandler(const MobileDownloadObjectPtr& record);
    void initializePreload();
    void onPreloadProgress(platform::core::Event& event);
    // After a failed load: back to the network address, content dropped, copy deleted.
    void clearDownloadedAsset(const std::string& logicalName);

private:
    bool isFLVProxiedVideo(const std::string& logicalName) const;
    // The address the asset is fetched from, for its address before the cache replaced it.
    std::string networkAddressOf(const std::string& logicalName, const std::string& href) const;
    // The asset's address as it was before the cache pointed it at a local file.
    std::string sourceAddressOf(const kernel::assets::AssetObject& asset, const std::string& localUrl);

    platform::files::File m_cacheFolder;
    FileDownloadManagerPtr m_downloadManager;
    bool m_fullDownload = false;
    int m_preloadDownloadCount = 0;
    std::shared_ptr<kernel::assets::AssetObject> m_progressRecord;
    // Addresses the assets had before they were pointed at their copies, kept so that a copy stored by
    // an earlier run that fails to load can give its asset back the network address.
    std::map<std::string, std::string> m_sourceAddresses;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace projects::cinefoldMobile::managers
