#pragma once

#include "platform/ui/ClassFactory.h"

#include <memory>
#include <string>

namespace platform::display {
class BitmapData;
}

namespace gui::pictureManager {

// A source of icon pictures by name.
class IAssetManager {
public:
    virtual ~IAssetManager() = default;

    virtual std::shared_ptr<platform::display::BitmapData> getBitmapData(const std::string& name) = 0;
    virtual platform::ui::ClassFactoryPtr getClass(const std::string& name) = 0;
};

}  // namespace gui::pictureManager
