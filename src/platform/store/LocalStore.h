#pragma once

#include "platform/core/Variant.h"
#include "platform/files/File.h"
#include "platform/files/IOResult.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::store {

// A small named record of keys and values that outlives the application: one file per store in the
// folder "localStore" of the application's storage directory. Each change is written at once, and
// atomically (a temporary file renamed over the old one). A write that is refused (storage not
// writable, or refused on purpose by setRefusingWrites) is reported to the caller; the change stays
// in memory and goes to disk with the next write that succeeds.
class LocalStore {
public:
    static constexpr const char* FOLDER = "localStore";
    static constexpr const char* FILE_SUFFIX = ".json";
    // A store file that cannot be read is kept under its name with this suffix, and the store starts empty.
    static constexpr const char* UNREADABLE_SUFFIX = ".unreadable";

    // The store of that name in the current storage directory, read from its file. Everyone who asks
    // while the store is held gets the same object. A name that is not a plain file name throws
    // platform::Error.
    static std::shared_ptr<LocalStore> getLocal(std::string_view name);

    // While on, every write of every store is refused (tests).
    static void setRefusingWrites(bool refusing);
    static bool refusingWrites();

    const std::string& name() const { return m_name; }
    const files::File& file() const { return m_file; }

    // A copy of the stored value; undefined when the key is absent.
    core::Variant get(std::string_view key) const;
    bool has(std::string_view key) const;
    std::vector<std::string> keys() const;

    // Keeps a copy of the value (undefined removes the key) and writes the store. A native object or a
    // value that contains itself is not taken: the store stays as it was and the failure is returned.
    files::IOResult<> set(std::string key, const core::Variant& value);
    files::IOResult<> remove(std::string_view key);
    files::IOResult<> clear();
    // Writes what is in memory, such as changes whose write was refused.
    files::IOResult<> flush();
    // True while memory holds changes that are not on disk.
    bool isPending() const { return m_pending; }

    LocalStore(std::string name, files::File file);

private:
    void load();
    files::IOResult<> write();

    std::string m_name;
    files::File m_file;
    core::Variant m_values = core::Variant::object();
    bool m_pending = false;
};

}  // namespace platform::store
