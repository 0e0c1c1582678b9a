#include "platform/files/FileStream.h"

#include "platform/core/ErrorEvent.h"
#include "platform/core/EventTypes.h"
#include "platform/core/ProgressEvent.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/UncaughtFailures.h"

#include <QFile>
#include <QString>

#include <algorithm>

namespace platform::files {

struct FileStream::Impl {
    QFile qfile;
    File file;
    FileMode mode = FileMode::READ;
    bool open = false;
    bool async = false;
    bool failed = false;  // an asynchronous failure was met; nothing more is reported

    // Asynchronous reading: the bytes read and not yet taken, and how far the file has been read.
    Bytes buffer;
    std::size_t bufferStart = 0;
    uint64_t taken = 0;
    uint64_t readSoFar = 0;
    uint64_t total = 0;

    // Pending read steps hold a weak copy; a new one is made whenever the file changes, which drops them.
    std::shared_ptr<char> session = std::make_shared<char>(0);
    // Pending reports ("close", "ioFailure") hold a weak copy: they are dropped only with the stream.
    std::shared_ptr<char> lifetime = std::make_shared<char>(0);

    std::size_t buffered() const { return buffer.size() - bufferStart; }
    void closeFile()
    {
        if (qfile.isOpen())
            qfile.close();
        open = false;
        buffer.clear();
        bufferStart = 0;
    }
    void newSession() { session = std::make_shared<char>(0); }
};

namespace {

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

QIODevice::OpenMode openModeOf(FileMode mode)
{
    switch (mode) {
    case FileMode::READ:
        return QIODevice::ReadOnly;
    case FileMode::WRITE:
        return QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered;
    case FileMode::APPEND:
        return QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered;
    }
    return QIODevice::ReadOnly;
}

}  // namespace

FileStream::FileStream() : m_impl(std::make_unique<Impl>()) {}

FileStream::~FileStream() = default;

IOResult<> FileStream::open(const File& file, FileMode mode)
{
    Impl& d = *m_impl;
    d.closeFile();
    d.newSession();
    d.file = file;
    d.mode = mode;
    d.async = false;
    d.failed = false;
    if (file.isNull())
        return IOResult<>::failure("no file to open");
    if (mode == FileMode::READ && file.isDirectory())
        return IOResult<>::failure("cannot read the folder " + file.nativePath());
    d.qfile.setFileName(QString::fromStdString(file.nativePath()));
    if (!d.qfile.open(openModeOf(mode)))
        return IOResult<>::failure("cannot open " + file.nativePath() + ": " + utf8(d.qfile.errorString()));
    d.open = true;
    return IOResult<>::success();
}

void FileStream::openAsync(const File& file, FileMode mode)
{
    IOResult<> opened = open(file, mode);
    Impl& d = *m_impl;
    d.async = true;
    if (!opened) {
        failAsync(opened.error());
        return;
    }
    if (mode != FileMode::READ)
        return;
    d.taken = 0;
    d.readSoFar = 0;
    d.total = static_cast<uint64_t>(d.qfile.size());
    dispatchLater([this] {
        std::weak_ptr<char> session = m_impl->session;
        dispatchEvent(core::Event::make(core::EventTypes::OPEN));
        if (!session.expired())
            dispatchLater([this] { readNextPart(); });
    });
}

void FileStream::readNextPart()
{
    Impl& d = *m_impl;
    const uint64_t left = d.total > d.readSoFar ? d.total - d.readSoFar : 0;
    const std::size_t want = static_cast<std::size_t>(std::min<uint64_t>(left, ASYNC_READ_PART));
    if (want > 0) {
        if (d.bufferStart > 0 && d.bufferStart >= d.buffer.size() / 2) {
            d.buffer.erase(d.buffer.begin(), d.buffer.begin() + static_cast<std::ptrdiff_t>(d.bufferStart));
            d.bufferStart = 0;
        }
        const std::size_t at = d.buffer.size();
        d.buffer.resize(at + want);
        const qint64 got = d.qfile.read(reinterpret_cast<char*>(d.buffer.data() + at), static_cast<qint64>(want));
        if (got <= 0) {
            d.buffer.resize(at);
            failAsync("cannot read " + d.file.nativePath() + ": " + utf8(d.qfile.errorString()));
            return;
        }
        d.buffer.resize(at + static_cast<std::size_t>(got));
        d.readSoFar += static_cast<uint64_t>(got);
        std::weak_ptr<char> session = d.session;
        dispatchEvent(std::make_shared<core::ProgressEvent>(core::EventTypes::PROGRESS,
            static_cast<double>(d.readSoFar), static_cast<double>(d.total)));
        if (session.expired())
            return;  // a listener closed, reopened or dropped the stream
    }
    if (d.readSoFar < d.total) {
        dispatchLater([this] { readNextPart(); });
        return;
    }
    d.qfile.close();
    dispatchEvent(core::Event::make(core::EventTypes::COMPLETE));
}

void FileStream::close()
{
    Impl& d = *m_impl;
    if (!d.open)
        return;
    bool flushed = d.mode == FileMode::READ || d.qfile.flush();
    const std::string error = flushed ? std::string() : utf8(d.qfile.errorString());
    d.closeFile();
    d.newSession();
    if (!d.async)
        return;
    if (!flushed) {
        failAsync("cannot write " + d.file.nativePath() + ": " + error);
        return;
    }
    reportLater([this] { dispatchEvent(core::Event::make(core::EventTypes::CLOSE)); });
}

bool FileStream::isOpen() const
{
    return m_impl->open;
}

bool FileStream::isAsync() const
{
    return m_impl->async;
}

const File& FileStream::file() const
{
    return m_impl->file;
}

uint64_t FileStream::position() const
{
    const Impl& d = *m_impl;
    if (d.async && d.mode == FileMode::READ)
        return d.taken;
    return d.qfile.isOpen() ? static_cast<uint64_t>(d.qfile.pos()) : 0;
}

IOResult<> FileStream::setPosition(uint64_t position)
{
    Impl& d = *m_impl;
    if (!d.open)
        return IOResult<>::failure("the stream is not open");
    if (d.async && d.mode == FileMode::READ)
        return IOResult<>::failure("an asynchronous read cannot move its position");
    if (!d.qfile.seek(static_cast<qint64>(position)))
        return IOResult<>::failure("cannot move to " + std::to_string(position) + " in " + d.file.nativePath());
    return IOResult<>::success();
}

uint64_t FileStream::bytesAvailable() const
{
    const Impl& d = *m_impl;
    if (!d.open || d.mode != FileMode::READ)
        return 0;
    if (d.async)
        return d.buffered();
    const qint64 size = d.qfile.size();
    const qint64 pos = d.qfile.pos();
    return size > pos ? static_cast<uint64_t>(size - pos) : 0;
}

IOResult<FileStream::Bytes> FileStream::readBytes(std::size_t length)
{
    Impl& d = *m_impl;
    if (!d.open)
        return IOResult<Bytes>::failure("the stream is not open");
    if (d.mode != FileMode::READ)
        return IOResult<Bytes>::failure("the stream is open for writing");
    if (length > bytesAvailable())
        return IOResult<Bytes>::failure("end of file: " + std::to_string(length) + " bytes asked, "
            + std::to_string(bytesAvailable()) + " available");
    if (d.async) {
        auto first = d.buffer.begin() + static_cast<std::ptrdiff_t>(d.bufferStart);
        Bytes out(first, first + static_cast<std::ptrdiff_t>(length));
        d.bufferStart += length;
        d.taken += length;
        return IOResult<Bytes>::success(std::move(out));
    }
    Bytes out(length);
    qint64 done = 0;
    while (done < static_cast<qint64>(length)) {
        const qint64 got = d.qfile.read(reinterpret_cast<char*>(out.data()) + done, static_cast<qint64>(length) - done);
        if (got <= 0)
            return IOResult<Bytes>::failure("cannot read " + d.file.nativePath() + ": " + utf8(d.qfile.errorString()));
        done += got;
    }
    return IOResult<Bytes>::success(std::move(out));
}

IOResult<> FileStream::writeBytes(const uint8_t* data, std::size_t length)
{
    Impl& d = *m_impl;
    if (!d.open)
        return IOResult<>::failure("the stream is not open");
    if (d.mode == FileMode::READ)
        return IOResult<>::failure("the stream is open for reading");
    qint64 done = 0;
    while (done < static_cast<qint64>(length)) {
        const qint64 wrote = d.qfile.write(reinterpret_cast<const char*>(data) + done, static_cast<qint64>(length) - done);
        if (wrote <= 0) {
            IOResult<> failure = IOResult<>::failure(
                "cannot write " + d.file.nativePath() + ": " + utf8(d.qfile.errorString()));
            if (d.async) {
                d.closeFile();
                d.newSession();
                failAsync(failure.error());
            }
            return failure;
        }
        done += wrote;
    }
    return IOResult<>::success();
}

IOResult<> FileStream::writeUTFBytes(std::string_view text)
{
    return writeBytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void FileStream::dispatchLater(std::function<void()> step)
{
    std::weak_ptr<char> session = m_impl->session;
    runtime::Scheduler::callLater([session, step = std::move(step)] {
        if (!session.expired())
            step();
    });
}

void FileStream::reportLater(std::function<void()> report)
{
    std::weak_ptr<char> session = m_impl->lifetime;
    runtime::Scheduler::callLater([session, report = std::move(report)] {
        if (!session.expired())
            report();
    });
}

void FileStream::failAsync(const std::string& text)
{
    Impl& d = *m_impl;
    if (d.failed)
        return;
    d.failed = true;
    d.closeFile();
    d.newSession();
    reportLater([this, text] {
        auto event = std::make_shared<core::ErrorEvent>(core::EventTypes::IO_FAILURE, text,
            core::ErrorEvent::IO_FAILURE_ID);
        runtime::UncaughtFailures::dispatchOrReport(*this, event, text);
    });
}

}  // namespace platform::files
