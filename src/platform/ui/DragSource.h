#pragma once

#include "platform/core/Variant.h"

#include <string>
#include <utility>
#include <vector>

namespace platform::ui {

// The data a drag carries, under named formats. Formats may be added while the drag is on.
class DragSource {
public:
    // Adds or replaces the data of a format.
    void addData(core::Variant data, const std::string& format);
    bool hasFormat(const std::string& format) const;
    // The data of the format; undefined when there is none.
    core::Variant dataForFormat(const std::string& format) const;
    // The formats, in the order they were first added.
    std::vector<std::string> formats() const;

private:
    std::vector<std::pair<std::string, core::Variant>> m_data;
};

}  // namespace platform::ui
