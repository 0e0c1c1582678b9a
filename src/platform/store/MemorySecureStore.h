#pragma once

#include "platform/store/ISecureStore.h"

#include <map>
#include <string>

namespace platform::store {

// A secure store held in memory, for tests of the code that uses one. setRefuseWrites(true) makes
// every write and removal fail; setSupported(false) makes the store report itself unavailable.
class MemorySecureStore : public ISecureStore {
public:
    bool isSupported() const override { return m_supported; }
    std::string getItem(const std::string& record, const std::string& key) const override;
    bool setItem(const std::string& record, const std::string& key, const std::string& value) override;
    bool removeItem(const std::string& record, const std::string& key) override;
    bool removeRecord(const std::string& record) override;

    void setRefuseWrites(bool value) { m_refuseWrites = value; }
    bool refuseWrites() const { return m_refuseWrites; }
    // An unsupported store reads empty and refuses writes.
    void setSupported(bool value) { m_supported = value; }
    // Drops every record.
    void reset() { m_records.clear(); }
    // Whether the record holds the key (an empty value counts as held).
    bool hasItem(const std::string& record, const std::string& key) const;
    // Successful writes so far.
    int writeCount() const { return m_writeCount; }

private:
    bool writable() const { return m_supported && !m_refuseWrites; }

    std::map<std::string, std::map<std::string, std::string>> m_records;
    bool m_supported = true;
    bool m_refuseWrites = false;
    int m_writeCount = 0;
};

}  // namespace platform::store
