#pragma once

#include "kernel/assets/AssetObject.h"
#include "platform/core/EventDispatcher.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kernel::assets {

// Keeps the media assets of the system by logical name. The asset table is shared by every instance;
// the process-wide instance is replaceable.
class AssetManager : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("kernel.assets::AssetManager", platform::core::EventDispatcher)
public:
    static inline const std::string ASSETS_LOADED = "assetsLoaded";
    static inline const std::string ASSETS_LOADING_ERROR = "assetsLoadingError";
    static inline const std::string ASSETS_LOADING_STOPPED = "assetsLoadingStopped";
    static inline const std::string ASSETS_START_LOADING = "startLoadingAssets";
    static inline const std::string ASSETS_LOADING_PROGRESS = "loadProgress";

    using AssetTable = std::map<std::string, std::shared_ptr<AssetObject>>;

    // Forgets every registered asset (the table is shared).
    AssetManager();
    ~AssetManager() override = default;

    // The installed instance; a plain manager is made on first use.
    static AssetManager& getInstance();
    static void setInstance(std::shared_ptr<AssetManager> manager);

    static std::string eventLoadedName(const std::string& logicalName) { return "loaded_" + logicalName; }
    static std::string eventLoadedInstance(const std::string& name) { return "loaded_" + name; }

    // A new record from the percent-decoded URL when the name is unknown; otherwise only the known
    // record's URL is recomputed from the URL as given.
    void addAssetWithParams(const std::string& logicalName, const std::string& url, const std::string& contentType);
    // Stores a ready record unless its name is known.
    void addAsset(const std::shared_ptr<AssetObject>& asset);
    std::shared_ptr<AssetObject> getAssetFromCache(const std::string& logicalName) const;
    // A record exists and is loaded.
    bool hasAssetInCache(const std::string& logicalName) const;
    void removeAssetFromCache(const std::string& logicalName);
    // Stops loading, then empties the shared table.
    void clearAllAssets();
    // Ends the current run and announces "assetsLoadingStopped".
    void stopLoading();

    int32_t unloadedAssets() const { return m_unloadedAssets; }
    bool isLoading() const { return m_isLoading; }

protected:
    // The table shared by every instance; subclasses read it.
    static AssetTable& m_assets();

    bool m_isLoading = false;
    int32_t m_filesTotal = 0;
    int32_t m_unloadedAssets = 0;
};

}  // namespace kernel::assets
