#pragma once

#include "kernel/contentModels/AbstractMediaModel.h"
#include "platform/core/Variant.h"
#include "platform/xml/XMLNode.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kernel::contentModels {

// A drawing: its document, and the shapes, fonts and canvas settings the drawing loader fills in.
class SVGModel : public AbstractMediaModel {
    PLATFORM_CLASS_NAME("kernel.contentModels::SVGModel", AbstractMediaModel)
public:
    // Reads the common elements, marks the model parsed (no asset is entered), then takes the
    // thumbnail address from the direct URLs or the document.
    void setData(const platform::core::Variant& value) override;

    // "svg" once the stored extension has been cleared.
    std::string extension() const override;

    const platform::core::Variant& shapes() const { return m_shapes; }
    void setShapes(platform::core::Variant shapes) { m_shapes = std::move(shapes); }
    const platform::core::Variant& shapesToLoad() const { return m_shapesToLoad; }
    void setShapesToLoad(platform::core::Variant shapes) { m_shapesToLoad = std::move(shapes); }
    const platform::core::Variant& canvasProperties() const { return m_canvasProperties; }
    void setCanvasProperties(platform::core::Variant properties) { m_canvasProperties = std::move(properties); }
    const std::optional<std::vector<std::string>>& fonts() const { return m_fonts; }
    void setFonts(std::optional<std::vector<std::string>> fonts) { m_fonts = std::move(fonts); }
    bool fontsLoaded() const { return m_fontsLoaded; }
    void setFontsLoaded(bool loaded) { m_fontsLoaded = loaded; }
    const std::string& imageLogicalName() const { return m_imageLogicalName; }
    void setImageLogicalName(const std::string& name) { m_imageLogicalName = name; }
    const std::string& assetLogicalName() const { return m_assetLogicalName; }
    void setAssetLogicalName(const std::string& name) { m_assetLogicalName = name; }
    const platform::xml::XMLNode& commentsXML() const { return m_commentsXML; }
    // `document` keeps the element valid.
    void setCommentsXML(platform::xml::XMLNode element, std::shared_ptr<platform::xml::XMLDocument> document);

protected:
    using AbstractMediaModel::AbstractMediaModel;

private:
    platform::core::Variant m_shapes;
    platform::core::Variant m_shapesToLoad;
    platform::core::Variant m_canvasProperties;
    std::optional<std::vector<std::string>> m_fonts;
    bool m_fontsLoaded = false;
    std::string m_imageLogicalName;
    std::string m_assetLogicalName;
    platform::xml::XMLNode m_commentsXML;
    std::shared_ptr<platform::xml::XMLDocument> m_commentsDocument;
};

}  // namespace kernel::contentModels
