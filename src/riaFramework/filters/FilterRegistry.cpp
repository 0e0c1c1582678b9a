/*
 * Maps filter ids to makers and exact classes back to ids, in two maps that registerFilter updates
 * together.
 */
#include "riaFramework/filters/FilterRegistry.h"

#include "riaFramework/filters/ColorCorrectionFilter.h"

namespace riaFramework::filters {

namespace {

struct Maps {
    std::map<std::string, FilterRegistry::Kind> kinds;
    std::map<std::type_index, std::string> ids;

    Maps()
    {
        const auto colour = FilterRegistry::Kind::of<ColorCorrectionFilter>();
        kinds.emplace(FilterRegistry::COLOR_PANEL, colour);
        ids.emplace(colour.type, FilterRegistry::COLOR_PANEL);
    }
};

Maps& maps()
{
    static Maps instance;
    return instance;
}

}  // namespace

void FilterRegistry::loadFilter(const std::string& id, const Kind& kind)
{
    AVAILABLE_FILTERS.push_back(id);
    registerFilter(id, kind);
}

void FilterRegistry::registerFilter(const std::string& id, const Kind& kind)
{
    maps().kinds.insert_or_assign(id, kind);
    // When one class is registered under two ids, both can create it, but getFilterType reports
    // the later one.
    maps().ids.insert_or_assign(kind.type, id);
}

kernel::filters::IFilterPtr FilterRegistry::createFilter(const std::string& id)
{
    auto found = maps().kinds.find(id);
    // An id may be registered without a maker; it then gives null, like an unknown id.
    if (found == maps().kinds.end() || !found->second.make)
        return nullptr;
    return found->second.make();
}

std::string FilterRegistry::getFilterType(const kernel::filters::IFilter& filter)
{
    // Looks up the object's runtime class, so a subclass of a registered kind is not found unless
    // it is registered itself.
    auto found = maps().ids.find(std::type_index(typeid(filter)));
    return found == maps().ids.end() ? NORMAL : found->second;
}

}  // namespace riaFramework::filters
