#pragma once

#include "platform/core/Bindable.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Variant.h"
#include "services/rpc/models/IFlexApplicationContext.h"

#include <limits>
#include <map>
#include <string>

namespace services::rpc::models {

// The signed-in user's application context, read from the reply of getApplicationContext. Ids the
// reply lacks are NaN. Settable fields notify "propertyChange" with their name.
class FlexApplicationContext : public platform::core::EventDispatcher, public IFlexApplicationContext {
    PLATFORM_CLASS_NAME("services.rpc.models::FlexApplicationContext", platform::core::EventDispatcher)
public:
    // Reads the reply map and the application parameters FOLDER_ID and ITEM_TO_DELETE, and initialises
    // CommonServlets with this record's servlet location and variables.
    explicit FlexApplicationContext(const platform::core::Variant& reply);

    void addMeta(const std::string& key, platform::core::Variant value);
    platform::core::Variant getMeta(const std::string& key) const override;

    double languageId() const { return m_languageId; }
    double marketplaceId() const { return m_marketplaceId; }
    double userId() const { return m_userId; }
    const std::string& userFirstName() const { return m_userFirstName; }
    const std::string& userLastName() const { return m_userLastName; }
    const std::string& userEmail() const { return m_userEmail; }
    const std::string& userName() const { return m_userName; }
    double targetFolderId() const { return m_targetFolderId; }
    void setTargetFolderId(double value) { m_targetFolderId.set(value); }
    double userRootFolderId() const { return m_userRootFolderId; }
    void setUserRootFolderId(double value) { m_userRootFolderId.set(value); }
    // Ends with a slash.
    const std::string& servletLocation() const { return m_servletLocation; }
    void setServletLocation(std::string value) { m_servletLocation.set(std::move(value)); }
    const std::string& contentServletURL() const { return m_contentServletURL; }
    const std::string& binaryContentURL() const { return m_binaryContentURL; }
    const std::string& textContentURL() const { return m_textContentURL; }
    bool isLocalAdmin() const { return m_isLocalAdmin; }
    const std::string& userThumbnailURL() const { return m_userThumbnailURL; }
    bool userEmailVerified() const { return m_userEmailVerified; }
    void setUserEmailVerified(bool value) { m_userEmailVerified.set(value); }
    bool userAcceptsSpam() const { return m_userAcceptsSpam; }
    void setUserAcceptsSpam(bool value) { m_userAcceptsSpam.set(value); }
    // "local", "amazon" or "hetzner".
    const std::string& fileUploadMode() const { return m_fileUploadMode; }
    void setFileUploadMode(std::string value) { m_fileUploadMode.set(std::move(value)); }
    const std::string& userEmployerName() const { return m_userEmployerName; }
    const std::string& cinefoldDashboardState() const { return m_cinefoldDashboardState; }
    void setCinefoldDashboardState(std::string value) { m_cinefoldDashboardState.set(std::move(value)); }
    const std::string& sessionId() const { return m_sessionId; }
    const std::string& resumeSessionKey() const { return m_resumeSessionKey; }
    double itemIdToDelete() const { return m_itemIdToDelete; }
    double userProjectsFolderId() const { return m_userProjectsFolderId; }
    double userMediaFolderId() const { return m_userMediaFolderId; }
    const std::string& userPermission() const { return m_userPermission; }
    void setUserPermission(std::string value) { m_userPermission.set(std::move(value)); }
    double currentContentActivityRootId() const { return m_currentContentActivityRootId; }
    void setCurrentContentActivityRootId(double value) { m_currentContentActivityRootId.set(value); }
    const std::string& productionName() const { return m_productionName; }
    void setProductionName(std::string value) { m_productionName.set(std::move(value)); }

    // "?marketplaceId=<marketplaceId>&languageId=<languageId>".
    std::string servletVariables() const;
    // First name, a blank, last name.
    std::string userDisplayName() const;
    // True when userPermission is the comment permission.
    bool userIsCommentator() const;

    // Content URLs; nothing in them is escaped.
    std::string getURLForZipForContentItem(double id) const;
    std::string getURLForContentXML(double id) const;
    std::string getFileUrlForContentItemId(double id) const;
    std::string getFileUrlForLogicalName(const std::string& name) const;

private:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    double m_languageId = NaN;
    double m_marketplaceId = NaN;
    double m_userId = NaN;
    std::string m_userFirstName;
    std::string m_userLastName;
    std::string m_userEmail;
    std::string m_userName;
    platform::core::Bindable<double> m_targetFolderId{*this, "targetFolderId", NaN};
    platform::core::Bindable<double> m_userRootFolderId{*this, "userRootFolderId", NaN};
    platform::core::Bindable<std::string> m_servletLocation{*this, "servletLocation"};
    std::string m_contentServletURL;
    std::string m_binaryContentURL;
    std::string m_textContentURL;
    bool m_isLocalAdmin = false;
    std::string m_userThumbnailURL;
    platform::core::Bindable<bool> m_userEmailVerified{*this, "userEmailVerified", false};
    platform::core::Bindable<bool> m_userAcceptsSpam{*this, "userAcceptsSpam", false};
    platform::core::Bindable<std::string> m_fileUploadMode{*this, "fileUploadMode"};
    std::string m_userEmployerName;
    platform::core::Bindable<std::string> m_cinefoldDashboardState{*this, "cinefoldDashboardState"};
    std::string m_sessionId;
    std::string m_resumeSessionKey;
    std::map<std::string, platform::core::Variant, std::less<>> m_meta;
    double m_itemIdToDelete = NaN;
    double m_userProjectsFolderId = NaN;
    double m_userMediaFolderId = NaN;
    platform::core::Bindable<std::string> m_userPermission{*this, "userPermission"};
    platform::core::Bindable<double> m_currentContentActivityRootId{*this, "currentContentActivityRootId", NaN};
    platform::core::Bindable<std::string> m_productionName{*this, "productionName"};
};

}  // namespace services::rpc::models
