#pragma once

#include <memory>
#include <string>

namespace riaFramework::data {
class ISlideData;
}

namespace riaFramework::serialization {

// The drawing-document writer contract.
class ISerializer {
public:
    virtual ~ISerializer() = default;

    // The drawing document text of the slide, or of the top-level shapes of its canvas layer `layerUID`.
    virtual std::string serialize(const std::shared_ptr<data::ISlideData>& slide, const std::string& layerUID = "") = 0;
};

}  // namespace riaFramework::serialization
