#include "platform/store/MemorySecureStore.h"

namespace platform::store {

std::string MemorySecureStore::getItem(const std::string& record, const std::string& key) const
{
    if (!m_supported)
        return {};
    auto found = m_records.find(record);
    if (found == m_records.end())
        return {};
    auto item = found->second.find(key);
    return item == found->second.end() ? std::string() : item->second;
}

bool MemorySecureStore::setItem(const std::string& record, const std::string& key, const std::string& value)
{
    if (!writable())
        return false;
    m_records[record][key] = value;
    ++m_writeCount;
    return true;
}

bool MemorySecureStore::removeItem(const std::string& record, const std::string& key)
{
    if (!writable())
        return false;
    auto found = m_records.find(record);
    if (found != m_records.end()) {
        found->second.erase(key);
        if (found->second.empty())
            m_records.erase(found);
    }
    return true;
}

bool MemorySecureStore::removeRecord(const std::string& record)
{
    if (!writable())
        return false;
    m_records.erase(record);
    return true;
}

bool MemorySecureStore::hasItem(const std::string& record, const std::string& key) const
{
    auto found = m_records.find(record);
    return found != m_records.end() && found->second.count(key) > 0;
}

}  // namespace platform::store
