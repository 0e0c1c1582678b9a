#pragma once

#include <string>

namespace kernel::dataModel {
class IStructureRoot;
}

namespace kernel::integration {

// Writes a structure as a document.
class IStructureSerializer {
public:
    virtual ~IStructureSerializer() = default;
    virtual std::string serialize(const dataModel::IStructureRoot& root) = 0;
};

}  // namespace kernel::integration
