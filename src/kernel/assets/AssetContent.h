#pragma once

#include "kernel/content/IContentStream.h"
#include "platform/core/Variant.h"
#include "platform/display/DisplayObject.h"
#include "platform/net/PictureLoader.h"
#include "platform/net/URLLoader.h"

#include <memory>

namespace kernel::assets {

// The objects that asset records, queue entries and loaded events hold, each kept under one type so
// that every reader finds it: display objects, streams and the two loaders.
struct AssetContent {
    static platform::core::Variant of(std::shared_ptr<platform::display::DisplayObject> object)
    {
        return platform::core::Variant::native(std::move(object));
    }
    static platform::core::Variant of(std::shared_ptr<content::IContentStream> stream)
    {
        return platform::core::Variant::native(std::move(stream));
    }
    static platform::core::Variant of(std::shared_ptr<platform::net::PictureLoader> loader)
    {
        return platform::core::Variant::native(std::move(loader));
    }
    static platform::core::Variant of(std::shared_ptr<platform::net::URLLoader> loader)
    {
        return platform::core::Variant::native(std::move(loader));
    }

    static std::shared_ptr<platform::display::DisplayObject> display(const platform::core::Variant& value)
    {
        return value.asNative<platform::display::DisplayObject>();
    }
    template <class T>
    static std::shared_ptr<T> displayAs(const platform::core::Variant& value)
    {
        return std::dynamic_pointer_cast<T>(display(value));
    }
    static std::shared_ptr<content::IContentStream> stream(const platform::core::Variant& value)
    {
        return value.asNative<content::IContentStream>();
    }
    template <class T>
    static std::shared_ptr<T> streamAs(const platform::core::Variant& value)
    {
        return std::dynamic_pointer_cast<T>(stream(value));
    }
    static std::shared_ptr<platform::net::PictureLoader> pictureLoader(const platform::core::Variant& value)
    {
        return value.asNative<platform::net::PictureLoader>();
    }
    static std::shared_ptr<platform::net::URLLoader> byteLoader(const platform::core::Variant& value)
    {
        return value.asNative<platform::net::URLLoader>();
    }
};

}  // namespace kernel::assets
