/*
 * Lets upload code report totals, the current item and the ticket list to a view without knowing
 * how the view shows them.
 */
#pragma once

#include "application/fileUploader/FileReferenceTicket.h"
#include "application/fileUploader/FileReferenceTicketList.h"

#include <memory>

namespace application::fileUploader {

// The progress view that the queue manager and its clients drive.
class IFIleUploadProgress {
public:
    virtual ~IFIleUploadProgress() = default;

    virtual void uploadDone() = 0;
    virtual bool cancelAllEnabled() const = 0;
    virtual void setCancelAllEnabled(bool value) = 0;
    // Can be null; FileReferenceUploadClient checks for that before it refreshes the list.
    virtual FileReferenceTicketListPtr uploadList() const = 0;
    virtual void setUploadList(FileReferenceTicketListPtr list) = 0;
    virtual void setTotalSize(double bytes) = 0;
    virtual void setTotalSizeUploaded(double bytes) = 0;
    virtual void setTotalItems(int count) = 0;
    // The place counts from 1: the first of three files is reported as 1.
    virtual void setCurrentItem(int place) = 0;
    virtual void setCurrentItemSize(double bytes) = 0;
    virtual void setCurrentItemSizeUploaded(double bytes) = 0;
};

using IFIleUploadProgressPtr = std::shared_ptr<IFIleUploadProgress>;

}  // namespace application::fileUploader
