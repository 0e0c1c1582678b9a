#pragma once

#include "applications/mobile/views/IMobileFileUploadProgress.h"
#include "platform/ui/List.h"

#include <memory>

namespace applications::mobile::views {

// The upload list: one row per queue entry, every row made (no recycling), 10 px apart. Building it
// writes the uploader's status texts from the captions, so it must exist before the first file is
// queued. It follows the queue collection the uploader hands it; the totals are not shown.
class MobileFileUploadProgress : public platform::ui::List, public IMobileFileUploadProgress {
    PLATFORM_CLASS_NAME("applications.mobile.views::MobileFileUploadProgress", platform::ui::List)
public:
    static constexpr double GAP = 10;

    MobileFileUploadProgress();
    ~MobileFileUploadProgress() override;

    // Writes the captions into the uploader's status slots.
    static void fillStatusCaptions();

    void uploadDone() override {}
    bool cancelAllEnabled() const override { return m_cancelAllEnabled; }
    void setCancelAllEnabled(bool value) override { m_cancelAllEnabled = value; }
    application::fileUploader::FileReferenceTicketListPtr uploadList() const override { return m_uploadList; }
    void setUploadList(application::fileUploader::FileReferenceTicketListPtr list) override;
    application::fileUploader::FileReferenceTicketListPtr dataProvider() const override { return m_uploadList; }
    void setTotalSize(double) override {}
    void setTotalSizeUploaded(double) override {}
    void setTotalItems(int) override {}
    void setCurrentItem(int) override {}
    void setCurrentItemSize(double) override {}
    void setCurrentItemSizeUploaded(double) override {}

    bool visible() const override { return List::visible(); }
    void setVisible(bool value) override { List::setVisible(value); }
    bool includeInLayout() const override { return List::includeInLayout(); }
    void setIncludeInLayout(bool value) override { List::setIncludeInLayout(value); }

private:
    void onRefresh(platform::core::Event& event);
    // The rows follow the entries of the queue collection.
    void showEntries();

    application::fileUploader::FileReferenceTicketListPtr m_uploadList;
    std::shared_ptr<platform::core::ObservableList> m_rows;
    bool m_cancelAllEnabled = false;
};

}  // namespace applications::mobile::views
