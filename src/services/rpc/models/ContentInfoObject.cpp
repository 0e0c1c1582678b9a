#include "services/rpc/models/ContentInfoObject.h"

#include "services/rpc/utils/ReplyValues.h"

namespace services::rpc::models {

using services::rpc::utils::ReplyValues;

ContentInfoObject::ContentInfoObject(const platform::core::Variant& value)
{
    if (!value.isObject())
        return;
    if (value.has("contentItemId"))
        m_contentItemId = ReplyValues::number(value, "contentItemId");
    if (value.has("contentRevisionId"))
        m_contentRevisionId = ReplyValues::number(value, "contentRevisionId");
    if (value.has("logicalName"))
        m_logicalName = ReplyValues::text(value, "logicalName");
    if (value.has("title"))
        m_title = ReplyValues::text(value, "title");
}

}  // namespace services::rpc::models
