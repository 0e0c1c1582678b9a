#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Variant.h"

#include <cstdint>
#include <string>

namespace kernel::assets {

// One media asset by logical name: the URL it loads from after the URL rules, its content type, its
// load status, the loaded content and the counters of the load. Empty texts stand for none.
class AssetObject : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("kernel.assets::AssetObject", platform::core::EventDispatcher)
public:
    static inline const std::string STATUS_ADDED = "added";
    static inline const std::string STATUS_LOADING = "loading";
    static inline const std::string STATUS_FINISHED = "finished";
    static inline const std::string STATUS_NOT_FOUND = "not_found";
    static inline const std::string STATUS_TIME_OUT = "time_out";

    // Settings: the content server's base address, and the switch of the rule that prefixes it.
    static inline std::string hostName;
    static inline bool ADD_HOST_NAME = true;

    AssetObject(const std::string& logicalName = {}, const std::string& url = {}, const std::string& contentType = {});

    // Applies the URL rules to `url` and stores the result as href; a none URL or "null" changes nothing.
    void updateUrl(const std::string& url, const std::string& logicalName);

    const std::string& logicalName() const { return m_logicalName; }
    const std::string& contentType() const { return m_contentType; }
    const std::string& href() const { return m_href; }
    // Stored as given, without the URL rules.
    void setHref(const std::string& href) { m_href = href; }
    const std::string& status() const { return m_status; }
    void setStatus(const std::string& status) { m_status = status; }
    bool isLoaded() const { return m_isLoaded; }
    // Writing true announces "onLoaded" with the logical name as detail.
    void setIsLoaded(bool loaded);
    const platform::core::Variant& content() const { return m_content; }
    void setContent(platform::core::Variant content) { m_content = std::move(content); }
    int32_t bytesLoaded() const { return m_bytesLoaded; }
    void setBytesLoaded(int32_t value) { m_bytesLoaded = value; }
    int32_t bytesTotal() const { return m_bytesTotal; }
    void setBytesTotal(int32_t value) { m_bytesTotal = value; }
    int32_t fileIndex() const { return m_fileIndex; }
    void setFileIndex(int32_t value) { m_fileIndex = value; }
    int32_t filesTotal() const { return m_filesTotal; }
    void setFilesTotal(int32_t value) { m_filesTotal = value; }

    void destroy() {}

private:
    std::string m_href;
    std::string m_logicalName;
    std::string m_contentType;
    bool m_isLoaded = false;
    std::string m_status = STATUS_ADDED;
    platform::core::Variant m_content = nullptr;
    int32_t m_bytesLoaded = 0;
    int32_t m_bytesTotal = 0;
    int32_t m_fileIndex = 0;
    int32_t m_filesTotal = 0;
};

}  // namespace kernel::assets
