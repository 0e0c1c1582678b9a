#include "platform/zip/ZipSupport.h"

#include <QtCore/QSaveFile>
#include <QtCore/QString>

#include <zip.h>

namespace platform::zip::detail {

ZipError fromLibzip(int zipError, int systemError, const std::string& what)
{
    zip_error_t error;
    zip_error_init_with_code(&error, zipError);
    if (systemError != 0 && zip_error_system_type(&error) != ZIP_ET_NONE)
        error.sys_err = systemError;
    std::string text = what + ": " + zip_error_strerror(&error);
    zip_error_fini(&error);

    using Code = ZipError::Code;
    switch (zipError) {
    case ZIP_ER_NOZIP:
        return ZipError(Code::NOT_A_ZIP, text);
    case ZIP_ER_CRC:
        return ZipError(Code::CRC_MISMATCH, text);
    case ZIP_ER_COMPNOTSUPP:
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
    case ZIP_ER_MULTIDISK:
        return ZipError(Code::UNSUPPORTED, text);
    case ZIP_ER_EOF:
        return ZipError(Code::TRUNCATED, text);
    case ZIP_ER_NOENT:
        return ZipError(Code::NO_SUCH_ENTRY, text);
    case ZIP_ER_EXISTS:
        return ZipError(Code::INVALID_NAME, text);
    default:
        return ZipError(Code::CORRUPT, text);
    }
}

ZipError writeFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return ZipError(ZipError::Code::WRITE_FAILED,
            "Cannot write \"" + path + "\": " + file.errorString().toStdString());
    const char* data = reinterpret_cast<const char*>(bytes.data());
    qint64 remaining = static_cast<qint64>(bytes.size());
    while (remaining > 0) {
        qint64 written = file.write(data, remaining);
        if (written <= 0) {
            std::string reason = file.errorString().toStdString();
            file.cancelWriting();
            return ZipError(ZipError::Code::WRITE_FAILED, "Cannot write \"" + path + "\": " + reason);
        }
        data += written;
        remaining -= written;
    }
    if (!file.commit())
        return ZipError(ZipError::Code::WRITE_FAILED,
            "Cannot write \"" + path + "\": " + file.errorString().toStdString());
    return {};
}

}  // namespace platform::zip::detail
