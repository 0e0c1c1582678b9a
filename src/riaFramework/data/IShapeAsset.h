#pragma once

#include "platform/core/IEventDispatcher.h"

#include <functional>
#include <memory>
#include <string>

namespace platform::display {
class DisplayObject;
}

namespace riaFramework::data {

// A shape backed by a media item of the content registry, loaded by the shape views' asset loader.
class IShapeAsset : public platform::core::IEventDispatcher {
public:
    using Callback = std::function<void()>;

    virtual const std::string& logicalName() const = 0;
    virtual void setLogicalName(const std::string& value) = 0;
    virtual const std::string& source() const = 0;
    virtual void setSource(const std::string& value) = 0;
    virtual bool isLoadingAsset() const = 0;
    virtual void setIsLoadingAsset(bool value) = 0;
    // Called once the asset is in, in place of the "shapeAssetAdded" event.
    virtual const Callback& callback() const = 0;
    virtual void setCallback(Callback value) = 0;
    // Below 1 when there is no content item.
    virtual double contentItemId() const = 0;
    virtual void setContentItemId(double value) = 0;
    // Content at hand that the view shows instead of loading.
    virtual const std::shared_ptr<platform::display::DisplayObject>& tempContent() const = 0;
    virtual void setTempContent(std::shared_ptr<platform::display::DisplayObject> value) = 0;
};

}  // namespace riaFramework::data
