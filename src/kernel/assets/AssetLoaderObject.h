#pragma once

#include "kernel/assets/AssetObject.h"
#include "platform/core/Variant.h"

#include <cmath>
#include <limits>
#include <memory>

namespace kernel::assets {

// One entry of the asset load queue: the record to load, where its content goes (a display container,
// the stream itself, a document element, or none), the loader busy with it, the size the picture is to
// take and whether a stream starts playing once it can.
class AssetLoaderObject {
public:
    explicit AssetLoaderObject(std::shared_ptr<AssetObject> object, platform::core::Variant target = nullptr)
        : m_object(std::move(object)), m_target(std::move(target))
    {
    }

    const std::shared_ptr<AssetObject>& object() const { return m_object; }
    const platform::core::Variant& target() const { return m_target; }
    const platform::core::Variant& loader() const { return m_loader; }
    void setLoader(platform::core::Variant loader) { m_loader = std::move(loader); }
    // Not a number until given.
    double targetWidth() const { return m_targetWidth; }
    void setTargetWidth(double value) { m_targetWidth = value; }
    double targetHeight() const { return m_targetHeight; }
    void setTargetHeight(double value) { m_targetHeight = value; }
    bool play() const { return m_play; }
    void setPlay(bool value) { m_play = value; }

private:
    std::shared_ptr<AssetObject> m_object;
    platform::core::Variant m_target;
    platform::core::Variant m_loader = nullptr;
    double m_targetWidth = std::numeric_limits<double>::quiet_NaN();
    double m_targetHeight = std::numeric_limits<double>::quiet_NaN();
    bool m_play = false;
};

using AssetLoaderObjectPtr = std::shared_ptr<AssetLoaderObject>;

}  // namespace kernel::assets
