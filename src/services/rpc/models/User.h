#pragma once

#include "platform/core/Bindable.h"
#include "platform/core/EventDispatcher.h"

#include <memory>
#include <string>

namespace services::rpc::models {

// A person the client deals with: the signed-in user, project members, item creators, search results.
// Every settable field notifies "propertyChange" with its name.
class User : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("services.rpc.models::User", platform::core::EventDispatcher)
public:
    static inline const std::string PASSWORD_MASK = "**********";

    User() = default;

    // A record filled through the setters in argument order, so that the permission is validated and
    // the name is built from its parts.
    static std::shared_ptr<User> createContact(const std::string& email, const std::string& permission,
        bool isSelected = false, double id = -1, const std::string& firstName = {},
        const std::string& lastName = {}, const std::string& thumbnailURL = {}, const std::string& userName = {},
        const std::string& userRole = {}, bool emailVerified = false, bool acceptsSpam = false,
        double userProfileImageId = -1);

    const std::string& email() const { return m_email; }
    void setEmail(std::string value) { m_email.set(std::move(value)); }
    bool emailVerified() const { return m_emailVerified; }
    void setEmailVerified(bool value) { m_emailVerified.set(value); }
    // Also sets name to "firstName lastName".
    const std::string& firstName() const { return m_firstName; }
    void setFirstName(std::string value);
    double id() const { return m_id; }
    void setId(double value) { m_id.set(value); }
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool value) { m_isSelected.set(value); }
    // Also sets name to "firstName lastName".
    const std::string& lastName() const { return m_lastName; }
    void setLastName(std::string value);
    // Kept until the next change of either name part.
    const std::string& name() const { return m_name; }
    void setName(std::string value) { m_name.set(std::move(value)); }
    // A fixed mask for password fields.
    const std::string& password() const { return PASSWORD_MASK; }
    const std::string& permission() const { return m_permission; }
    // Anything but a word of ContentPermissions (case included) stores ContentPermissions::VIEW.
    void setPermission(const std::string& value);
    const std::string& thumbnailURL() const { return m_thumbnailURL; }
    void setThumbnailURL(std::string value) { m_thumbnailURL.set(std::move(value)); }
    const std::string& userName() const { return m_userName; }
    void setUserName(std::string value) { m_userName.set(std::move(value)); }
    const std::string& userRole() const { return m_userRole; }
    void setUserRole(std::string value) { m_userRole.set(std::move(value)); }
    bool acceptsSpam() const { return m_acceptsSpam; }
    void setAcceptsSpam(bool value) { m_acceptsSpam.set(value); }
    double userProfileImageId() const { return m_userProfileImageId; }
    void setUserProfileImageId(double value) { m_userProfileImageId.set(value); }

    // The display name.
    std::string toString() const { return m_name; }

private:
    void rebuildName();

    platform::core::Bindable<std::string> m_email{*this, "email"};
    platform::core::Bindable<bool> m_emailVerified{*this, "emailVerified", false};
    platform::core::Bindable<std::string> m_firstName{*this, "firstName"};
    platform::core::Bindable<double> m_id{*this, "id", -1};
    platform::core::Bindable<bool> m_isSelected{*this, "isSelected", false};
    platform::core::Bindable<std::string> m_lastName{*this, "lastName"};
    platform::core::Bindable<std::string> m_name{*this, "name"};
    platform::core::Bindable<std::string> m_permission{*this, "permission", "content_read"};
    platform::core::Bindable<std::string> m_thumbnailURL{*this, "thumbnailURL"};
    platform::core::Bindable<std::string> m_userName{*this, "userName"};
    platform::core::Bindable<std::string> m_userRole{*this, "userRole"};
    platform::core::Bindable<bool> m_acceptsSpam{*this, "acceptsSpam", false};
    platform::core::Bindable<double> m_userProfileImageId{*this, "userProfileImageId", -1};
};

}  // namespace services::rpc::models
