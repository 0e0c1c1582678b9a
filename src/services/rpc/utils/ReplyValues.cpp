#include "services/rpc/utils/ReplyValues.h"

namespace services::rpc::utils {

using platform::core::Variant;

double ReplyValues::number(const Variant& map, std::string_view key)
{
    return number(map.get(key));
}

double ReplyValues::number(const Variant& value)
{
    return value.toNumber();
}

std::string ReplyValues::text(const Variant& map, std::string_view key)
{
    return text(map.get(key));
}

std::string ReplyValues::text(const Variant& value)
{
    return value.isNullOrUndefined() ? std::string() : value.toString();
}

bool ReplyValues::isTrueText(const Variant& value)
{
    return value.isString() && value.asString() == "true";
}

bool ReplyValues::isBlank(const Variant& value)
{
    if (value.isNullOrUndefined())
        return true;
    std::string t = value.toString();
    return t.empty() || t == "null";
}

}  // namespace services::rpc::utils
