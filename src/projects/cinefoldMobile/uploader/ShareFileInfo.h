#pragma once

#include "application/fileUploader/FileInfo.h"

namespace projects::cinefoldMobile::uploader {

// A picked file that is to be shared into a project once stored.
class ShareFileInfo : public application::fileUploader::FileInfo {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.uploader::ShareFileInfo", application::fileUploader::FileInfo)
public:
    using FileInfo::FileInfo;

    // The collaboration space of the project to share into.
    double shareId() const { return m_shareId; }
    void setShareId(double id) { m_shareId = id; }

private:
    double m_shareId = 0;
};

}  // namespace projects::cinefoldMobile::uploader
