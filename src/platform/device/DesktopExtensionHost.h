#pragma once

#include "platform/core/Variant.h"
#include "platform/device/NativeExtension.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::device {

// Builders of the objects that an extension hands back, by dotted class name. Only registered names
// can be built.
class ExtensionClasses {
public:
    using Builder = std::function<core::Variant(const std::vector<core::Variant>& constructorArguments)>;
    static void registerClass(const std::string& className, Builder builder);
    // Throws platform::Error for a name that was never registered.
    static core::Variant build(const std::string& className, const std::vector<core::Variant>& arguments);
};

// The native side when the application runs on a desktop: the address book is a JSON file, the media
// picker lists a folder (DesktopMediaComponents) and the camera is missing.
class DesktopExtensionHost : public IExtensionHost {
public:
    // Extension id of the contacts extension.
    static inline std::string CONTACTS_EXTENSION_ID = "com.lumacut.contacts";
    // Extension id of the media-components extension.
    static inline std::string MEDIA_COMPONENTS_EXTENSION_ID = "com.lumacut.android";
    // The address book: a JSON array of objects keyed by column name ("_id", "display_name", "data1",
    // "photo_id", "in_visible_group"). Empty: no address book.
    static inline std::string CONTACTS_FILE;
    // The folder of pictures and videos the media picker lists. Empty: the user's documents folder.
    static inline std::string DEVICE_LIBRARY_FOLDER;
    // Picked videos longer than this many seconds are handed over as a copy cut at this length.
    static inline double TRIM_LIMIT_SECONDS = 60;

    std::shared_ptr<ExtensionContext> createContext(
        const std::string& extensionId, const std::string& contextType) override;
};

}  // namespace platform::device
