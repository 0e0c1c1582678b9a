#pragma once

#include "application/fileUploader/IFIleUploadProgress.h"

namespace applications::mobile::views {

// The upload list of the mobile screens: the progress view with its visibility and the list it shows.
class IMobileFileUploadProgress : public application::fileUploader::IFIleUploadProgress {
public:
    virtual bool visible() const = 0;
    virtual void setVisible(bool value) = 0;
    virtual bool includeInLayout() const = 0;
    virtual void setIncludeInLayout(bool value) = 0;
    virtual application::fileUploader::FileReferenceTicketListPtr dataProvider() const = 0;
};

}  // namespace applications::mobile::views
