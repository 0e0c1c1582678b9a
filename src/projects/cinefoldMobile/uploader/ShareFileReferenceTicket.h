#pragma once

#include "application/fileUploader/FileReferenceTicket.h"
#include "projects/cinefoldMobile/uploader/ShareFileInfo.h"

#include <memory>

namespace projects::cinefoldMobile::uploader {

// The queue entry of a file that is to be shared: the stored item to share and where to.
class ShareFileReferenceTicket : public application::fileUploader::FileReferenceTicket {
    PLATFORM_CLASS_NAME(
        "projects.cinefoldMobile.uploader::ShareFileReferenceTicket", application::fileUploader::FileReferenceTicket)
public:
    explicit ShareFileReferenceTicket(std::shared_ptr<ShareFileInfo> file)
        : FileReferenceTicket(file), m_shareFile(std::move(file))
    {
    }

    double shareId() const { return m_shareFile ? m_shareFile->shareId() : 0; }
    double contentItemId() const { return m_contentItemId; }
    void setContentItemId(double id) { m_contentItemId = id; }

private:
    std::shared_ptr<ShareFileInfo> m_shareFile;
    double m_contentItemId = 0;
};

}  // namespace projects::cinefoldMobile::uploader
