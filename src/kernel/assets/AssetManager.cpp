#include "kernel/assets/AssetManager.h"

#include "platform/core/Text.h"

namespace kernel::assets {

namespace {

std::shared_ptr<AssetManager>& installed()
{
    static std::shared_ptr<AssetManager> manager;
    return manager;
}

}  // namespace

AssetManager::AssetTable& AssetManager::m_assets()
{
    static AssetTable table;
    return table;
}

AssetManager::AssetManager()
{
    clearAllAssets();
}

AssetManager& AssetManager::getInstance()
{
    auto& manager = installed();
    if (!manager)
        manager = std::make_shared<AssetManager>();
    return *manager;
}

void AssetManager::setInstance(std::shared_ptr<AssetManager> manager)
{
    installed() = std::move(manager);
}

void AssetManager::addAssetWithParams(const std::string& logicalName, const std::string& url, const std::string& contentType)
{
    auto& table = m_assets();
    auto it = table.find(logicalName);
    if (it == table.end()) {
        table[logicalName] = std::make_shared<AssetObject>(logicalName, platform::core::unescape(url), contentType);
        ++m_unloadedAssets;
        return;
    }
    it->second->updateUrl(url, logicalName);
}

void AssetManager::addAsset(const std::shared_ptr<AssetObject>& asset)
{
    if (!asset)
        return;
    auto& table = m_assets();
    if (table.count(asset->logicalName()))
        return;
    table[asset->logicalName()] = asset;
    ++m_unloadedAssets;
}

std::shared_ptr<AssetObject> AssetManager::getAssetFromCache(const std::string& logicalName) const
{
    auto& table = m_assets();
    auto it = table.find(logicalName);
    return it == table.end() ? nullptr : it->second;
}

bool AssetManager::hasAssetInCache(const std::string& logicalName) const
{
    auto asset = getAssetFromCache(logicalName);
    return asset && asset->isLoaded();
}

void AssetManager::removeAssetFromCache(const std::string& logicalName)
{
    m_assets().erase(logicalName);
}

void AssetManager::clearAllAssets()
{
    stopLoading();
    m_assets().clear();
    m_filesTotal = 0;
    m_unloadedAssets = 0;
}

void AssetManager::stopLoading()
{
    m_filesTotal = 0;
    m_isLoading = false;
    dispatchEvent(ASSETS_LOADING_STOPPED);
}

}  // namespace kernel::assets
