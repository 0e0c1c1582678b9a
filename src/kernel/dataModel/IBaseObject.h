#pragma once

#include <string>

namespace kernel::dataModel {

// What the object registry needs of an object: a fixed uid and a logical name.
class IBaseObject {
public:
    virtual ~IBaseObject() = default;

    virtual const std::string& uid() const = 0;
    virtual const std::string& logicalName() const = 0;
    virtual void setLogicalName(const std::string& name) = 0;
};

}  // namespace kernel::dataModel
