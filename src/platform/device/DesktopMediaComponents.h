#pragma once

#include "platform/device/NativeExtension.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class Stage;
}
namespace platform::files {
class File;
}

namespace platform::device {

class DesktopMediaPicker;

// The media-components extension on a desktop. "openSelector" shows the picker of the device library
// over the application and reports "started"; the chosen action then reports "upload" with the file's
// "path", or "share" with a "thumbPath" (a scaled copy of a picture, the first frame of a video) and
// its "path". A video longer than the trim limit is copied, cut at the limit and without re-encoding,
// into "trimFolder" of the storage folder: "upload" then carries no path and "share" an "origPath",
// and "trimmed" follows with the copy's "path". "cancel" reports "upload_canceled"; closing the
// picker after any action reports "completed". There is no camera.
class DesktopMediaComponents : public ExtensionContext {
    PLATFORM_CLASS_NAME("platform.device::DesktopMediaComponents", ExtensionContext)
public:
    // Longest side of a thumbnail in pixels.
    static constexpr int THUMBNAIL_SIDE = 320;
    static inline const std::string TRIM_FOLDER = "trimFolder";
    static inline const std::string THUMBNAIL_FOLDER = "thumbnails";

    DesktopMediaComponents();
    ~DesktopMediaComponents() override;

    core::Variant call(const std::string& name, const std::vector<core::Variant>& arguments) override;
    void dispose() override;

    // The picker now shown, or null.
    std::shared_ptr<DesktopMediaPicker> picker() const { return m_picker; }

    // The files the picker lists: the pictures and videos of the device library, by name.
    static std::vector<files::File> libraryFiles();
    static bool isVideo(const files::File& file);
    static bool isPicture(const files::File& file);

private:
    struct Pick;

    void openSelector(const core::Variant& argument);
    void onChosen(const std::string& action, const files::File& file);
    void closePicker();
    void report(const std::string& code, const core::Variant& result);
    void finished(Pick* pick);

    bool m_disposed = false;
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);
    std::shared_ptr<DesktopMediaPicker> m_picker;
    std::vector<std::shared_ptr<Pick>> m_picks;
    std::weak_ptr<display::Stage> m_stage;
    core::Listener m_stageResize;
};

}  // namespace platform::device
