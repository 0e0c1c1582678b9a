#pragma once

#include "riaFramework/data/ShapeCanvas.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace riaFramework::data {

// An embedded slide whose layers are shown one at a time in random order. Its layer structure, an XML text
// stored with the shape, says which layers there are and which shapes each holds.
class ShapeRandomizing : public ShapeCanvas {
    PLATFORM_CLASS_NAME("riaFramework.data::ShapeRandomizing", ShapeCanvas)
public:
    using LayersContent = std::map<std::string, std::string, std::less<>>;

    explicit ShapeRandomizing(double x = 0, double y = 0, double width = 0, double height = 0);

    void accept(IShapeVisitor& visitor) override;
    // The embedded-slide copy, the control-bar flag and the layers, then the copy's randomizing canvas
    // shows its first layer.
    std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) override;

    // Replaces the layers by those of the text: a root element with one child per layer (uid attribute),
    // each holding one child per shape (uid attribute). Layers without a uid are skipped with their shapes,
    // a layer named again adds its shapes to the first one, and a shape under two layers ends in the later.
    // Text that cannot be read, or names no layer, leaves no layers; each such case logs one line.
    void setLayersStructure(std::string_view text);

    // Layer uids in document order.
    const std::vector<std::string>& layersOrder() const { return m_layersOrder; }
    // From shape uid to the uid of its layer.
    const LayersContent& layersContent() const { return m_layersContent; }
    bool showControlBar() const { return m_showControlBar; }
    void setShowControlBar(bool value) { m_showControlBar = value; }

private:
    bool m_showControlBar = false;
    std::vector<std::string> m_layersOrder;
    LayersContent m_layersContent;
};

using ShapeRandomizingPtr = std::shared_ptr<ShapeRandomizing>;

}  // namespace riaFramework::data
