#include "foundation/utils/StyleHelper.h"

namespace foundation::utils {

std::vector<std::string> StyleHelper::selectorNames(const platform::core::ClassInfo& info, std::string_view selector)
{
    std::vector<std::string> names;
    if (!selector.empty())
        names.emplace_back(selector);
    names.push_back(info.dottedName());
    names.emplace_back(info.shortName());
    if (info.super) {
        names.push_back(info.super->dottedName());
        names.emplace_back(info.super->shortName());
    }
    return names;
}

}  // namespace foundation::utils
