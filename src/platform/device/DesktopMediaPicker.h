#pragma once

#include "platform/files/File.h"
#include "platform/ui/Group.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class BitmapData;
}
namespace platform::media {
class FirstFrame;
}
namespace platform::ui {
class Button;
class Label;
class List;
}

namespace platform::device {

// The desktop's media picker: the files of the device library in a list, each beside its thumbnail (a
// picture scaled down, a video's first frame once it is read), and one button per action under it. An
// action that needs a file stays disabled until a file is chosen; "cancel" never needs one.
class DesktopMediaPicker : public ui::Group {
    PLATFORM_CLASS_NAME("platform.device::DesktopMediaPicker", ui::Group)
public:
    static inline const std::string TITLE = "Device library";
    static constexpr double THUMBNAIL_WIDTH = 96;
    static constexpr double THUMBNAIL_HEIGHT = 72;
    static constexpr uint32_t BACKGROUND_COLOR = 0xFFFFFF;
    // Its texts, dark on its own light background whatever the application's colours.
    static constexpr uint32_t TEXT_COLOR = 0x333333;

    struct Action {
        std::string id;
        std::string label;
    };
    // The chosen action with the chosen file (a null handle when none is chosen).
    using Chosen = std::function<void(const std::string& action, const files::File& file)>;

    DesktopMediaPicker(std::vector<Action> actions, std::vector<files::File> files, Chosen chosen);
    ~DesktopMediaPicker() override;

    const std::vector<files::File>& files() const { return m_files; }
    const std::shared_ptr<ui::List>& list() const { return m_list; }
    // The action buttons in the order of the actions.
    const std::vector<std::shared_ptr<ui::Button>>& buttons() const { return m_buttons; }
    // The thumbnail of each file, null until it is read or where none can be.
    const std::vector<std::shared_ptr<display::BitmapData>>& thumbnails() const { return m_thumbnails; }

protected:
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    void onSelection(core::Event& event);
    void enableButtons();
    void readThumbnails();
    void showThumbnail(std::size_t index, std::shared_ptr<display::BitmapData> picture);

    std::vector<Action> m_actions;
    std::vector<files::File> m_files;
    Chosen m_chosen;
    std::shared_ptr<ui::Label> m_title;
    std::shared_ptr<ui::List> m_list;
    std::vector<std::shared_ptr<ui::Button>> m_buttons;
    std::vector<std::shared_ptr<display::BitmapData>> m_thumbnails;
    std::vector<std::unique_ptr<media::FirstFrame>> m_firstFrames;
};

}  // namespace platform::device
