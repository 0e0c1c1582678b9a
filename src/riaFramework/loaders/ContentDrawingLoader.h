#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/runtime/CallHandle.h"
#include "riaFramework/loaders/LoadData.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gui::controls {
class PreloaderBase;
}
namespace kernel::contentModels {
class SVGModel;
}
namespace riaFramework::data {
class IShape;
class ITextContainer;
class SlideData;
}
namespace riaFramework::factories {
class FrameworkFactory;
class Visitor;
}
namespace riaFramework::serialization {
class CanvasProperties;
}
namespace riaFramework::views::shapes {
class IShapeView;
}

namespace riaFramework::loaders {

// Fills slides from drawing documents: reads the document into shapes, waits for the fonts its texts name,
// places one view per shape on a layer of the slide's canvas, and raises "populateFinished" on the slide once
// every shape that loads an asset has announced it (or the announcement time-out has passed).
class ContentDrawingLoader : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("riaFramework.loaders::ContentDrawingLoader", platform::core::EventDispatcher)
public:
    using Shapes = std::vector<std::shared_ptr<data::IShape>>;
    using TextContainers = std::vector<std::shared_ptr<data::ITextContainer>>;

    static inline const std::string POPULATE_FINISHED = "populateFinished";
    static constexpr double THUMBNAIL_SCALE = 0.09;
    // How long a load waits for its last asset announcement before it finishes without it.
    static constexpr double ASSET_TIMEOUT_MS = 30000;

    explicit ContentDrawingLoader(factories::FrameworkFactory& factory);
    ~ContentDrawingLoader() override;
    ContentDrawingLoader(const ContentDrawingLoader&) = delete;
    ContentDrawingLoader& operator=(const ContentDrawingLoader&) = delete;

    // Reads the model's drawing document into shapes and stores the shapes, the shapes to load, the fonts and the
    // canvas properties on the model. With a limit above 0, video shapes end no later than their in point plus
    // the limit. A document the reader refuses leaves the model with no shapes and no canvas properties.
    virtual void deserializeSVGModel(const std::shared_ptr<kernel::contentModels::SVGModel>& model,
        double videoLengthLimit = 0);
    // A new slide shaped by the model's canvas properties.
    std::shared_ptr<data::SlideData> createSlide(const std::shared_ptr<kernel::contentModels::SVGModel>& model,
        const std::string& title = {}, const std::string& description = {}, bool takeUID = true);
    void loadFullSVG(const std::shared_ptr<kernel::contentModels::SVGModel>& model,
        std::shared_ptr<data::SlideData> slide = nullptr, bool showPreloader = false);
    void populateSlide(const std::shared_ptr<data::SlideData>& slide,
        const std::shared_ptr<kernel::contentModels::SVGModel>& model, bool updateThumb = false, bool cloneShapes = true,
        const std::string& layerName = "ContentLayer", bool showPreloader = false);
    // Builds and adds the views of the shapes at once; raises no finish of its own.
    void populateSlideWithShapes(
        const std::shared_ptr<data::SlideData>& slide, const Shapes& shapes, const std::string& layerName);
    Shapes cloneShapes(const Shapes& shapes, const std::string& slideType = {});

    // The model's shapes, shapes to load and canvas properties as the loader stored them.
    static Shapes modelShapes(const kernel::contentModels::SVGModel& model);
    static Shapes modelShapesToLoad(const kernel::contentModels::SVGModel& model);
    static std::shared_ptr<serialization::CanvasProperties> modelCanvasProperties(
        const kernel::contentModels::SVGModel& model);

    const std::shared_ptr<gui::controls::PreloaderBase>& preloader() const { return m_preloader; }
    // Also sets the shapes message to the caption "Shape".
    void setPreloader(std::shared_ptr<gui::controls::PreloaderBase> value);
    bool hackFor1LayerVisibleAtATime() const { return m_hackFor1LayerVisibleAtATime; }
    void setHackFor1LayerVisibleAtATime(bool value) { m_hackFor1LayerVisibleAtATime = value; }
    bool loadImportedSlidesMode() const { return m_loadImportedSlidesMode; }
    void setLoadImportedSlidesMode(bool value) { m_loadImportedSlidesMode = value; }
    static bool ALLOW_SHAPE_ROTATION;

    // The loads whose assets are still awaited (tests and hosts).
    std::size_t pendingAssetCount() const { return m_assetsMap.size(); }

protected:
    virtual void continuePopulateSlide(const LoadDataPtr& record);
    virtual void loadAssets(const LoadDataPtr& record);
    // The number of announcements the load waits for: one per shape to load.
    virtual int32_t countAssetsToLoad(const Shapes& shapes);
    virtual void updatePreloader(const LoadDataPtr& record);
    virtual void addPreloader();
    virtual std::shared_ptr<gui::controls::PreloaderBase> createPreloader();
    virtual std::shared_ptr<factories::Visitor> getVisitorInstance();
    virtual void updateShape(const std::shared_ptr<data::IShape>& shape, bool useThumbnails);
    virtual void updateShapeView(const std::shared_ptr<views::shapes::IShapeView>& view);
    virtual bool onlyOneBackground() const { return true; }
    virtual int32_t defaultBackgroundIndex() const { return 0; }
    virtual void registerActions(const Shapes& shapes);
    virtual void updateCanvasProperties(const std::shared_ptr<kernel::contentModels::SVGModel>& model);
    virtual void populateFinished(const LoadDataPtr& record);
    virtual void unblockAllMessages(const LoadDataPtr& record);

    factories::FrameworkFactory& m_factory;
    std::shared_ptr<gui::controls::PreloaderBase> m_preloader;
    std::string m_preloaderShapesMessage;

private:
    struct AwaitedShape {
        std::shared_ptr<data::IShape> shape;
        LoadDataPtr record;
    };
    struct PendingLoad {
        LoadDataPtr record;
        platform::runtime::CallHandle timeout;
    };

    void onAllFontsLoaded(platform::core::Event& event);
    void onShapeAssetAdded(platform::core::Event& event);
    // Finishes a load whose shapes did not all announce in time; logs the names still missing.
    void onAssetTimeout(const LoadDataPtr& record);
    // Drops every asset-map entry of the record and the record's time-out.
    void forgetAssets(const LoadDataPtr& record);
    // The copies of a drawing's shapes that a slide shows: clones that keep what the document gave each shape,
    // so that a drawing nobody edits is written again as it was read.
    Shapes placedCopies(const Shapes& shapes, const std::string& slideType);
    void prepareEmbeddedCanvas(const std::shared_ptr<data::IShape>& shape, const std::string& slideType);
    static TextContainers collectFonts(const Shapes& shapes);

    std::vector<LoadDataPtr> m_fontQueue;
    bool m_listeningForFonts = false;
    // Each awaited shape, held strongly, to its record.
    std::map<data::IShape*, AwaitedShape> m_assetsMap;
    std::map<LoadData*, PendingLoad> m_pendingLoads;
    // Finishes requested during a population, delivered in order when it ends.
    std::deque<LoadDataPtr> m_pendingFinishes;
    int m_populationDepth = 0;
    bool m_hackFor1LayerVisibleAtATime = false;
    bool m_loadImportedSlidesMode = false;
};

}  // namespace riaFramework::loaders
