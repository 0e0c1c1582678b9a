#include "foundation/utils/ComponentCacheBase.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/Text.h"
#include "platform/ui/UIComponent.h"

namespace foundation::utils {

using foundation::utils::logging::CustomLogger;
using platform::display::DisplayObject;

const std::vector<CacheRecord>& ComponentCacheBase::records(const std::string& key) const
{
    static const std::vector<CacheRecord> none;
    auto it = m_records.find(key);
    return it == m_records.end() ? none : it->second;
}

void ComponentCacheBase::cache(const std::string& key, const std::vector<Cacheable>& list)
{
    CustomLogger::getInstance(this).debug(
        "*** Caching @" + key + " = " + std::to_string(list.size()) + " components");
    // Replacing a list without restoring it would leave its components resting for good.
    if (auto it = m_records.find(key); it != m_records.end()) {
        auto earlier = std::move(it->second);
        m_records.erase(it);
        restore(earlier);
    }
    std::vector<CacheRecord> collected;
    for (const auto& element : list) {
        if (const auto* object = std::get_if<std::shared_ptr<DisplayObject>>(&element); object && *object) {
            collected.push_back(cacheComponent(*object));
            continue;
        }
        const std::string text = std::holds_alternative<platform::core::Variant>(element)
            ? std::get<platform::core::Variant>(element).toString()
            : "null";
        CustomLogger::getInstance(this).warn("*** Could not cache " + text + " as it's not a DisplayObject.");
    }
    m_records[key] = std::move(collected);
}

void ComponentCacheBase::uncache(const std::string& key)
{
    auto it = m_records.find(key);
    if (it == m_records.end())
        return;
    auto records = std::move(it->second);
    m_records.erase(it);
    restore(records);
}

void ComponentCacheBase::restore(std::vector<CacheRecord>& records)
{
    for (auto& record : records)
        uncacheComponent(record);
}

CacheRecord ComponentCacheBase::cacheComponent(const std::shared_ptr<DisplayObject>& object)
{
    if (auto component = std::dynamic_pointer_cast<platform::ui::UIComponent>(object)) {
        component->setEnabled(false);
        component->setMouseEnabled(false);
        component->setMouseChildren(false);
    }
    return CacheRecord{object, object};
}

void ComponentCacheBase::uncacheComponent(CacheRecord& record)
{
    if (auto component = std::dynamic_pointer_cast<platform::ui::UIComponent>(record.component)) {
        component->setEnabled(true);
        component->setMouseEnabled(true);
        component->setMouseChildren(true);
    }
}

}  // namespace foundation::utils
