#pragma once

#include <string>

namespace gui::controls::media {

// What a medium dragged from outside the timeline carries: its logical name and its title.
class MediaInfo {
public:
    MediaInfo(std::string logicalName, std::string title)
        : logicalName(std::move(logicalName)), title(std::move(title))
    {
    }

    std::string logicalName;
    std::string title;
};

}  // namespace gui::controls::media
