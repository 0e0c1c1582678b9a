#include "exportIds/ExportTypes.h"

namespace exportIds {

const std::vector<std::string>& ExportTypes::all()
{
    static const std::vector<std::string> ids = {Lumacut, YouTube, Vimeo, FTP, GoogleDrive, Facebook, Twitter, Kaltura};
    return ids;
}

const std::vector<std::string>& ExportResolutionTypes::all()
{
    static const std::vector<std::string> ids = {P360, P480, P720, P1080};
    return ids;
}

}  // namespace exportIds
