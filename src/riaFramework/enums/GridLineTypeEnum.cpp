/*
 * Builds the grid menus once and serves them by reference. The first call to any menu accessor
 * creates all three menus and the list of drawable names, so the captions are fixed from then on.
 */
#include "riaFramework/enums/GridLineTypeEnum.h"

#include "foundation/kernel/captions/CaptionManager.h"

namespace riaFramework::enums {

using platform::core::Variant;

namespace {

struct Menus {
    GridLineTypeEnum::Menu upTo5, upTo20, upToSmallest;
    std::vector<std::string> drawableNames;
};

// All entries share one radio group.
Variant entry(const std::string& key, const std::string& data)
{
    return Variant::object({{"label", foundation::kernel::captions::CaptionManager::getCaption(key)},
        {"data", data}, {"type", "radio"}, {"groupName", "one"}});
}

// For count 3 the caption key is "GridLineType3x3" and the data is "3_3".
Variant square(int count)
{
    const auto n = std::to_string(count);
    return entry("GridLineType" + n + "x" + n, n + "_" + n);
}

const Menus& menus()
{
    static const Menus values = [] {
        Menus m;
        auto none = entry("GridLineTypeNone", GridLineTypeEnum::GRID_LINES_NONE);
        none.set("toggled", true);
        m.upTo5.push_back(none);
        for (int count = 2; count <= 5; ++count)
            m.upTo5.push_back(square(count));
        // The longer menus start as copies of the shorter one, before more sizes are appended: 5
        // entries, then 20, then 26.
        m.upTo20 = m.upTo5;
        for (int count = 6; count <= 20; ++count)
            m.upTo20.push_back(square(count));
        m.upToSmallest = m.upTo20;
        for (int count : {25, 30, 35, 40, 50, 100})
            m.upToSmallest.push_back(square(count));
        // Starts at 1 to skip the "none" entry, which leaves 25 names from the 26 entries.
        for (std::size_t i = 1; i < m.upToSmallest.size(); ++i)
            m.drawableNames.push_back(
                GridLineTypeEnum::objectToData(m.upToSmallest[i], static_cast<int>(i), m.upToSmallest));
        return m;
    }();
    return values;
}

}  // namespace

const GridLineTypeEnum::Menu& GridLineTypeEnum::gridLineTypes()
{
    return menus().upTo5;
}

const GridLineTypeEnum::Menu& GridLineTypeEnum::gridLineTypesUpTo20x20()
{
    return menus().upTo20;
}

const GridLineTypeEnum::Menu& GridLineTypeEnum::gridLineTypesUpToSmallest()
{
    return menus().upToSmallest;
}

const std::vector<std::string>& GridLineTypeEnum::drawableGridLineTypesNames()
{
    return menus().drawableNames;
}

// Only the entry is read; the index and the list do not affect the result.
std::string GridLineTypeEnum::objectToData(const Variant& entry, int, const Menu&)
{
    return entry.has("data") ? entry.get("data").toString() : std::string();
}

}  // namespace riaFramework::enums
