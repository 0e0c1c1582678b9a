#pragma once

#include <memory>
#include <string>

namespace applications::common::gui::controls::animation::data {

// An animation kind: its type name is its identifier in drawing documents.
class IAnimationModel {
public:
    virtual ~IAnimationModel() = default;

    virtual const std::string& type() const = 0;
    // True for a kind that makes its shape appear.
    virtual bool enter() const = 0;
};

using IAnimationModelPtr = std::shared_ptr<IAnimationModel>;

}  // namespace applications::common::gui::controls::animation::data
