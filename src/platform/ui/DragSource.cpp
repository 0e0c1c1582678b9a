#include "platform/ui/DragSource.h"

#include <algorithm>

namespace platform::ui {

void DragSource::addData(core::Variant data, const std::string& format)
{
    for (auto& [name, value] : m_data)
        if (name == format) {
            value = std::move(data);
            return;
        }
    m_data.emplace_back(format, std::move(data));
}

bool DragSource::hasFormat(const std::string& format) const
{
    return std::any_of(m_data.begin(), m_data.end(), [&](const auto& entry) { return entry.first == format; });
}

core::Variant DragSource::dataForFormat(const std::string& format) const
{
    for (const auto& [name, value] : m_data)
        if (name == format)
            return value;
    return {};
}

std::vector<std::string> DragSource::formats() const
{
    std::vector<std::string> out;
    for (const auto& entry : m_data)
        out.push_back(entry.first);
    return out;
}

}  // namespace platform::ui
