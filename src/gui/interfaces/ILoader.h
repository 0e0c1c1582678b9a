#pragma once

#include <memory>

namespace platform::net {
class PictureLoader;
}

namespace gui::interfaces {

// A component that owns an image loader.
class ILoader {
public:
    virtual ~ILoader() = default;

    virtual std::shared_ptr<platform::net::PictureLoader> loader() const = 0;
};

}  // namespace gui::interfaces
