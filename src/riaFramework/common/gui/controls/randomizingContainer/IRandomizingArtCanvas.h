#pragma once

#include "platform/core/Variant.h"
#include "riaFramework/Branchet/views/IBranchetArtCanvas.h"

#include <map>
#include <string>
#include <vector>

namespace applications::common::gui::controls::randomizingContainer {

// The canvas of a randomizing stack, which shows one layer at a time.
class IRandomizingArtCanvas : public virtual riaFramework::Branchet::views::IBranchetArtCanvas {
public:
    virtual void createLayersAfterDeserialization(const std::vector<std::string>& layerOrder) = 0;
    virtual std::vector<platform::core::Variant> randomizingDataProvider(bool flag = true) = 0;
    virtual void showFirstLayer() = 0;
    virtual void showRandomLayer() = 0;
    virtual void showViewArea(bool show) = 0;
    // From layer name to its content.
    virtual void setLayersContent(const std::map<std::string, std::string>& content) = 0;
    virtual void setCurrentLayer(const std::string& layer) = 0;
    virtual std::string currentLayer() const = 0;
};

}  // namespace applications::common::gui::controls::randomizingContainer
