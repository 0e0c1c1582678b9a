#pragma once

#include "applications/cms/models/CMSFile.h"

#include "platform/core/Event.h"
#include "platform/core/Variant.h"
#include "platform/remoting/FaultEvent.h"

#include <memory>
#include <string>

namespace applications::cms::events {

// What the file and project managers announce about the content tree. Neither bubbles nor can be
// cancelled. A copy keeps type, file, meta and deleted; removeListener and refreshCurrentFolder start over.
class FileEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("applications.cms.events::FileEvent", platform::core::Event)
public:
    static inline const std::string FILE_COPIED = "fileCopied";
    static inline const std::string FILE_MOVED = "fileMoved";
    static inline const std::string FOLDER_CREATED = "folderCreated";
    static inline const std::string FOLDER_REFRESHED = "folderRefreshed";
    static inline const std::string FOLDER_RENAMED = "folderRenamed";
    static inline const std::string ITEM_DELETED = "itemDeleted";
    static inline const std::string PRODUCTION_CREATED = "productionCreated";
    static inline const std::string PROJECT_CREATED = "projectCreated";
    static inline const std::string SHARED_FOLDER_FETCHED = "sharedFolderFetched";
    static inline const std::string ORIGINAL_FILE_URL = "originalFileURL";
    static inline const std::string CATEGORY_CHANGE = "categoryChange";
    static inline const std::string WIZARD_CATEGORY_CHANGE = "wizardCategoryChange";
    static inline const std::string PROJECT_REFRESHED = "projectRefreshed";
    // A call failed for good: the file is what the call was about (when any), meta the fault
    // ({faultCode, faultString, faultDetail, operation}).
    static inline const std::string CALL_FAILED = "callFailed";

    FileEvent(std::string type, std::shared_ptr<models::CMSFile> file, platform::core::Variant meta = nullptr);
    static std::shared_ptr<FileEvent> callFailed(
        std::shared_ptr<models::CMSFile> file, const platform::remoting::FaultEvent& fault);

    const std::shared_ptr<models::CMSFile>& file() const { return m_file; }
    void setFile(std::shared_ptr<models::CMSFile> value) { m_file = std::move(value); }
    const platform::core::Variant& meta() const { return m_meta; }
    void setMeta(platform::core::Variant value) { m_meta = std::move(value); }
    bool deleted() const { return m_deleted; }
    void setDeleted(bool value) { m_deleted = value; }
    bool removeListener() const { return m_removeListener; }
    void setRemoveListener(bool value) { m_removeListener = value; }
    bool refreshCurrentFolder() const { return m_refreshCurrentFolder; }
    void setRefreshCurrentFolder(bool value) { m_refreshCurrentFolder = value; }

    std::shared_ptr<platform::core::Event> clone() const override;
    std::string toString() const override;

private:
    std::shared_ptr<models::CMSFile> m_file;
    platform::core::Variant m_meta;
    bool m_deleted = false;
    bool m_removeListener = true;
    bool m_refreshCurrentFolder = false;
};

}  // namespace applications::cms::events
