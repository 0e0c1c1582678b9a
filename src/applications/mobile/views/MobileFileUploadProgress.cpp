/*
 * Turns a queue collection into the rows of a list control. The constructor sets up the layout,
 * the row factory and one lasting row source, then installs an empty queue. From then on
 * setUploadList() swaps the queue and its REFRESH listener, and both it and onRefresh() go through
 * showEntries(), which replaces the contents of the row source.
 */
#include "applications/mobile/views/MobileFileUploadProgress.h"

#include "application/fileUploader/FileUploadManager.h"
#include "application/fileUploader/enums/FileUploadConstants.h"
#include "applications/mobile/views/MobileFileUploadProgressItemRenderer.h"
#include "platform/core/ObservableList.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/VerticalLayout.h"

namespace applications::mobile::views {

using application::fileUploader::FileReferenceTicketList;
using platform::core::Variant;

void MobileFileUploadProgress::fillStatusCaptions()
{
    application::fileUploader::FileUploadManager::fillCaptions();
    application::fileUploader::enums::FileUploadConstants::fillFromCaptions();
}

MobileFileUploadProgress::MobileFileUploadProgress() : m_rows(std::make_shared<platform::core::ObservableList>())
{
    fillStatusCaptions();
    auto layout = std::make_shared<platform::ui::VerticalLayout>();
    layout->setGap(GAP);
    layout->setHorizontalAlign("justify");
    setLayout(layout);
    setItemRenderer(std::make_shared<platform::ui::ClassFactory>("MobileFileUploadProgressItemRenderer",
        [] { return std::make_shared<MobileFileUploadProgressItemRenderer>(); }));
    setDataProvider(m_rows);
    // Starts with an empty queue instead of null, so uploadList() has a collection to return
    // before the uploader sets one.
    setUploadList(std::make_shared<FileReferenceTicketList>());
}

MobileFileUploadProgress::~MobileFileUploadProgress()
{
    // The queue is shared and may outlive this view, so the listener must not stay registered on
    // it.
    if (m_uploadList)
        m_uploadList->removeEventListener(FileReferenceTicketList::REFRESH, this, &MobileFileUploadProgress::onRefresh);
}

void MobileFileUploadProgress::setUploadList(application::fileUploader::FileReferenceTicketListPtr list)
{
    // Setting the same list again leaves its single listener in place, but the rows are still
    // rebuilt below.
    if (list != m_uploadList) {
        if (m_uploadList)
            m_uploadList->removeEventListener(FileReferenceTicketList::REFRESH, this, &MobileFileUploadProgress::onRefresh);
        m_uploadList = std::move(list);
        if (m_uploadList)
            m_uploadList->addEventListener(FileReferenceTicketList::REFRESH, this, &MobileFileUploadProgress::onRefresh);
    }
    showEntries();
}

void MobileFileUploadProgress::onRefresh(platform::core::Event&)
{
    showEntries();
}

void MobileFileUploadProgress::showEntries()
{
    // A null queue leaves this vector empty, which clears the rows.
    std::vector<Variant> rows;
    if (m_uploadList)
        for (const auto& entry : m_uploadList->items)
            rows.push_back(Variant::native(entry));
    m_rows->setSource(std::move(rows));
}

}  // namespace applications::mobile::views
