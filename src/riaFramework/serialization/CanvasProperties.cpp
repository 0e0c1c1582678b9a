/*
 * Looks up a canvas text without inserting missing keys; their shared empty text is static, so the
 * returned reference outlives the call.
 */
#include "riaFramework/serialization/CanvasProperties.h"

namespace riaFramework::serialization {

const std::string& CanvasProperties::get(const std::string& key) const
{
    static const std::string EMPTY;
    auto found = m_values.find(key);
    return found == m_values.end() ? EMPTY : found->second;
}

}  // namespace riaFramework::serialization
