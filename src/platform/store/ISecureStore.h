#pragma once

#include <string>

namespace platform::store {

// Small secret records (a record name, text keys) kept by the desktop's keyring. A missing record or
// key reads as the empty text. Installed in the Services hub; none installed reads as unsupported.
class ISecureStore {
public:
    virtual ~ISecureStore() = default;

    // False when no backend can keep secrets here; every write then fails.
    virtual bool isSupported() const = 0;
    // The stored text, or "" when the record or key is missing or the store is unavailable.
    virtual std::string getItem(const std::string& record, const std::string& key) const = 0;
    // False when the write was refused or failed.
    virtual bool setItem(const std::string& record, const std::string& key, const std::string& value) = 0;
    // True when the key is gone afterwards (also when it was never there).
    virtual bool removeItem(const std::string& record, const std::string& key) = 0;
    // Removes every key of the record; true when none is left.
    virtual bool removeRecord(const std::string& record) = 0;
};

}  // namespace platform::store
