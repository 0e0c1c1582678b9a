#pragma once

#include "riaFramework/serialization/Deserializer.h"

#include <string>

namespace applications::cinefold::serialization {

// The drawing-document reader of the movie canvas. A media shape without a source is fetched through the
// content download form, pictures included: the movie plays from the content server, not from picture files.
class CinefoldDeserializer : public riaFramework::serialization::Deserializer {
    PLATFORM_CLASS_NAME("applications.cinefold.serialization::CinefoldDeserializer", riaFramework::serialization::Deserializer)
public:
    // "content?contentItemId=<id>&getBinaryContent=1" for a "content_item_<id>" name, else
    // "content?logicalName=<name>&getBinaryContent=1", the name percent-encoded; the picture flag is ignored.
    std::string createMediaUrl(const std::string& logicalName, bool isImage = false) override;
};

}  // namespace applications::cinefold::serialization
