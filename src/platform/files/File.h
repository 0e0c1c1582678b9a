#pragma once

#include "platform/files/IOResult.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::files {

class FileOperation;

// A file or folder named by its native path. A handle is a plain value: it may name something that
// does not exist (yet), and every query looks at the file system anew.
class File {
public:
    File() = default;  // names nothing
    // A relative path is taken from the working directory; the path is kept in its clean absolute form.
    explicit File(std::string_view nativePath);

    // The application's storage folder, created when missing: the overriding folder when one is set,
    // else the user's application-data folder of this application.
    static File applicationStorageDirectory();
    // Overrides the storage folder (tests use a temporary folder); an empty path restores the default.
    static void setApplicationStorageDirectory(std::string_view nativePath);
    // The user's documents folder.
    static File documentsDirectory();

    // The handle of a local "file:" URL or absolute path; none for a network address or bad text.
    static std::optional<File> fromURL(std::string_view urlText);
    // Whether a local file or folder exists at the address. Any other address, a network one included,
    // answers false; the check never fails.
    static bool localFileExists(std::string_view urlText);
    // True for a name that stays inside its folder: not empty, not "." or "..", no separator, no NUL.
    static bool isSafeName(std::string_view name);

    bool isNull() const { return m_path.empty(); }
    const std::string& nativePath() const { return m_path; }
    // The last part of the path, with its extension.
    std::string name() const;
    // The text after the name's last ".", in its own letter case; empty when the name has no ".".
    std::string extension() const;
    // The local URL ("file:///..." with the path percent-encoded).
    std::string url() const;
    // The folder holding this one; a null handle for the root and for a null handle.
    File parent() const;

    bool exists() const;
    bool isDirectory() const;
    // Bytes of a file; for a folder, the bytes of every file inside it; 0 when nothing exists here.
    uint64_t size() const;

    // The entry `name` of this folder. Refused when the name would leave the folder (see isSafeName).
    IOResult<File> resolvePath(std::string_view name) const;

    // Entries of a folder, sorted by name (byte order of the UTF-8 names).
    IOResult<std::vector<File>> getDirectoryListing() const;
    // Creates the folder and any missing parents; succeeds when it already exists.
    IOResult<> createDirectory() const;
    // Deletes a file (not a folder). Fails when nothing is there or it cannot be deleted.
    IOResult<> deleteFile() const;
    // Deletes a folder; a folder that is not empty only with `deleteDirectoryContents`.
    IOResult<> deleteDirectory(bool deleteDirectoryContents = false) const;
    // Renames this file to `destination` in one step; a file already there is replaced only with
    // `overwrite`. Folders are not moved.
    IOResult<> moveTo(const File& destination, bool overwrite = false) const;

    // The same operations in the background: the work runs at once, and the returned operation
    // reports "complete" or "ioFailure" on a later turn. It need not be kept.
    std::shared_ptr<FileOperation> createDirectoryAsync() const;
    std::shared_ptr<FileOperation> deleteFileAsync() const;
    std::shared_ptr<FileOperation> deleteDirectoryAsync(bool deleteDirectoryContents = false) const;

    friend bool operator==(const File& a, const File& b) { return a.m_path == b.m_path; }

private:
    std::string m_path;
};

}  // namespace platform::files
