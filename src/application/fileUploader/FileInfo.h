#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/files/File.h"

#include <memory>
#include <optional>
#include <string>

namespace application::fileUploader {

// One picked file with the verdict of its checks. Setting the size label notifies observers.
class FileInfo : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("application.fileUploader::FileInfo", platform::core::EventDispatcher)
public:
    static inline const std::string SIZE_LABEL_CHANGED = "sizeLabelChanged";
    static inline double MAX_SIZE = 500.0 * 1048576;

    FileInfo(std::string name = "Unknown", double size = 0, std::optional<platform::files::File> file = std::nullopt);

    const std::string& name() const { return m_name; }
    double size() const { return m_size; }
    const std::string& sizeLabel() const { return m_sizeLabel; }
    void setSizeLabel(std::string label);
    const std::string& status() const { return m_status; }
    void setStatus(std::string status) { m_status = std::move(status); }
    bool valid() const { return m_valid; }
    void setValid(bool valid) { m_valid = valid; }
    const std::optional<platform::files::File>& file() const { return m_file; }
    double bytesUploaded() const { return m_bytesUploaded; }
    void setBytesUploaded(double bytes) { m_bytesUploaded = bytes; }
    bool finishCheck() const { return m_finishCheck; }
    void setFinishCheck(bool value) { m_finishCheck = value; }
    bool temp() const { return m_temp; }
    void setTemp(bool value) { m_temp = value; }
    const std::string& type() const { return m_type; }
    void setType(std::string type) { m_type = std::move(type); }

    std::string toString() const;

private:
    std::string m_name;
    double m_size;
    std::string m_sizeLabel;
    std::string m_status;
    bool m_valid = true;
    std::optional<platform::files::File> m_file;
    double m_bytesUploaded = 0;
    bool m_finishCheck = false;
    bool m_temp = false;
    std::string m_type;
};

using FileInfoPtr = std::shared_ptr<FileInfo>;

}  // namespace application::fileUploader
