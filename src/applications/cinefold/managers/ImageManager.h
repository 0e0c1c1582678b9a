#pragma once

#include "applications/cinefold/managers/ImageInfo.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Variant.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class DisplayObject;
}
namespace platform::media {
class GIFPlayer;
}
namespace kernel::assets {
class AssetManager;
}
namespace kernel::transitions {
class ITransitionManager;
}

namespace applications::cinefold::managers {

// Puts pictures into image streams: takes each stream's picture from the store of imported comic images,
// the asset manager or the configured missing-image picture, turns an animated GIF into a playing GIF
// player, fits the stream into its box and tells it ("assetLoaded"), and a batch's caller ("assetsLoaded"),
// when it is done. Several may exist, each with its own waiting streams.
class ImageManager : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("applications.cinefold.managers::ImageManager", platform::core::EventDispatcher)
public:
    static inline const std::string ASSET_LOADED = "assetLoaded";
    static inline const std::string ASSETS_LOADED = "assetsLoaded";

    using TargetPtr = std::shared_ptr<kernel::content::NewContentImage>;

    static ImageManager& getInstance();
    static std::shared_ptr<ImageManager> sharedInstance();
    static void setInstance(std::shared_ptr<ImageManager> manager);

    // Takes the process-wide asset manager and follows its stops.
    ImageManager();
    ~ImageManager() override;
    ImageManager(const ImageManager&) = delete;
    ImageManager& operator=(const ImageManager&) = delete;

    // Loads the picture of the target's logical name into it, fitted into width x height. With `map` false
    // the target is not recorded again (a batch has recorded it).
    void loadAssetToImage(const TargetPtr& target, double width, double height, bool map = true);
    // All targets share the box; "assetsLoaded" ends the batch (before the return when every picture is
    // there at once).
    void loadAssetsToImages(const std::vector<TargetPtr>& targets, double width, double height);
    // Asks the asset manager to bring the image's URL up to date; the second value is not passed on.
    void updateImageUrlPath(const std::string& logicalName, const platform::core::Variant& second = {});

    // The transition manager of the player shown last, while its factory keeps it.
    void setTransitionManager(const std::shared_ptr<kernel::transitions::ITransitionManager>& manager)
    {
        m_transitionManager = manager;
    }
    const std::shared_ptr<kernel::assets::AssetManager>& assetManager() const { return m_assetManager; }
    void setAssetManager(std::shared_ptr<kernel::assets::AssetManager> manager) { m_assetManager = std::move(manager); }

    // The number of targets waiting for a name.
    std::size_t waitingFor(const std::string& logicalName) const;

private:
    void onAssetLoaded(platform::core::Event& event);
    void onAssetsLoadingStopped(platform::core::Event& event);
    void onGIFFrame(platform::core::Event& event);
    void deliver(const std::string& name, const std::shared_ptr<platform::display::DisplayObject>& picture, bool fit);
    void handOffToTransition(const std::string& name, platform::core::Event& event);
    void unsubscribe(const std::string& name);
    // The picture of the store of imported comic images under the name, or none.
    std::shared_ptr<platform::display::DisplayObject> comicImage(const std::string& name) const;

    static std::shared_ptr<ImageManager>& installed();

    std::weak_ptr<kernel::transitions::ITransitionManager> m_transitionManager;
    bool m_batchLoading = false;
    std::shared_ptr<kernel::assets::AssetManager> m_assetManager;
    // The asset manager whose stop this manager follows: the one current when it was built.
    std::weak_ptr<kernel::assets::AssetManager> m_stopSource;
    std::map<std::string, std::vector<ImageInfo>> m_imagesMap;
    // GIF players reading their bytes, until their first frame is shown.
    std::vector<std::shared_ptr<platform::media::GIFPlayer>> m_decoding;
};

}  // namespace applications::cinefold::managers
