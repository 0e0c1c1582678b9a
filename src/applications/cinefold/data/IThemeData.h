#pragma once

#include <memory>

namespace kernel::contentModels {
class SoundModel;
}

namespace applications::cinefold::data {

// The read-only view of a theme that theme events carry.
class IThemeData {
public:
    virtual ~IThemeData() = default;

    // The theme's music, or none.
    virtual std::shared_ptr<kernel::contentModels::SoundModel> music() const = 0;
    // The content-item id that shares and stored movie projects carry.
    virtual double contentItemId() const = 0;
};

using IThemeDataPtr = std::shared_ptr<IThemeData>;

}  // namespace applications::cinefold::data
