// Zip archives held in memory: the entries and each one's content.
#include "platform/zip/EntryPath.h"
#include "platform/zip/ZipReader.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace platform::zip;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ZipReader reader;
    if (!reader.openBytes(std::vector<uint8_t>(data, data + size)).ok())
        return 0;
    for (std::size_t i = 0; i < reader.entryCount(); ++i) {
        (void)EntryPath::toSafeRelativePath(reader.entries()[i].name);
        (void)reader.entryText(i);
    }
    return 0;
}
