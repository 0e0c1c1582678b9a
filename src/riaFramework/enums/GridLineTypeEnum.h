#pragma once

#include "platform/core/Variant.h"

#include <string>
#include <vector>

namespace riaFramework::enums {

// Names of the canvas grids and the menus that offer them. "default" is the grid of the drawing defaults, a
// name of two counts joined by an underscore gives rows then columns, the empty text switches the grid off.
struct GridLineTypeEnum {
    using Menu = std::vector<platform::core::Variant>;

    static inline const std::string GRID_LINES_DEFAULT = "default";
    static inline const std::string GRID_LINES_NONE = "";
    static inline const std::string GRID_LINES_2X2 = "2_2";
    static inline const std::string GRID_LINES_3X3 = "3_3";
    static inline const std::string GRID_LINES_4X4 = "4_4";
    static inline const std::string GRID_LINES_5X5 = "5_5";
    static inline const std::string GRID_LINES_6X6 = "6_6";
    static inline const std::string GRID_LINES_7X7 = "7_7";
    static inline const std::string GRID_LINES_8X8 = "8_8";
    static inline const std::string GRID_LINES_9X9 = "9_9";
    static inline const std::string GRID_LINES_10X10 = "10_10";
    static inline const std::string GRID_LINES_11X11 = "11_11";
    static inline const std::string GRID_LINES_12X12 = "12_12";
    static inline const std::string GRID_LINES_13X13 = "13_13";
    static inline const std::string GRID_LINES_14X14 = "14_14";
    static inline const std::string GRID_LINES_15X15 = "15_15";
    static inline const std::string GRID_LINES_16X16 = "16_16";
    static inline const std::string GRID_LINES_17X17 = "17_17";
    static inline const std::string GRID_LINES_18X18 = "18_18";
    static inline const std::string GRID_LINES_19X19 = "19_19";
    static inline const std::string GRID_LINES_20X20 = "20_20";
    static inline const std::string GRID_LINES_25X25 = "25_25";
    static inline const std::string GRID_LINES_30X30 = "30_30";
    static inline const std::string GRID_LINES_35X35 = "35_35";
    static inline const std::string GRID_LINES_40X40 = "40_40";
    static inline const std::string GRID_LINES_50X50 = "50_50";
    static inline const std::string GRID_LINES_100X100 = "100_100";

    // Menu entries are objects with label (a caption read at first use), data (the grid name), type "radio",
    // groupName "one", and toggled true on the first. A longer menu begins with the very entries of the
    // shorter one, so a flag set on an entry shows in every menu.
    static const Menu& gridLineTypes();            // none to 5 x 5
    static const Menu& gridLineTypesUpTo20x20();   // none to 20 x 20
    static const Menu& gridLineTypesUpToSmallest();  // none to 100 x 100
    // The grid names of the last menu but its first entry: "2_2" to "100_100".
    static const std::vector<std::string>& drawableGridLineTypesNames();

    // The entry's data, or the empty text when it has none.
    static std::string objectToData(const platform::core::Variant& entry, int index, const Menu& list);
};

}  // namespace riaFramework::enums
