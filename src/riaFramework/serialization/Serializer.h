#pragma once

#include <memory>
#include <string>

namespace riaFramework::data {
class SlideData;
}

namespace riaFramework::serialization {

// The drawing-document writer.
class Serializer {
public:
    virtual ~Serializer() = default;

    // The drawing document text of one canvas layer of a slide.
    virtual std::string serialize(const std::shared_ptr<data::SlideData>& slide, const std::string& layerUID) = 0;
};

}  // namespace riaFramework::serialization
