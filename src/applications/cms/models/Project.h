#pragma once

#include "applications/cms/models/CMSFile.h"

#include <memory>
#include <string>

namespace applications::cms::models {

// A collaboration space shared by several users. Its identity (id, name, description, folder ids) lives
// in the meta values of its item; the project manager fills its four lists.
class Project : public CMSFile {
    PLATFORM_CLASS_NAME("applications.cms.models::Project", CMSFile)
public:
    explicit Project(std::shared_ptr<ContentItem> data = nullptr);

    const std::string& invitationURL() const { return m_invitationURL; }
    void setInvitationURL(std::string value) { m_invitationURL.set(std::move(value)); }
    bool timelinesExpanded() const { return m_timelinesExpanded; }
    void setTimelinesExpanded(bool value) { m_timelinesExpanded.set(value); }
    bool mediaExpanded() const { return m_mediaExpanded; }
    void setMediaExpanded(bool value) { m_mediaExpanded.set(value); }
    bool exportsExpanded() const { return m_exportsExpanded; }
    void setExportsExpanded(bool value) { m_exportsExpanded.set(value); }
    bool membersExpanded() const { return m_membersExpanded; }
    void setMembersExpanded(bool value) { m_membersExpanded.set(value); }
    // True until a listing for the project has arrived.
    bool dirty() const { return m_dirty; }
    void setDirty(bool value) { m_dirty.set(value); }
    const FileList& timelines() const { return m_timelines; }
    void setTimelines(FileList value) { m_timelines.set(std::move(value)); }
    const FileList& exports() const { return m_exports; }
    void setExports(FileList value) { m_exports.set(std::move(value)); }
    const FileList& mediaItems() const { return m_mediaItems; }
    void setMediaItems(FileList value) { m_mediaItems.set(std::move(value)); }
    // The members as the server lists them (a list value of records).
    const platform::core::Variant& users() const { return m_users; }
    void setUsers(platform::core::Variant value) { m_users.set(std::move(value)); }

    // Numbers missing from the meta, or of another kind, read as 0; texts as empty.
    double collaborationSpaceId() const;
    std::string collaborationSpaceName() const;
    // Stores the text in the item's meta.
    void setCollaborationSpaceName(std::string value);
    std::string collaborationSpaceDescription() const;
    double collaborationSpaceMediaRoot() const;
    double collaborationSpaceProductionsRoot() const;
    double collaborationSpaceExportRoot() const;

    // The shown name is always collaborationSpaceName.
    std::string name() const override { return collaborationSpaceName(); }
    // "collaborationSpaceName [collaborationSpaceId]".
    std::string toString() const override;

private:
    double metaNumber(const std::string& key) const;
    std::string metaText(const std::string& key) const;

    platform::core::Bindable<std::string> m_invitationURL{*this, "invitationURL"};
    platform::core::Bindable<bool> m_timelinesExpanded{*this, "timelinesExpanded", true};
    platform::core::Bindable<bool> m_mediaExpanded{*this, "mediaExpanded", false};
    platform::core::Bindable<bool> m_exportsExpanded{*this, "exportsExpanded", false};
    platform::core::Bindable<bool> m_membersExpanded{*this, "membersExpanded", true};
    platform::core::Bindable<bool> m_dirty{*this, "dirty", true};
    platform::core::Bindable<FileList> m_timelines{*this, "timelines"};
    platform::core::Bindable<FileList> m_exports{*this, "exports"};
    platform::core::Bindable<FileList> m_mediaItems{*this, "mediaItems"};
    platform::core::Bindable<platform::core::Variant> m_users{*this, "users", platform::core::Variant::list()};
};

}  // namespace applications::cms::models
