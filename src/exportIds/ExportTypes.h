#pragma once

#include <string>
#include <vector>

namespace exportIds {

// Destination ids of an export, as the export request names them.
struct ExportTypes {
    static inline const std::string Lumacut = "homepage";
    static inline const std::string YouTube = "youtube";
    static inline const std::string Vimeo = "vimeo";
    static inline const std::string FTP = "ftp";
    static inline const std::string GoogleDrive = "googledrive";
    static inline const std::string Facebook = "facebook";
    static inline const std::string Twitter = "twitter";
    static inline const std::string Kaltura = "kaltura";

    static const std::vector<std::string>& all();
};

// Resolution ids of the quality override.
struct ExportResolutionTypes {
    static inline const std::string P360 = "360p";
    static inline const std::string P480 = "480p";
    static inline const std::string P720 = "720p";
    static inline const std::string P1080 = "1080p";

    static const std::vector<std::string>& all();
};

}  // namespace exportIds
