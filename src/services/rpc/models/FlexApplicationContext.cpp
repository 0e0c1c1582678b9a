#include "services/rpc/models/FlexApplicationContext.h"

#include "foundation/application/ApplicationParameters.h"
#include "platform/core/Text.h"
#include "services/rpc/enums/ContentPermissions.h"
#include "services/rpc/enums/FlexApplicationContextConstants.h"
#include "services/rpc/utils/CommonServlets.h"
#include "services/rpc/utils/ReplyValues.h"

#include <cmath>

namespace services::rpc::models {

using Keys = services::rpc::enums::FlexApplicationContextConstants;
using platform::core::numberToString;
using platform::core::Variant;
using services::rpc::utils::ReplyValues;

FlexApplicationContext::FlexApplicationContext(const Variant& reply)
{
    const auto& parameters = foundation::application::ApplicationParameters::getInstance();

    m_languageId = ReplyValues::number(reply, Keys::LANGUAGE_ID);
    m_marketplaceId = ReplyValues::number(reply, Keys::MARKETPLACE_ID);
    m_userId = ReplyValues::number(reply, Keys::USER_ID);
    m_userFirstName = ReplyValues::text(reply, Keys::USER_FIRST_NAME);
    m_userLastName = ReplyValues::text(reply, Keys::USER_LAST_NAME);
    m_userEmail = ReplyValues::text(reply, Keys::USER_EMAIL);
    m_userName = ReplyValues::text(reply, Keys::USER_NAME);

    auto folderId = parameters.get("FOLDER_ID");
    m_targetFolderId.setSilently(folderId ? platform::core::parseLeadingFloat(*folderId) : NaN);

    m_userRootFolderId.setSilently(ReplyValues::number(reply, Keys::USER_ROOT_FOLDER_ID));
    m_servletLocation.setSilently(ReplyValues::text(reply, Keys::SERVLET_LOCATION));
    m_contentServletURL = ReplyValues::text(reply, Keys::CONTENT_SERVLET_URL);
    m_binaryContentURL = ReplyValues::text(reply, Keys::BINARY_CONTENT_URL);
    m_textContentURL = ReplyValues::text(reply, Keys::TEXT_CONTENT_URL);
    m_isLocalAdmin = reply.get(Keys::IS_LOCAL_ADMINISTRATOR).toBoolean();
    m_userThumbnailURL = ReplyValues::text(reply, Keys::USER_THUMBNAIL_URL);
    m_userEmailVerified.setSilently(ReplyValues::isTrueText(reply.get(Keys::USER_EMAIL_VERIFIED)));
    m_userAcceptsSpam.setSilently(ReplyValues::isTrueText(reply.get(Keys::ACCEPTS_SPAM)));
    m_fileUploadMode.setSilently(ReplyValues::text(reply, Keys::FILE_UPLOAD_MODE));
    m_userEmployerName = ReplyValues::text(reply, Keys::USER_EMPLOYER_NAME);
    m_cinefoldDashboardState.setSilently(ReplyValues::text(reply, Keys::CINEFOLD_DASHBOARD_STATE));
    m_sessionId = ReplyValues::text(reply, Keys::SESSION_ID);
    m_resumeSessionKey = ReplyValues::text(reply, Keys::RESUME_SESSION_KEY);

    if (reply.has(Keys::SSO_AUTH_TYPE))
        m_meta[Keys::SSO_AUTH_TYPE] = reply.get(Keys::SSO_AUTH_TYPE);

    utils::CommonServlets::init(servletLocation(), servletVariables());

    if (std::isnan(targetFolderId()) || targetFolderId() == -1)
        m_targetFolderId.setSilently(userRootFolderId());

    auto itemToDelete = parameters.get("ITEM_TO_DELETE");
    if (itemToDelete && !itemToDelete->empty())
        m_itemIdToDelete = platform::core::parseNumber(*itemToDelete);

    m_userProjectsFolderId = ReplyValues::number(reply, Keys::USER_PROJECTS_FOLDER_ID);
    m_userMediaFolderId = ReplyValues::number(reply, Keys::USER_MEDIA_FOLDER_ID);
}

void FlexApplicationContext::addMeta(const std::string& key, Variant value)
{
    m_meta[key] = std::move(value);
}

Variant FlexApplicationContext::getMeta(const std::string& key) const
{
    auto it = m_meta.find(key);
    return it == m_meta.end() ? Variant() : it->second;
}

std::string FlexApplicationContext::servletVariables() const
{
    return "?marketplaceId=" + numberToString(m_marketplaceId) + "&languageId=" + numberToString(m_languageId);
}

std::string FlexApplicationContext::userDisplayName() const
{
    return m_userFirstName + " " + m_userLastName;
}

bool FlexApplicationContext::userIsCommentator() const
{
    return userPermission() == services::rpc::enums::ContentPermissions::COMMENT;
}

std::string FlexApplicationContext::getURLForZipForContentItem(double id) const
{
    return m_contentServletURL + servletVariables() + "&mode=getAggregatedXMLForStructureAsZip&contentItemId="
        + numberToString(id);
}

std::string FlexApplicationContext::getURLForContentXML(double id) const
{
    return m_contentServletURL + "/xml" + servletVariables() + "&contentItemId=" + numberToString(id);
}

std::string FlexApplicationContext::getFileUrlForContentItemId(double id) const
{
    return servletLocation() + "file/ci/" + numberToString(id) + "/item";
}

std::string FlexApplicationContext::getFileUrlForLogicalName(const std::string& name) const
{
    return servletLocation() + "file/cil/" + name + "/item";
}

}  // namespace services::rpc::models
