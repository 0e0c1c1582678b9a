#pragma once

#include "platform/core/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kernel::assets {
class AssetManager;
}
namespace platform::display {
class Sprite;
}
namespace riaFramework::data {
class IShape;
class IShapeAsset;
}  // namespace riaFramework::data
namespace riaFramework::views::shapes {
class IShapeView;
}

namespace riaFramework::utils {

// Loads the media asset of one asset-backed shape by its logical name into a fresh sprite through the
// asset manager, sends "complete" once the asset is in `content`, then reports the end of the load on
// the shape: `isLoadingAsset` goes back to false and the shape's callback runs, or "shapeAssetAdded"
// goes out with the view. Every load ends in one report: a missing asset, a failed load, an address
// that is not loaded, a load the asset manager abandons after its time-out or drops from its queue.
class ShapeAssetLoader : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("riaFramework.utils::ShapeAssetLoader", platform::core::EventDispatcher)
public:
    static inline const std::string COMPLETE = "complete";

    // Takes the current asset manager.
    ShapeAssetLoader();
    ~ShapeAssetLoader() override;

    // Starts loading the bound shape's asset; a load under way is left to end unheard.
    void load();

    const std::shared_ptr<platform::display::Sprite>& content() const { return m_content; }
    void setContent(std::shared_ptr<platform::display::Sprite> value) { m_content = std::move(value); }
    // Binds the loader to the view and to the view's shape as it is now.
    std::shared_ptr<views::shapes::IShapeView> view() const { return m_view.lock(); }
    void setView(const std::shared_ptr<views::shapes::IShapeView>& view);
    bool isLoading() const { return m_loading; }

    // Media are loaded from http and https addresses and from relative ones only.
    static bool isLoadableAddress(const std::string& url);
    // The address as log lines carry it: without its query or fragment.
    static std::string addressForLog(const std::string& url);
    // Ends a load on the shape: the mark cleared, then its callback or "shapeAssetAdded" with the view.
    static void reportOnShape(
        const std::shared_ptr<data::IShape>& shape, const std::shared_ptr<views::shapes::IShapeView>& view);

private:
    // The loads waiting on one asset manager: it hears the manager's shared events once for all of them.
    class Waiting;

    void onLoaded(platform::core::Event& event);
    // The asset manager holds the load neither as its active load nor in its queue any more.
    void abandoned();
    void listen(bool on);
    void report();

    std::shared_ptr<kernel::assets::AssetManager> m_assetManager;
    std::shared_ptr<Waiting> m_waiting;
    uint64_t m_waitingSerial = 0;
    std::shared_ptr<platform::display::Sprite> m_content;
    std::weak_ptr<views::shapes::IShapeView> m_view;
    std::shared_ptr<data::IShape> m_shape;
    data::IShapeAsset* m_asset = nullptr;
    std::string m_loadedType;
    bool m_loading = false;
};

}  // namespace riaFramework::utils
