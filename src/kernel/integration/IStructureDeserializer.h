#pragma once

#include <memory>

namespace platform::xml {
class XMLDocument;
}

namespace kernel::dataModel {
class IStructureRoot;
}

namespace kernel::integration {

// Reads an outside structure document into a tree of registered models.
class IStructureDeserializer {
public:
    virtual ~IStructureDeserializer() = default;

    // The structure root, or null when the document is empty.
    virtual std::shared_ptr<dataModel::IStructureRoot> deserialize(
        const std::shared_ptr<platform::xml::XMLDocument>& document) = 0;
};

}  // namespace kernel::integration
