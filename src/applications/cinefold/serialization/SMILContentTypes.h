#pragma once

#include <string>
#include <string_view>

namespace applications::cinefold::serialization {

// The content types by which clips are written and read as the document's media elements.
inline const std::string CT_VIDEO = "content_video";
inline const std::string CT_IMAGE = "content_image";
inline const std::string CT_IMAGE_TRANSITION = "content_image_transition";
inline const std::string CT_SOUND = "content_sound";
inline const std::string CT_DRAWING = "content_drawing";
inline const std::string CT_VIDEO_FLASH = "content_video_flash";

// Whether a content type holds a kind's word ("content_video_h264" holds "content_video").
inline bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

}  // namespace applications::cinefold::serialization
