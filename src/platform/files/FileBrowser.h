#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/files/File.h"
#include "platform/files/FileFilter.h"

#include <memory>
#include <vector>

namespace platform::files {

// A file browser of one or several files: browse() shows it with the filters; it reports "select"
// with the chosen files in `fileList`, or "cancel".
class FileBrowser : public core::EventDispatcher {
    PLATFORM_CLASS_NAME("platform.files::FileBrowser", core::EventDispatcher)
public:
    explicit FileBrowser(bool multiple = false) : m_multiple(multiple) {}
    ~FileBrowser() override;

    bool multiple() const { return m_multiple; }
    // False when this browser is already open.
    bool browse(const std::vector<FileFilter>& filters);
    bool isOpen() const { return static_cast<bool>(m_pending); }

    // The files of the last "select", in the order chosen.
    const std::vector<File>& fileList() const { return m_files; }

private:
    bool m_multiple;
    std::vector<File> m_files;
    std::shared_ptr<bool> m_pending;
};

}  // namespace platform::files
