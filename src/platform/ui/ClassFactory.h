#pragma once

#include "platform/core/ClassName.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class BitmapData;
class DisplayObject;
}  // namespace platform::display

namespace platform::ui {

// A class that a style names: each newInstance() makes a fresh display object (a picture, a skin, a
// renderer). A factory made from a class name looks the class up when it is first used, so that a style
// sheet may name classes registered after it was read.
class ClassFactory {
    PLATFORM_CLASS_NAME("platform.ui::ClassFactory")
public:
    using Maker = std::function<std::shared_ptr<display::DisplayObject>()>;

    ClassFactory(std::string name, Maker maker);
    virtual ~ClassFactory() = default;

    // A factory of the class registered under `className`, resolved at its first use.
    static std::shared_ptr<ClassFactory> byName(const std::string& className);
    // A picture: every instance is a new bitmap over the same pixels.
    static std::shared_ptr<ClassFactory> picture(std::string name, std::shared_ptr<display::BitmapData> pixels);
    // A picture read from a PNG, JPEG, GIF or SVG file when first used; throws platform::Error when there
    // is no such file, and at first use when it holds no picture or one too large.
    static std::shared_ptr<ClassFactory> pictureFile(const std::string& path);

    // Registers how to make an instance of a class by its dotted or qualified name.
    static void registerClass(const std::string& className, Maker maker);
    static void unregisterClass(const std::string& className);
    static bool isRegistered(const std::string& className);

    const std::string& name() const { return m_name; }
    // A new instance; throws platform::Error when the class is unknown.
    std::shared_ptr<display::DisplayObject> newInstance() const;
    template <class T>
    std::shared_ptr<T> newInstanceAs() const
    {
        return std::dynamic_pointer_cast<T>(newInstance());
    }
    // The pixels of a picture factory, else null.
    const std::shared_ptr<display::BitmapData>& pixels() const;

private:
    std::string m_name;
    Maker m_maker;
    mutable std::shared_ptr<display::BitmapData> m_pixels;
    // Decodes the pixels of a picture read from a file.
    std::function<const std::shared_ptr<display::BitmapData>&()> m_decode;
};

using ClassFactoryPtr = std::shared_ptr<ClassFactory>;

}  // namespace platform::ui
