#pragma once

#include <string>

namespace platform::media {

// The descriptive tags of a sound: from ID3 frames or the container's title and artist; empty when absent.
struct ID3Info {
    std::string songName;
    std::string artist;
    std::string album;

    friend bool operator==(const ID3Info&, const ID3Info&) = default;
};

}  // namespace platform::media
