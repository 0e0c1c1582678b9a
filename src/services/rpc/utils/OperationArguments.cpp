#include "services/rpc/utils/OperationArguments.h"

namespace services::rpc::utils {

using platform::core::Variant;

Variant OperationArguments::texts(const std::vector<std::string>& values)
{
    Variant::Array items;
    items.reserve(values.size());
    for (const std::string& value : values)
        items.emplace_back(value);
    return Variant::array(std::move(items));
}

Variant OperationArguments::numbers(const std::vector<double>& values)
{
    Variant::Array items;
    items.reserve(values.size());
    for (double value : values)
        items.emplace_back(value);
    return Variant::array(std::move(items));
}

Variant OperationArguments::textsOrNone(const std::optional<std::vector<std::string>>& values)
{
    return values ? texts(*values) : Variant(nullptr);
}

Variant OperationArguments::textsOr(const std::optional<std::vector<std::string>>& values, const std::string& fallback)
{
    return values ? texts(*values) : Variant::array({Variant(fallback)});
}

Variant OperationArguments::bytesOrNone(const std::optional<Variant::Bytes>& bytes)
{
    return bytes ? Variant::bytes(*bytes) : Variant(nullptr);
}

Variant OperationArguments::textOrNone(const std::optional<std::string>& text)
{
    return text ? Variant(*text) : Variant(nullptr);
}

}  // namespace services::rpc::utils
