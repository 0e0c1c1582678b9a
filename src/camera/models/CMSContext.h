#pragma once

#include "applications/cms/models/ExportContext.h"
#include "camera/models/ICMSContext.h"

#include "platform/core/Bindable.h"

#include <memory>
#include <optional>
#include <string>

namespace camera::models {

// The one context of the application: the workspace context with the export jobs, plus what the
// screens share. It is also the registry of the named commands and the hub of the state events.
// Call initialize() once after construction.
class CMSContext : public applications::cms::models::ExportContext, public ICMSContext {
    PLATFORM_CLASS_NAME("camera.models::CMSContext", applications::cms::models::ExportContext)
public:
    using Project = applications::cms::models::Project;
    using ConnectionPtr = std::shared_ptr<applications::cms::models::connections::Connection>;

    static inline const std::string SNAPSHOT_CAPTURED = "snapshotCaptured";
    static inline const std::string LOCAL_CONTACTS = "localContacts";

    CMSContext();
    ~CMSContext() override;

    // A new project is stored, then "projectChanged", then the property change; the held one changes nothing.
    std::shared_ptr<Project> currentProject() const override { return m_currentProject; }
    void setCurrentProject(std::shared_ptr<Project> project) override;

    // Every set announces "uploadStateChanged", an unchanged value too.
    bool isUploading() const override { return m_isUploading; }
    void setIsUploading(bool value) override;

    const std::optional<platform::files::File>& currentPreview() const override { return m_currentPreview; }
    void setCurrentPreview(std::optional<platform::files::File> file) override { m_currentPreview = std::move(file); }

    // Every set announces "propertyChange" named "localContacts" with the new list and no old value.
    const ContactListPtr& localContacts() const override { return m_localContacts; }
    void setLocalContacts(ContactListPtr value);

    ConnectionPtr facebook() const override { return m_facebook; }
    void setFacebook(ConnectionPtr value) { m_facebook = std::move(value); }
    ConnectionPtr twitter() const override { return m_twitter; }
    void setTwitter(ConnectionPtr value) { m_twitter = std::move(value); }
    ConnectionPtr youtube() const override { return m_youtube; }
    void setYoutube(ConnectionPtr value) { m_youtube = std::move(value); }
    ConnectionPtr vimeo() const override { return m_vimeo; }
    void setVimeo(ConnectionPtr value) { m_vimeo = std::move(value); }

    // Every set announces "snapshotCaptured".
    const platform::core::Variant& snapshot() const override { return m_snapshot; }
    void setSnapshot(platform::core::Variant value) override;

    const projects::cinefoldMobile::models::ShareTokenPtr& currentShare() const override { return m_currentShare; }
    void setCurrentShare(projects::cinefoldMobile::models::ShareTokenPtr value) override { m_currentShare = std::move(value); }

protected:
    std::shared_ptr<ICommandManager> createCommandManager() override;

private:
    platform::core::Bindable<std::shared_ptr<Project>> m_currentProject{*this, "currentProject"};
    bool m_isUploading = false;
    std::optional<platform::files::File> m_currentPreview;
    platform::core::Bindable<ContactListPtr> m_localContacts{
        *this, LOCAL_CONTACTS, nullptr, platform::core::BindMode::ALWAYS};
    ConnectionPtr m_facebook;
    ConnectionPtr m_twitter;
    ConnectionPtr m_youtube;
    ConnectionPtr m_vimeo;
    platform::core::Variant m_snapshot;
    projects::cinefoldMobile::models::ShareTokenPtr m_currentShare;
};

using CMSContextPtr = std::shared_ptr<CMSContext>;

}  // namespace camera::models
