#pragma once

#include <memory>
#include <string>

namespace projects::cinefoldMobile::managers {

// The record of one logical name that was asked for: where its file lies, where it comes from and
// how far its transfer got.
struct MobileDownloadObject {
    MobileDownloadObject(std::string logicalName, std::string url, std::string originalUrl)
        : logicalName(std::move(logicalName)), url(std::move(url)), originalUrl(std::move(originalUrl))
    {
    }

    std::string logicalName;
    std::string url;          // the local URL of the file
    std::string originalUrl;  // the network address it is fetched from
    bool isDownloaded = false;
    bool isDownloading = false;
};

using MobileDownloadObjectPtr = std::shared_ptr<MobileDownloadObject>;

}  // namespace projects::cinefoldMobile::managers
