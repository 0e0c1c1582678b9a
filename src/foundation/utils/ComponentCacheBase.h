#pragma once

#include "foundation/utils/CacheRecord.h"
#include "foundation/utils/IComponentCache.h"
#include "platform/core/ClassName.h"

#include <map>
#include <string>
#include <vector>

namespace foundation::utils {

// Puts components to rest by switching their input off, and back on at uncache.
class ComponentCacheBase : public IComponentCache {
    PLATFORM_CLASS_NAME("foundation.utils::ComponentCacheBase")
public:
    ComponentCacheBase() = default;
    ~ComponentCacheBase() override = default;

    // Puts each display object of the list to rest and keeps the records under the key. Components
    // still resting under the key from an earlier call are restored first.
    void cache(const std::string& key, const std::vector<Cacheable>& list) override;
    // Restores the records of the key in order and forgets the key; an unknown key does nothing.
    void uncache(const std::string& key) override;

    bool holds(const std::string& key) const { return m_records.count(key) > 0; }
    // The records under a key (empty when none).
    const std::vector<CacheRecord>& records(const std::string& key) const;

protected:
    virtual CacheRecord cacheComponent(const std::shared_ptr<platform::display::DisplayObject>& object);
    virtual void uncacheComponent(CacheRecord& record);

private:
    void restore(std::vector<CacheRecord>& records);

    std::map<std::string, std::vector<CacheRecord>> m_records;
};

}  // namespace foundation::utils
