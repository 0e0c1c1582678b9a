#pragma once

#include <memory>

namespace riaFramework::data {

// An object that makes its own copy; an action copies its extra information through it.
class ICloneable {
public:
    virtual ~ICloneable() = default;

    virtual std::shared_ptr<ICloneable> clone() const = 0;
};

}  // namespace riaFramework::data
