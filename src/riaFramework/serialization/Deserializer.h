#pragma once

#include <memory>
#include <vector>

namespace kernel::contentModels {
class AbstractMediaModel;
}
namespace riaFramework::model {
class ShapeModel;
}

namespace riaFramework::serialization {

// The drawing-document reader.
class Deserializer {
public:
    using Shapes = std::vector<std::shared_ptr<model::ShapeModel>>;
    using Models = std::vector<std::shared_ptr<kernel::contentModels::AbstractMediaModel>>;

    virtual ~Deserializer() = default;

    // The media models that asset shapes need: new or not yet parsed ones, made when missing.
    virtual Models getModelsToLoad(const Shapes& shapes) = 0;
};

}  // namespace riaFramework::serialization
