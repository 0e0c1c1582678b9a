/*
 * Carries the state of one load as plain data: the constructor takes what is to be loaded, and the
 * code that drives the load records its progress through the setters. Nothing here ties the count
 * and the flags together, so whoever holds the record has to keep them consistent.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace kernel::contentModels {
// Declarations are enough here, since a shared_ptr to an incomplete type can be stored, moved and
// destroyed; code that looks inside the slide or the model needs the full headers.
class SVGModel;
}
namespace riaFramework::data {
class SlideData;
}

namespace riaFramework::loaders {

// The record of one slide or layer load: what is loaded where, how many assets are still awaited, and how far
// the load has come. It is the detail of "populateFinished".
class LoadData {
public:
    LoadData(std::shared_ptr<data::SlideData> slide, std::shared_ptr<kernel::contentModels::SVGModel> svgModel,
        int32_t loadCount, bool updateThumb, bool cloneShapes, std::string layerName, bool showPreloader = false)
        : m_slide(std::move(slide)), m_svgModel(std::move(svgModel)), m_loadCount(loadCount),
          m_updateThumb(updateThumb), m_cloneShapes(cloneShapes), m_layerName(std::move(layerName)),
          m_showPreloader(showPreloader)
    {
    }

    const std::shared_ptr<data::SlideData>& slide() const { return m_slide; }
    void setSlide(std::shared_ptr<data::SlideData> value) { m_slide = std::move(value); }
    const std::shared_ptr<kernel::contentModels::SVGModel>& svgModel() const { return m_svgModel; }
    void setSvgModel(std::shared_ptr<kernel::contentModels::SVGModel> value) { m_svgModel = std::move(value); }
    int32_t loadCount() const { return m_loadCount; }
    // Stores the number as given: nothing is clamped, and a count of zero does not set loaded by
    // itself.
    void setLoadCount(int32_t value) { m_loadCount = value; }
    bool updateThumb() const { return m_updateThumb; }
    void setUpdateThumb(bool value) { m_updateThumb = value; }
    bool cloneShapes() const { return m_cloneShapes; }
    void setCloneShapes(bool value) { m_cloneShapes = value; }
    const std::string& layerName() const { return m_layerName; }
    void setLayerName(std::string value) { m_layerName = std::move(value); }
    bool showPreloader() const { return m_showPreloader; }
    void setShowPreloader(bool value) { m_showPreloader = value; }
    bool isLoading() const { return m_isLoading; }
    void setIsLoading(bool value) { m_isLoading = value; }
    bool loaded() const { return m_loaded; }
    void setLoaded(bool value) { m_loaded = value; }
    bool modelsLoaded() const { return m_modelsLoaded; }
    void setModelsLoaded(bool value) { m_modelsLoaded = value; }

    // "LoadData(layer, count, loading, loaded)" for log lines.
    std::string toString() const
    {
        // For layer main with 3 assets awaited while loading, this gives LoadData(main, 3, true,
        // false); modelsLoaded is not part of it.
        return "LoadData(" + m_layerName + ", " + std::to_string(m_loadCount) + ", " + (m_isLoading ? "true" : "false")
               + ", " + (m_loaded ? "true" : "false") + ")";
    }

private:
    std::shared_ptr<data::SlideData> m_slide;
    std::shared_ptr<kernel::contentModels::SVGModel> m_svgModel;
    int32_t m_loadCount = 0;
    bool m_updateThumb = false;
    bool m_cloneShapes = false;
    std::string m_layerName;
    bool m_showPreloader = false;
    // The three progress flags are not constructor arguments, so a new record starts as neither
    // loading nor loaded.
    bool m_isLoading = false;
    bool m_loaded = false;
    bool m_modelsLoaded = false;
};

using LoadDataPtr = std::shared_ptr<LoadData>;

}  // namespace riaFramework::loaders
