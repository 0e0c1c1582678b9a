#pragma once

#include "platform/core/ClassName.h"
#include "platform/core/Variant.h"

#include <limits>
#include <string>

namespace services::rpc::models {

// What a store call answers: the stored item's ids, logical name and title.
class ContentInfoObject {
    PLATFORM_CLASS_NAME("services.rpc.models::ContentInfoObject")
public:
    // Copies "contentItemId", "contentRevisionId", "logicalName" and "title" from a map; any other
    // value leaves all four unset.
    explicit ContentInfoObject(const platform::core::Variant& value = {});
    virtual ~ContentInfoObject() = default;

    double contentItemId() const { return m_contentItemId; }
    double contentRevisionId() const { return m_contentRevisionId; }
    const std::string& logicalName() const { return m_logicalName; }
    const std::string& title() const { return m_title; }

private:
    double m_contentItemId = std::numeric_limits<double>::quiet_NaN();
    double m_contentRevisionId = std::numeric_limits<double>::quiet_NaN();
    std::string m_logicalName;
    std::string m_title;
};

}  // namespace services::rpc::models
