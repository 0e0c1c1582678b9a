#pragma once

#include "kernel/assets/AssetLoaderObject.h"
#include "kernel/assets/AssetObject.h"
#include "kernel/assets/LoaderContext.h"
#include "kernel/content/IContentSound.h"
#include "kernel/content/IContentVideo.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Listener.h"
#include "platform/runtime/CallHandle.h"

#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {
class BitmapData;
class DisplayObject;
}  // namespace platform::display

namespace kernel::content {
class Stream;
}

namespace kernel::assets {

// Loads media assets by logical name, one at a time from a first-in, first-out queue guarded by a
// time-out, and keeps them: a picture fills a display target, a sound or video is handed out as its
// stream while it downloads, a document as XML. The queue and the asset table are shared by every
// instance; the process-wide instance is replaceable.
class AssetManager : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("kernel.assets::AssetManager", platform::core::EventDispatcher)
public:
    static inline const std::string ASSETS_LOADED = "assetsLoaded";
    static inline const std::string ASSETS_LOADING_ERROR = "assetsLoadingError";
    static inline const std::string ASSETS_LOADING_STOPPED = "assetsLoadingStopped";
    static inline const std::string ASSETS_START_LOADING = "startLoadingAssets";
    static inline const std::string ASSETS_LOADING_PROGRESS = "loadProgress";
    static inline const std::string ASSET_LOAD_ERROR = "{ASSET_LOAD_ERROR} Could not load asset with url: ";
    static inline const std::string COMMON_ASSETS = "CommonAssets";
    static inline const std::string IMAGE_NOT_AVAILABLE = "imgImageNotAvailable";
    static inline const std::string VIDEO_NOT_AVAILABLE = "imgVideoNotAvailable";
    static inline const std::string PICTURE_LOCALE = "no_NO";
    static constexpr double PLACEHOLDER_WIDTH = 200;
    static constexpr double PLACEHOLDER_HEIGHT = 150;
    // A load that has received more than this many bytes is no longer timed out.
    static constexpr double TIME_OUT_BYTES = 2000;
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    using AssetTable = std::map<std::string, std::shared_ptr<AssetObject>>;
    using Queue = std::deque<AssetLoaderObjectPtr>;  // taken from the front, one entry at a time

    // Settings written by the application at start.
    static inline LoaderContextPtr LOADER_CONTEXT;
    static inline LoaderContextPtr BYTE_LOADER_CONTEXT;
    static inline bool VISTREL_GIF_HACK = false;

    // Forgets every registered asset and every queued load (both are shared).
    AssetManager();
    ~AssetManager() override;

    // The installed instance; a plain manager is made on first use.
    static AssetManager& getInstance();
    static void setInstance(std::shared_ptr<AssetManager> manager);
    // The installed instance as its owners hold it; made on first use as getInstance does.
    static std::shared_ptr<AssetManager> sharedInstance();

    static std::string eventLoadedName(const std::string& logicalName) { return "loaded_" + logicalName; }
    static std::string eventLoadedInstance(const std::string& name) { return "loaded_" + name; }
    // "." + the extension of the media model under the name (or its media URL's ending); none without a model.
    static std::optional<std::string> getExtension(const std::string& logicalName, const std::string& defaultExtension = "xml");
    // Asks for a policy-file check from now on.
    static void allowCrossdomainRequests();

    // A new record from the percent-decoded URL when the name is unknown; otherwise only the known
    // record's URL is recomputed from the URL as given.
    void addAssetWithParams(const std::string& logicalName, const std::string& url, const std::string& contentType);
    // Stores a ready record unless its name is known.
    void addAsset(const std::shared_ptr<AssetObject>& asset);
    std::shared_ptr<AssetObject> getAssetFromCache(const std::string& logicalName) const;
    // A record exists and is loaded.
    bool hasAssetInCache(const std::string& logicalName) const;
    void removeAssetFromCache(const std::string& logicalName);
    // Stops loading, then empties the shared queue and table.
    void clearAllAssets();
    // Drops the content of every record of those content types whose name is not kept.
    void clearUnusedAssets(const std::vector<std::string>& namesToKeep, const std::vector<std::string>& contentTypes);
    // Drops the content of one record and sets it back to "added"; a stream it held is closed.
    void clearAsset(const std::string& logicalName);

    // The display target of a picture, the stream of a sound or video, the XML element of a document,
    // or null when no record has the name.
    virtual platform::core::Variant loadAsset(const std::string& logicalName, bool autoPlay = false, double width = NaN,
        double height = NaN, platform::core::Variant target = nullptr,
        const std::optional<std::string>& pseudoStreamQuery = std::nullopt);
    // Listens for "loaded_" + the name first.
    platform::core::Variant loadAssetWithListener(const std::string& logicalName, bool autoPlay = false,
        double width = NaN, double height = NaN, const platform::core::Listener& listener = {},
        platform::core::Variant target = nullptr);
    virtual void preloadAllAssets();
    // Items are uids (texts) or objects with a text `logicalName` or `uid`.
    virtual void preloadAssetsFromList(const std::vector<platform::core::Variant>& items, bool quiet = false);
    virtual void preloadAssetsFromLogicalNames(const std::vector<std::string>& logicalNames);

    // Ends the current load and empties the shared queue; announces "assetsLoadingStopped".
    void stopLoading();
    void stopStream(const std::shared_ptr<content::IContentStream>& stream);
    void stopAllStreams();

    bool hasQueue() const { return !m_queue().empty(); }
    int32_t filesTotal() const { return m_filesTotal; }
    int32_t unloadedAssets() const { return m_unloadedAssets; }
    int32_t currentIndex() const { return static_cast<int32_t>(m_queue().size()); }
    bool isLoading() const { return m_isLoading; }
    const std::shared_ptr<AssetObject>& activeLoadingObject() const { return m_activeObject; }
    const AssetLoaderObjectPtr& activeLoaderObject() const { return m_activeLoaderObject; }
    static Queue& queue() { return m_queue(); }
    // The logical name of the stream being loaded; none when the active load is no stream.
    std::optional<std::string> loadingLogicalName() const;
    // Kilobits per second.
    double averageDownloadRate() const { return m_averageDownloadRate * 8; }
    const std::shared_ptr<content::IContentSound>& contentSound() const { return m_sound; }
    const std::shared_ptr<content::IContentVideo>& contentVideo() const { return m_video; }

    // Milliseconds; 0 or less: no time-out.
    void setTimeOutDuration(int32_t ms) { m_timeOutDuration = ms; }
    // The first true fetches the two placeholder pictures from the "CommonAssets" bundle.
    void setUseUnavailableImages(bool value);
    const std::shared_ptr<platform::display::BitmapData>& imageNotAvailable() const { return m_imageNotAvailable; }
    std::shared_ptr<platform::display::BitmapData> videoNotAvailable;

    // A new object of the same registered class, made without arguments, with the transform, filters
    // and bitmap-caching hint of `object`; null for null or a class that cannot be made by name.
    static std::shared_ptr<platform::display::DisplayObject> duplicateDisplayObject(
        const std::shared_ptr<platform::display::DisplayObject>& object);

    // Called by the image loaders before they ask for a picture.
    virtual void updateImageProxyURL(const std::string&) {}

    // The factory hooks.
    virtual std::shared_ptr<content::IContentVideo> createContentVideoInstance(
        const std::string& logicalName, const std::string& url, double width, double height);

protected:
    static AssetTable& m_assets();
    static Queue& m_queue();

    virtual AssetLoaderObjectPtr createAssetLoaderObject(const std::shared_ptr<AssetObject>& asset);
    virtual std::shared_ptr<content::IContentVideo> createContentVideo(bool loopable, const std::string& logicalName,
        const std::shared_ptr<content::Stream>& stream, double width, double height);

    virtual void loadNextAsset();
    virtual void loadData();
    virtual void requestTimedOut();
    virtual void assetsLoaded();
    virtual void onLoadComplete(platform::core::Event& event);
    virtual void onLoadError(platform::core::Event& event);
    virtual void onLoadProgress(platform::core::Event& event);
    virtual void getCorrectContent();
    virtual void addEventListeners(const platform::core::Variant& loader);
    virtual void removeEventListeners(const platform::core::Variant& loader);
    virtual void dispatchLoadedEvent(const std::string& logicalName, const platform::core::Variant& target);

    // Whether the active record is an animated GIF picture that goes to the byte loader.
    bool isGIF(const AssetObject& asset) const;

    bool m_isLoading = false;
    int32_t m_filesTotal = 0;
    AssetLoaderObjectPtr m_activeLoaderObject;
    std::shared_ptr<AssetObject> m_activeObject;
    platform::core::Variant m_activeTarget = nullptr;
    int32_t m_timeOutDuration = 20000;
    platform::runtime::CallHandle m_timeOutInterval;
    int32_t m_unloadedAssets = 0;
    std::shared_ptr<content::IContentSound> m_sound;
    std::shared_ptr<content::IContentVideo> m_video;
    double m_downloadStartTime = NaN;
    double m_downloadTime = NaN;
    double m_averageDownloadRate = 0;
    double m_downloadCount = 0;
    std::shared_ptr<platform::display::BitmapData> m_imageNotAvailable;
    bool m_useUnavailableImages = false;
    bool m_mobileMode = false;

private:
    void queueAsset(const std::shared_ptr<AssetObject>& asset, std::vector<AssetObject*>& taken);
    void runPreload(bool quiet);
    void cancelTimeOut();
    void assetLoaded(bool fireLoadedEvent);
    void fitTarget(platform::display::DisplayObject& target) const;
    // Closes the active picture or byte loader (the time-out leaves nothing open).
    void closeActiveLoader();
    // Registers the handlers and runs `load`; a load that cannot start fails at once.
    bool startLoad(const platform::core::Variant& loader, const std::function<void()>& load);
    std::shared_ptr<content::IContentSound> createContentSound(const std::string& logicalName, const std::string& url,
        bool policyCheck);
};

}  // namespace kernel::assets
