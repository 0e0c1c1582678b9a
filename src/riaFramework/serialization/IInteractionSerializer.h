#pragma once

#include <memory>

namespace platform::xml {
class XMLDocument;
}
namespace riaFramework::data {
class SlideData;
}

namespace riaFramework::serialization {

// Writes the interaction data of a slide; an element is given as the document it roots.
class IInteractionSerializer {
public:
    virtual ~IInteractionSerializer() = default;

    virtual std::shared_ptr<platform::xml::XMLDocument> serialize(const std::shared_ptr<data::SlideData>& slide) = 0;
    virtual std::shared_ptr<platform::xml::XMLDocument> xml() const = 0;
};

}  // namespace riaFramework::serialization
