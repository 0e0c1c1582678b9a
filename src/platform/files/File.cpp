#include "platform/files/File.h"

#include "platform/files/FileOperation.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace platform::files {

namespace {

// The folder under the user's data folder when Qt knows no application name.
const QString DEFAULT_APPLICATION_FOLDER = QStringLiteral("cloudvideoclient");

std::string& storageOverride()
{
    static std::string path;
    return path;
}

QString qt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

const QDir::Filters ALL_ENTRIES = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

// A link counts as the entry itself, never as what it points to.
bool isRealDirectory(const QFileInfo& info)
{
    return info.isDir() && !info.isSymLink();
}

bool isPresent(const QFileInfo& info)
{
    return info.exists() || info.isSymLink();
}

bool removeTree(const QString& path, QString& failedPath)
{
    bool ok = true;
    const QFileInfoList entries = QDir(path).entryInfoList(ALL_ENTRIES, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        if (isRealDirectory(entry)) {
            ok = removeTree(entry.absoluteFilePath(), failedPath) && ok;
        } else if (!QFile::remove(entry.absoluteFilePath())) {
            failedPath = entry.absoluteFilePath();
            ok = false;
        }
    }
    if (ok && !QDir().rmdir(path)) {
        failedPath = path;
        ok = false;
    }
    return ok;
}

}  // namespace

File::File(std::string_view nativePath)
{
    if (nativePath.empty())
        return;
    m_path = utf8(QDir::cleanPath(QFileInfo(qt(nativePath)).absoluteFilePath()));
}

File File::applicationStorageDirectory()
{
    QString path;
    if (!storageOverride().empty()) {
        path = qt(storageOverride());
    } else if (QCoreApplication::applicationName().isEmpty()) {
        path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/')
            + DEFAULT_APPLICATION_FOLDER;
    } else {
        path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    QDir().mkpath(path);
    return File(utf8(path));
}

void File::setApplicationStorageDirectory(std::string_view nativePath)
{
    storageOverride() = nativePath.empty() ? std::string() : File(nativePath).nativePath();
}

File File::documentsDirectory()
{
    return File(utf8(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
}

std::optional<File> File::fromURL(std::string_view urlText)
{
    if (urlText.empty() || urlText.find('\0') != std::string_view::npos)
        return std::nullopt;
    if (urlText.front() == '/')
        return File(urlText);
    QUrl url(qt(urlText), QUrl::StrictMode);
    if (!url.isValid() || !url.isLocalFile())
        return std::nullopt;
    const QString host = url.host();
    if (!host.isEmpty() && host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const QString path = url.path(QUrl::FullyDecoded);
    if (!path.startsWith(QLatin1Char('/')) || path.contains(QChar(0)))
        return std::nullopt;
    return File(utf8(path));
}

bool File::localFileExists(std::string_view urlText)
{
    try {
        auto file = fromURL(urlText);
        return file && file->exists();
    } catch (...) {
        return false;
    }
}

bool File::isSafeName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string File::name() const
{
    auto pos = m_path.rfind('/');
    return pos == std::string::npos ? m_path : m_path.substr(pos + 1);
}

std::string File::extension() const
{
    std::string fileName = name();
    auto pos = fileName.rfind('.');
    return pos == std::string::npos ? std::string() : fileName.substr(pos + 1);
}

std::string File::url() const
{
    if (isNull())
        return {};
    return utf8(QUrl::fromLocalFile(qt(m_path)).toString(QUrl::FullyEncoded));
}

File File::parent() const
{
    if (isNull() || m_path == "/")
        return {};
    auto pos = m_path.rfind('/');
    return File(pos == 0 ? std::string("/") : m_path.substr(0, pos));
}

bool File::exists() const
{
    return !isNull() && QFileInfo::exists(qt(m_path));
}

bool File::isDirectory() const
{
    return !isNull() && QFileInfo(qt(m_path)).isDir();
}

uint64_t File::size() const
{
    if (isNull())
        return 0;
    QFileInfo info(qt(m_path));
    if (!info.exists())
        return 0;
    if (!info.isDir())
        return static_cast<uint64_t>(info.size());
    uint64_t total = 0;
    QDirIterator it(info.absoluteFilePath(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += static_cast<uint64_t>(it.fileInfo().size());
    }
    return total;
}

IOResult<File> File::resolvePath(std::string_view name) const
{
    if (isNull())
        return IOResult<File>::failure("no folder to resolve \"" + std::string(name) + "\" in");
    if (!isSafeName(name))
        return IOResult<File>::failure("the name \"" + std::string(name) + "\" leaves its folder");
    return IOResult<File>::success(File(m_path == "/" ? "/" + std::string(name) : m_path + "/" + std::string(name)));
}

IOResult<std::vector<File>> File::getDirectoryListing() const
{
    QFileInfo info(qt(m_path));
    if (isNull() || !info.isDir())
        return IOResult<std::vector<File>>::failure("not a folder: " + m_path);
    QDir dir(qt(m_path));
    if (!dir.isReadable())
        return IOResult<std::vector<File>>::failure("cannot list the folder " + m_path);
    std::vector<std::string> names;
    for (const QString& entry : dir.entryList(ALL_ENTRIES, QDir::NoSort))
        names.push_back(utf8(entry));
    std::sort(names.begin(), names.end());
    std::vector<File> files;
    files.reserve(names.size());
    const std::string prefix = m_path == "/" ? std::string() : m_path;
    for (const std::string& entry : names)
        files.push_back(File(prefix + "/" + entry));
    return IOResult<std::vector<File>>::success(std::move(files));
}

IOResult<> File::createDirectory() const
{
    if (isNull())
        return IOResult<>::failure("no folder to create");
    if (!QDir().mkpath(qt(m_path)))
        return IOResult<>::failure("cannot create the folder " + m_path);
    return IOResult<>::success();
}

IOResult<> File::deleteFile() const
{
    QFileInfo info(qt(m_path));
    if (isNull() || !isPresent(info))
        return IOResult<>::failure("no file to delete at " + m_path);
    if (isRealDirectory(info))
        return IOResult<>::failure("cannot delete the folder " + m_path + " as a file");
    QFile file(qt(m_path));
    if (!file.remove())
        return IOResult<>::failure("cannot delete " + m_path + ": " + utf8(file.errorString()));
    return IOResult<>::success();
}

IOResult<> File::moveTo(const File& destination, bool overwrite) const
{
    QFileInfo info(qt(m_path));
    if (isNull() || !isPresent(info) || isRealDirectory(info))
        return IOResult<>::failure("no file to move at " + m_path);
    if (destination.isNull())
        return IOResult<>::failure("no place to move " + m_path + " to");
    QFileInfo target(qt(destination.m_path));
    if (isPresent(target) && (!overwrite || isRealDirectory(target)))
        return IOResult<>::failure("cannot move " + m_path + ": " + destination.m_path + " exists");
    // rename() replaces an existing file atomically, so the destination never holds a part of the file.
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(m_path), std::filesystem::path(destination.m_path), error);
    if (error)
        return IOResult<>::failure("cannot move " + m_path + " to " + destination.m_path + ": " + error.message());
    return IOResult<>::success();
}

IOResult<> File::deleteDirectory(bool deleteDirectoryContents) const
{
    QFileInfo info(qt(m_path));
    if (isNull() || !isRealDirectory(info))
        return IOResult<>::failure("no folder to delete at " + m_path);
    if (!deleteDirectoryContents) {
        if (!QDir().rmdir(qt(m_path)))
            return IOResult<>::failure("cannot delete the folder " + m_path + " (not empty?)");
        return IOResult<>::success();
    }
    QString failedPath;
    if (!removeTree(qt(m_path), failedPath))
        return IOResult<>::failure("cannot delete " + utf8(failedPath));
    return IOResult<>::success();
}

std::shared_ptr<FileOperation> File::createDirectoryAsync() const
{
    File self = *this;
    return FileOperation::run(self, [self] { return self.createDirectory(); });
}

std::shared_ptr<FileOperation> File::deleteFileAsync() const
{
    File self = *this;
    return FileOperation::run(self, [self] { return self.deleteFile(); });
}

std::shared_ptr<FileOperation> File::deleteDirectoryAsync(bool deleteDirectoryContents) const
{
    File self = *this;
    return FileOperation::run(self, [self, deleteDirectoryContents] {
        return self.deleteDirectory(deleteDirectoryContents);
    });
}

}  // namespace platform::files
