#pragma once

#include <memory>

namespace kernel::contentModels {
class SVGModel;
}

namespace riaFramework::loaders {

// Reads drawing documents into shapes.
class ContentDrawingLoader {
public:
    virtual ~ContentDrawingLoader() = default;

    // Reads the model's drawing document into shapes and stores the shapes, the shapes to load and the fonts on
    // the model. With a limit above 0, video shapes end no later than their in point plus the limit.
    virtual void deserializeSVGModel(const std::shared_ptr<kernel::contentModels::SVGModel>& model,
        double videoLengthLimit) = 0;
};

}  // namespace riaFramework::loaders
