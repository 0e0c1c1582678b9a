/*
 * Decides for each asset whether it loads from its stored copy or from the network, and rewrites
 * the asset's address before the base class loads it. downloadAsset makes that choice; single
 * loads and preloads both reach it through checkForDownload and differ by m_fullDownload. In a
 * preload that flag also makes loadNextAsset wait until the download manager is idle, and
 * assetsLoaded clears it at the end. A failed load takes the reverse path: the network address is
 * restored and the copy removed.
 */
#include "projects/cinefoldMobile/managers/MobileAssetManager.h"

#include "applications/cinefold/managers/ProxyConstants.h"
#include "foundation/utils/BasicEvent.h"
#include "kernel/content/ContentVideo.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/meta/ContentItemMetaConstants.h"
#include "platform/core/ProgressEvent.h"
#include "platform/runtime/Scheduler.h"
#include "services/rpc/enums/ContentTypeConstants.h"
#include "services/rpc/models/IContentItem.h"

namespace projects::cinefoldMobile::managers {

using applications::cinefold::managers::ProxyConstants;
using kernel::assets::AssetObject;
using platform::core::Event;
using platform::core::Variant;

namespace {

std::shared_ptr<kernel::contentModels::AbstractMediaModel> mediaModel(const std::string& logicalName)
{
    return kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::AbstractMediaModel>(
        logicalName);
}

// Replaces one occurrence at most. An empty part is refused because find would match it at
// position 0 and the replacement would be inserted in front of the text.
bool replaceFirst(std::string& text, const std::string& part, const std::string& replacement)
{
    if (part.empty())
        return false;
    auto at = text.find(part);
    if (at == std::string::npos)
        return false;
    text.replace(at, part.size(), replacement);
    return true;
}

// An empty part counts as not contained, although find would report it at position 0.
bool contains(const std::string& text, const std::string& part)
{
    return !part.empty() && text.find(part) != std::string::npos;
}

}  // namespace

MobileAssetManager::MobileAssetManager()
{
    auto folder = platform::files::File::applicationStorageDirectory().resolvePath(CACHE_FOLDER);
    m_cacheFolder = folder.value();
    // The folder is made before the download manager that is to store files in it.
    if (!m_cacheFolder.exists())
        (void)m_cacheFolder.createDirectory();
    m_downloadManager = std::make_shared<FileDownloadManager>(m_cacheFolder);
    // downloadManager() hands out shared ownership, so the download manager can outlive this
    // object; the weak flag turns a late finish callback into a no-op.
    std::weak_ptr<bool> alive = m_alive;
    m_downloadManager->setFinishCallback([this, alive](const MobileDownloadObjectPtr& record) {
        if (alive.lock())
            finishHandler(record);
    });
}

MobileAssetManager::~MobileAssetManager()
{
    *m_alive = false;
    m_downloadManager->removeEventListener(
        FileDownloadManager::PROGRESS, this, &MobileAssetManager::onPreloadProgress);
}

// True only for a video model that has a content item whose proxy status reads "1". A true result
// therefore also guarantees that the model exists, which networkAddressOf relies on.
bool MobileAssetManager::isFLVProxiedVideo(const std::string& logicalName) const
{
    auto model = mediaModel(logicalName);
    if (!model || !contains(model->contentType(), services::rpc::enums::ContentTypeConstants::VIDEO)
        || !model->contentItem())
        return false;
    return model->contentItem()->getMeta(kernel::meta::ContentItemMetaConstants::FLV_PROXY_STATUS).toString() == "1";
}

// Without a media model the bare logical name is used, and "xml" models get no extension. For a
// logical name "a12" with extension "mp4" the result is "a12.mp4", or "a12.flv" when the video is
// proxied. Downloading and removing both build the file name here, so they have to agree on it.
std::string MobileAssetManager::getDownloadName(const std::string& logicalName) const
{
    auto model = mediaModel(logicalName);
    if (!model)
        return logicalName;
    const std::string extension = model->extension();
    std::string name = logicalName;
    if (extension != "xml")
        name += "." + extension;
    if (isFLVProxiedVideo(logicalName))
        replaceFirst(name, extension, "flv");
    return name;
}

std::string MobileAssetManager::networkAddressOf(const std::string& logicalName, const std::string& href) const
{
    if (!isFLVProxiedVideo(logicalName))
        return href;
    std::string address = href;
    // The first matching address form wins: one form swaps the file extension, the other two swap
    // the address part itself. An address that matches none of them is returned unchanged.
    if (contains(href, ProxyConstants::PROXY_CLOUDFRONT_CONTENT))
        replaceFirst(address, mediaModel(logicalName)->extension(), "flv");
    else if (contains(href, ProxyConstants::PROXY_CLOUDFRONT_VIDEO))
        replaceFirst(address, ProxyConstants::PROXY_CLOUDFRONT_VIDEO, ProxyConstants::PROXY_CLOUDFRONT_VIDEO_FLV);
    else if (contains(href, ProxyConstants::TEST_PROXY_CLOUDFRONT_VIDEO))
        replaceFirst(
            address, ProxyConstants::TEST_PROXY_CLOUDFRONT_VIDEO, ProxyConstants::TEST_PROXY_CLOUDFRONT_VIDEO_FLV);
    return address;
}

// An address that differs from the local URL is taken as the source and remembered. Once the asset
// points at its copy, the remembered address is returned instead, or the local one if none was
// kept.
std::string MobileAssetManager::sourceAddressOf(const AssetObject& asset, const std::string& localUrl)
{
    if (asset.href() != localUrl) {
        m_sourceAddresses[asset.logicalName()] = asset.href();
        return asset.href();
    }
    auto kept = m_sourceAddresses.find(asset.logicalName());
    return kept == m_sourceAddresses.end() ? asset.href() : kept->second;
}

void MobileAssetManager::downloadAsset(const std::string& logicalName, bool startDownload, bool useLocalFile)
{
    auto asset = getAssetFromCache(logicalName);
    if (!asset)
        return;
    const std::string fileName = getDownloadName(logicalName);
    const auto file = m_downloadManager->fileOf(fileName);
    if (file.isNull())
        return;
    const std::string localUrl = file.url();
    // Worked out before any setHref below, since that overwrites the address; the call also
    // records the source for clearDownloadedAsset, even when the copy is used.
    const std::string network = networkAddressOf(logicalName, sourceAddressOf(*asset, localUrl));
    // A file that is still being written or is empty does not count as a copy.
    if (file.exists() && !m_downloadManager->isDownloading(logicalName) && file.size() > 0) {
        asset->setHref(localUrl);
        return;
    }
    // With useLocalFile the asset may point at a file that does not exist yet; loadNextAsset holds
    // the queue until the downloads are through.
    asset->setHref(useLocalFile ? localUrl : network);
    // An asset without an address has nothing to fetch.
    if (startDownload && !network.empty())
        m_downloadManager->download(logicalName, fileName, network);
}

// During a preload both arguments are true: fetch the file and load from it. Otherwise both are
// false: a single load streams from the network, and onLoadComplete starts the download
// afterwards.
void MobileAssetManager::checkForDownload(const std::string& logicalName)
{
    downloadAsset(logicalName, m_fullDownload, m_fullDownload);
}

Variant MobileAssetManager::loadAsset(const std::string& logicalName, bool autoPlay, double width, double height,
    Variant target, const std::optional<std::string>& pseudoStreamQuery)
{
    // The address has to be settled before the base class starts loading from it.
    checkForDownload(logicalName);
    return AssetManager::loadAsset(logicalName, autoPlay, width, height, std::move(target), pseudoStreamQuery);
}

kernel::assets::AssetLoaderObjectPtr MobileAssetManager::createAssetLoaderObject(
    const std::shared_ptr<AssetObject>& asset)
{
    if (asset)
        checkForDownload(asset->logicalName());
    return AssetManager::createAssetLoaderObject(asset);
}

std::shared_ptr<kernel::content::IContentVideo> MobileAssetManager::createContentVideoInstance(
    const std::string& logicalName, const std::string& url, double width, double height)
{
    auto video = AssetManager::createContentVideoInstance(logicalName, url, width, height);
    if (auto progressive = std::dynamic_pointer_cast<kernel::content::ContentVideo>(video))
        progressive->setEnabledVideoHacks(false);
    return video;
}

void MobileAssetManager::preloadAllAssets()
{
    // Set before the base call, because createAssetLoaderObject and loadNextAsset read the flag
    // while the run is being set up.
    m_fullDownload = true;
    AssetManager::preloadAllAssets();
    initializePreload();
}

void MobileAssetManager::preloadAssetsFromList(const std::vector<Variant>& items, bool quiet)
{
    m_fullDownload = true;
    AssetManager::preloadAssetsFromList(items, quiet);
    initializePreload();
}

void MobileAssetManager::preloadAssetsFromLogicalNames(const std::vector<std::string>& logicalNames)
{
    m_fullDownload = true;
    AssetManager::preloadAssetsFromLogicalNames(logicalNames);
    initializePreload();
}

void MobileAssetManager::initializePreload()
{
    // A run that ended at once (nothing to load) reports no progress.
    if (!m_fullDownload)
        return;
    // The number of downloads at the start is the fixed total for progress; zero means that no
    // listener was added, which assetsLoaded relies on.
    m_preloadDownloadCount = m_downloadManager->downloadCount();
    if (m_preloadDownloadCount != 0)
        m_downloadManager->addEventListener(
            FileDownloadManager::PROGRESS, this, &MobileAssetManager::onPreloadProgress);
}

void MobileAssetManager::onPreloadProgress(Event& event)
{
    auto* progress = dynamic_cast<platform::core::ProgressEvent*>(&event);
    if (!progress)
        return;
    if (!m_progressRecord)
        m_progressRecord = std::make_shared<AssetObject>();
    m_progressRecord->setFilesTotal(m_preloadDownloadCount);
    // Files done are the starting total less those left: with 5 at the start and 3 left, the index
    // is 2.
    m_progressRecord->setFileIndex(m_preloadDownloadCount - m_downloadManager->downloadCount());
    m_progressRecord->setBytesLoaded(static_cast<int32_t>(progress->bytesLoaded()));
    m_progressRecord->setBytesTotal(static_cast<int32_t>(progress->bytesTotal()));
    dispatchEvent(foundation::utils::BasicEvent::make(ASSETS_LOADING_PROGRESS, Variant::native(m_progressRecord)));
}

void MobileAssetManager::loadNextAsset()
{
    if (m_fullDownload && m_downloadManager->isActive())
        return;
    AssetManager::loadNextAsset();
}

void MobileAssetManager::assetsLoaded()
{
    if (m_preloadDownloadCount != 0) {
        m_preloadDownloadCount = 0;
        m_downloadManager->removeEventListener(
            FileDownloadManager::PROGRESS, this, &MobileAssetManager::onPreloadProgress);
    }
    // The preload state is cleared before the base method runs, so a preload started during that
    // call would keep its own flag.
    m_fullDownload = false;
    AssetManager::assetsLoaded();
}

void MobileAssetManager::finishHandler(const MobileDownloadObjectPtr&)
{
    // Each finished download tries the queue again; loadNextAsset turns the attempt away while the
    // download manager is still active.
    if (m_fullDownload)
        loadNextAsset();
}

void MobileAssetManager::onLoadComplete(Event& event)
{
    // The name is read first, since the base handler may move on to another loading object.
    const std::string logicalName = activeLoadingObject() ? activeLoadingObject()->logicalName() : std::string();
    AssetManager::onLoadComplete(event);
    if (!m_fullDownload && !logicalName.empty())
        downloadAsset(logicalName, true, false);
}

void MobileAssetManager::onLoadError(Event& event)
{
    const std::string logicalName = activeLoadingObject() ? activeLoadingObject()->logicalName() : std::string();
    AssetManager::onLoadError(event);
    if (logicalName.empty())
        return;
    std::weak_ptr<bool> alive = m_alive;
    // The cleanup runs later, after the handling of this error has returned, and is skipped if the
    // manager has been destroyed by then.
    platform::runtime::Scheduler::callAfter(1, [this, alive, logicalName] {
        if (alive.lock())
            clearDownloadedAsset(logicalName);
    });
}

void MobileAssetManager::clearDownloadedAsset(const std::string& logicalName)
{
    if (auto asset = getAssetFromCache(logicalName)) {
        // The download manager's record is asked before removeDownload below. Without a record, as
        // for a copy from an earlier run, the remembered source is used; it is the address before
        // rewriting, so it passes through networkAddressOf again.
        if (auto original = m_downloadManager->getOriginalURL(logicalName))
            asset->setHref(*original);
        else if (auto kept = m_sourceAddresses.find(logicalName); kept != m_sourceAddresses.end())
            asset->setHref(networkAddressOf(logicalName, kept->second));
    }
    clearAsset(logicalName);
    m_downloadManager->removeDownload(logicalName, getDownloadName(logicalName));
}

}  // namespace projects::cinefoldMobile::managers
