#pragma once

#include "applications/cinefold/timeline/IMovieSlideManager.h"
#include "riaFramework/views/ArtCanvas.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::core {
class Event;
}
namespace platform::display {
class BitmapData;
}
namespace riaFramework::data {
class IShape;
class LayerObject;
class ShapeVideo;
}
namespace riaFramework::loaders {
class LoadData;
}
namespace riaFramework::views::shapes {
class IShapeView;
}

namespace applications::cinefold::managers {

// The graphics canvas bridge: the movie's one slide, whose canvas holds one named layer per graphics clip (the
// clip's uid), owned by the timeline layer that holds the clip. It creates, fills, clones, refills and removes
// those layers, keeps the timeline's graphics layers in z-order through the canvas's owner hierarchy, and
// takes a thumbnail of one layer. "populatingFinished" (with the layer name) tells that a layer is filled.
class MovieSlideManager : public timeline::IMovieSlideManager {
    PLATFORM_CLASS_NAME("applications.cinefold.managers::MovieSlideManager", riaFramework::managers::SlideManager)
public:
    using ShapeViews = std::vector<std::shared_ptr<riaFramework::views::shapes::IShapeView>>;
    using LayerHierarchy = riaFramework::views::ArtCanvas::LayerHierarchy;

    static constexpr double THUMBNAIL_SCALE = 0.09;

    // `factory` owns the manager; its canvas size is recorded now.
    MovieSlideManager(riaFramework::factories::FrameworkFactory* factory,
        std::shared_ptr<foundation::riaFramework::commands::CommandManager> commandManager);
    ~MovieSlideManager() override;

    // The one slide: made by the factory, listened to for its loads, without display filters, added without
    // the add event and made current; its controller draws no rubber band.
    void createNewSlide() override;
    std::shared_ptr<riaFramework::data::SlideData> currentSlide() const override { return SlideManager::currentSlide(); }

    // Registers the layer when the canvas has none of that name (an existing one keeps its owner and flag),
    // then fills it from the drawing under the logical name unless `populate` is off or no model has the name.
    void createLayer(const std::string& logicalName, const std::string& layerName, const std::string& owner,
        bool useThumbnails) override;
    void createLayer(const std::string& logicalName, const std::string& layerName, const std::string& owner,
        bool useThumbnails, bool populate);
    // Takes the views out of the layer, the last first, and forgets the layer.
    void removeLayer(const std::string& layerName, const ShapeViews& views);
    // Every layer and every owner goes, so a following project starts its z-order afresh.
    void removeAllLayers();
    // Puts views taken out earlier back into the layer (made when missing) under the owner; announces nothing.
    void updateLayer(const std::string& layerName, const ShapeViews& views, const std::string& owner);
    // Fills the layer (made, populated, when missing) with copies of the views' shapes and announces it.
    void cloneLayer(const std::string& layerName, const ShapeViews& views, const std::string& owner);
    // Every slide to player mode (true) or back.
    void changeController(bool playerMode);

    // An owner already recorded keeps its place; a negative position is refused.
    void addLayerOwnerToHierarchy(const std::string& owner, int index) override;
    void removeLayerOwnerFromHierarchy(const std::string& owner);
    void removeAllLayerOwners();
    // The owner records, shared with the canvas; empty before the slide exists.
    LayerHierarchy layerHierarchy() const;

    // A picture of the layer alone at THUMBNAIL_SCALE; the shown layers and an empty selection afterwards.
    std::shared_ptr<platform::display::BitmapData> getLayerThumbnail(const std::string& layerName);

    int32_t recordedCanvasWidth() const { return m_canvasWidth; }
    int32_t recordedCanvasHeight() const { return m_canvasHeight; }

private:
    std::shared_ptr<riaFramework::views::ArtCanvas> canvas() const;
    std::shared_ptr<riaFramework::data::LayerObject> layerFor(const std::string& layerName, const std::string& owner,
        bool useThumbnails);
    void recordCanvasSize();
    // The locked, transparent background that a picture- or video-backed layer starts with.
    void addPlaceholderBackground(const std::string& layerName);
    void addPictureLayer(const std::string& pictureName, const std::string& layerName);
    void addVideoLayer(const std::string& videoName, const std::string& layerName);
    // Makes the shape's view and puts it on the layer (hidden); a quick redraw is asked for.
    void addToLayer(const std::string& layerName, const std::shared_ptr<riaFramework::data::IShape>& shape);
    void centre(riaFramework::data::IShape& shape);
    // The number of views in the canvas layers of the owner's graphics clips, placeholder backgrounds excepted.
    int32_t countedViewsOf(const std::string& owner) const;
    void dispatchPopulated(const std::string& layerName);
    void onSlidePopulated(platform::core::Event& event);
    void onVideoAssetAdded(platform::core::Event& event);

    int32_t m_canvasWidth = 0;
    int32_t m_canvasHeight = 0;
    // The video shape of each video-backed layer still loading, with its record (load count 1, layer name).
    std::map<riaFramework::data::ShapeVideo*, std::pair<std::shared_ptr<riaFramework::data::ShapeVideo>,
        std::shared_ptr<riaFramework::loaders::LoadData>>> m_loadingMap;
    std::weak_ptr<riaFramework::data::SlideData> m_listenedSlide;
    const riaFramework::data::ShapeVideo* m_placing = nullptr;
    bool m_arrivedWhilePlacing = false;
};

}  // namespace applications::cinefold::managers
