#include "platform/net/QtHTTPClient.h"

#include "platform/core/Error.h"

#include <QCoreApplication>
#include <QFile>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslError>
#include <QTcpSocket>
#include <QUrl>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <map>
#include <vector>

namespace platform::net {

namespace {

// The reply's errors that only say the status was 4xx or 5xx: the response itself arrived whole.
bool isStatusError(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::ContentOperationNotPermittedError:
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::AuthenticationRequiredError:
    case QNetworkReply::ContentReSendError:
    case QNetworkReply::ContentConflictError:
    case QNetworkReply::ContentGoneError:
    case QNetworkReply::UnknownContentError:
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::InternalServerError:
    case QNetworkReply::OperationNotImplementedError:
    case QNetworkReply::ServiceUnavailableError:
    case QNetworkReply::UnknownServerError:
        return true;
    default:
        return false;
    }
}

// Calls a copy, so that the handler may clear the one it was called through.
template <class F, class... A>
void call(const F& handler, A&&... args)
{
    if (handler) {
        F copy = handler;
        copy(std::forward<A>(args)...);
    }
}

// The state one reply shares with its signal handlers.
struct ReplyState {
    QPointer<QNetworkReply> reply;
    HTTPHandlers handlers;
    bool opened = false;
    bool headSent = false;
    bool done = false;
    bool certificateRefused = false;
    bool clientSetEncoding = false;

    bool live() const { return !done && reply; }

    void open()
    {
        if (opened)
            return;
        opened = true;
        call(handlers.opened);
    }

    void sendHead()
    {
        if (headSent || !live())
            return;
        headSent = true;
        HTTPResponseHead head;
        QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        head.status = status.isValid() ? status.toInt() : 0;
        for (const auto& [name, value] : reply->rawHeaderPairs())
            head.headers.emplace_back(name.toStdString(), value.toStdString());
        head.url = reply->url().toString(QUrl::FullyEncoded).toStdString();
        QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // A body that the manager inflates has another length than the header says.
        bool inflated = !clientSetEncoding && reply->hasRawHeader("Content-Encoding");
        if (length.isValid() && !inflated)
            head.bodyLength = static_cast<double>(length.toLongLong());
        call(handlers.head, head);
    }

    void readBody()
    {
        if (!live())
            return;
        sendHead();
        while (live() && reply->bytesAvailable() > 0) {
            QByteArray chunk = reply->read(64 * 1024);
            if (chunk.isEmpty())
                break;
            call(handlers.body, reinterpret_cast<const std::uint8_t*>(chunk.constData()),
                static_cast<std::size_t>(chunk.size()));
        }
    }

    void finish()
    {
        if (!live())
            return;
        open();
        QNetworkReply::NetworkError error = reply->error();
        bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        if (error == QNetworkReply::NoError || (answered && isStatusError(error))) {
            readBody();
            if (!live())
                return;
            done = true;
            call(handlers.finished);
            return;
        }
        done = true;
        HTTPFailure failure;
        failure.kind = certificateRefused ? HTTPFailure::Kind::SECURITY : HTTPFailure::Kind::IO;
        failure.detail = reply->errorString().toStdString();
        call(handlers.failed, failure);
    }
};

// Reads a streamed body piece by piece while Qt sends it; a file range is opened when reached.
class SegmentedBodyDevice : public QIODevice {
public:
    SegmentedBodyDevice(RequestBodyPtr body, QObject* parent) : QIODevice(parent), m_body(std::move(body)) {}

    bool isSequential() const override { return false; }
    qint64 size() const override { return static_cast<qint64>(m_body->size()); }
    bool atEnd() const override { return pos() >= size(); }
    bool seek(qint64 position) override
    {
        if (position < 0 || position > size())
            return false;
        return QIODevice::seek(position);
    }
    bool reset() override { return seek(0); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        qint64 done = 0;
        RequestBody::Place place;
        if (!m_body->locate(static_cast<std::uint64_t>(pos()), place))
            return 0;
        const auto& segments = m_body->segments();
        for (std::size_t i = place.segment; i < segments.size() && done < maxSize; ++i) {
            const auto& segment = segments[i];
            const std::uint64_t inside = i == place.segment ? place.inside : 0;
            if (segment.size() == inside)
                continue;  // an empty piece
            qint64 wanted = std::min<qint64>(maxSize - done, static_cast<qint64>(segment.size() - inside));
            if (segment.path.empty()) {
                std::memcpy(data + done, segment.bytes.data() + inside, static_cast<std::size_t>(wanted));
            } else {
                if (m_openSegment != i) {
                    m_file.close();
                    m_file.setFileName(QString::fromStdString(segment.path));
                    if (!m_file.open(QIODevice::ReadOnly))
                        return done > 0 ? done : -1;
                    m_openSegment = i;
                }
                if (!m_file.seek(static_cast<qint64>(segment.offset + inside)))
                    return done > 0 ? done : -1;
                qint64 got = m_file.read(data + done, wanted);
                if (got <= 0)
                    return done > 0 ? done : -1;
                wanted = got;
            }
            done += wanted;
        }
        return done;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    RequestBodyPtr m_body;
    QFile m_file;
    std::size_t m_openSegment = static_cast<std::size_t>(-1);
};

// A file's bytes straight from the system's cache to a socket, without a copy in the process; a connection
// that the peer has closed fails with EPIPE instead of stopping the process. The count sent, or -1 with errno.
ssize_t sendFileRange(int socket, int file, off_t offset, std::size_t count)
{
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    const bool alreadyPending = sigismember(&pending, SIGPIPE) == 1;
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    ssize_t sent = ::sendfile(socket, file, &offset, count);
    const int error = errno;
    if (sent < 0 && error == EPIPE && !alreadyPending) {
        const timespec none{};
        sigtimedwait(&pipeSignal, nullptr, &none);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    errno = error;
    return sent;
}

// Idle keep-alive connections of the socket path, by origin ("host:port"). A connection that the
// server closes, or that says anything while idle, leaves the pool.
class SocketPool {
public:
    static constexpr std::size_t IDLE_PER_ORIGIN = 2;

    SocketPool() = default;
    SocketPool(const SocketPool&) = delete;
    SocketPool& operator=(const SocketPool&) = delete;
    ~SocketPool()
    {
        for (auto& [origin, sockets] : m_idle)
            for (QTcpSocket* socket : sockets) {
                socket->disconnect();
                socket->abort();
                delete socket;
            }
    }

    // A connected idle socket to the origin, or null.
    QTcpSocket* take(const QString& origin)
    {
        auto found = m_idle.find(origin);
        while (found != m_idle.end() && !found->second.empty()) {
            QTcpSocket* socket = found->second.back();
            found->second.pop_back();
            socket->disconnect();
            if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesAvailable() == 0)
                return socket;
            discard(socket);
        }
        return nullptr;
    }

    bool hasIdle(const QString& origin) const
    {
        auto found = m_idle.find(origin);
        return found != m_idle.end() && !found->second.empty();
    }

    void give(const QString& origin, QTcpSocket* socket)
    {
        socket->disconnect();
        auto& sockets = m_idle[origin];
        if (sockets.size() >= IDLE_PER_ORIGIN) {
            discard(socket);
            return;
        }
        sockets.push_back(socket);
        auto drop = [this, origin, socket] {
            std::erase(m_idle[origin], socket);
            discard(socket);
        };
        QObject::connect(socket, &QTcpSocket::disconnected, socket, drop);
        QObject::connect(socket, &QTcpSocket::errorOccurred, socket, drop);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, drop);
    }

private:
    static void discard(QTcpSocket* socket)
    {
        socket->disconnect();
        socket->abort();
        socket->deleteLater();
    }

    std::map<QString, std::vector<QTcpSocket*>> m_idle;
};

// A request over plain HTTP/1.1 on a socket of our own: POSTs of a streamed body, and requests to an
// origin of which an idle connection is kept. Qt's manager keeps only a small part of an upload in
// flight; this hands the body to the system as fast as it takes it: while the socket's own buffer is
// empty, file ranges go from the file to the socket through the system and held bytes are sent as they
// are; when the system takes no more, a small block waits in the socket's buffer, and its draining
// brings the rest. Where that cannot be done the body is read in blocks and queued on the socket. The
// connection is kept for the next request when the server allows it; a kept one that turns out closed
// before any answer came is replaced by a new one once.
class SocketUpload : public std::enable_shared_from_this<SocketUpload> {
public:
    static constexpr qint64 QUEUED_LIMIT = 4 * 1024 * 1024;
    static constexpr qint64 READ_SIZE = 1024 * 1024;
    static constexpr qint64 WAKE_SIZE = 64 * 1024;

    SocketUpload(const HTTPRequestData& request, HTTPHandlers handlers, std::shared_ptr<SocketPool> pool)
        : m_url(request.url), m_body(bodyOf(request)), m_handlers(std::move(handlers)), m_device(m_body, nullptr),
          m_pool(std::move(pool))
    {
        QUrl url(QString::fromStdString(request.url));
        m_host = url.host();
        m_port = static_cast<quint16>(url.port(80));
        m_origin = originOf(url);
        QByteArray target = url.path(QUrl::FullyEncoded).toUtf8();
        if (target.isEmpty())
            target = "/";
        if (url.hasQuery())
            target += "?" + url.query(QUrl::FullyEncoded).toUtf8();
        m_head = QByteArray::fromStdString(request.method) + " " + target + " HTTP/1.1\r\nHost: " + url.authority().toUtf8()
            + "\r\n";
        for (const auto& [name, value] : request.headers)
            m_head += QByteArray::fromStdString(name) + ": " + QByteArray::fromStdString(value) + "\r\n";
        if (m_body->size() > 0 || request.method != "GET")
            m_head += "Content-Length: " + QByteArray::number(static_cast<qulonglong>(m_body->size())) + "\r\n";
        m_head += "\r\n";
        m_device.open(QIODevice::ReadOnly);
    }

    static QString originOf(const QUrl& url) { return url.host().toLower() + ":" + QString::number(url.port(80)); }

    void start()
    {
        auto self = shared_from_this();
        QTcpSocket* kept = m_pool ? m_pool->take(m_origin) : nullptr;
        m_reused = kept != nullptr;
        attach(kept ? kept : new QTcpSocket());
        if (kept) {
            // Written on the next turn, so that nothing is reported inside the call that started it.
            QMetaObject::invokeMethod(m_socket, [self] {
                if (!self->m_done)
                    call(self->m_handlers.opened);
                if (!self->m_done)
                    self->onConnected();
            }, Qt::QueuedConnection);
            return;
        }
        m_socket->connectToHost(m_host, m_port);
        QMetaObject::invokeMethod(m_socket, [self] {
            if (!self->m_done)
                call(self->m_handlers.opened);
        }, Qt::QueuedConnection);
    }

    ~SocketUpload()
    {
        if (m_file >= 0)
            ::close(m_file);
    }

    void abort()
    {
        m_handlers = {};
        end();
    }
    void detach() { m_handlers = {}; }

private:
    static RequestBodyPtr bodyOf(const HTTPRequestData& request)
    {
        if (request.streamedBody)
            return request.streamedBody;
        auto body = std::make_shared<RequestBody>();
        if (!request.body.empty())
            body->appendBytes(request.body);
        return body;
    }

    void attach(QTcpSocket* socket)
    {
        m_socket = socket;
        m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        auto self = shared_from_this();
        QObject::connect(m_socket, &QTcpSocket::connected, m_socket, [self] { self->onConnected(); });
        QObject::connect(m_socket, &QTcpSocket::bytesWritten, m_socket, [self](qint64 n) { self->onWritten(n); });
        QObject::connect(m_socket, &QTcpSocket::readyRead, m_socket, [self] { self->onReadable(); });
        QObject::connect(m_socket, &QTcpSocket::errorOccurred, m_socket, [self](QAbstractSocket::SocketError) { self->onError(); });
        QObject::connect(m_socket, &QTcpSocket::disconnected, m_socket, [self] { self->onError(); });
    }

    void onConnected()
    {
        QTcpSocket* const socket = m_socket;
        socket->write(m_head);
        // The head goes out before the body is read.
        socket->flush();
        if (!m_done && m_socket == socket)  // not failed, nor started again on a new connection
            pump();
    }

    void pump()
    {
        // Flushing reports what it wrote at once: that lands here again, and the loop below goes on.
        if (m_pumping)
            return;
        m_pumping = true;
        QTcpSocket* const socket = m_socket;
        const qint64 total = static_cast<qint64>(m_body->size());
        while (!m_done && m_queuedBody < total && socket->bytesToWrite() < QUEUED_LIMIT) {
            qint64 wanted = std::min<qint64>(READ_SIZE, total - m_queuedBody);
            if (m_direct) {
                // What waits in the socket's buffer goes first; its draining comes back here.
                if (socket->bytesToWrite() > 0)
                    break;
                const qint64 sent = sendDirect(static_cast<int>(socket->socketDescriptor()));
                if (sent > 0) {
                    m_queuedBody += sent;
                    continue;
                }
                if (sent == 0)
                    wanted = std::min(wanted, WAKE_SIZE);  // the system takes no more for now
                else
                    m_direct = false;  // read and queued from here on; a failed connection reports there
            }
            // One block for the whole body, made on first use.
            if (m_block.size() < wanted)
                m_block.resize(static_cast<qsizetype>(wanted));
            if (m_device.pos() != m_queuedBody && !m_device.seek(m_queuedBody)) {
                m_pumping = false;
                fail("the request body cannot be read");
                return;
            }
            qint64 got = m_device.read(m_block.data(), wanted);
            if (got <= 0) {
                m_pumping = false;
                fail("the request body cannot be read");
                return;
            }
            socket->write(m_block.constData(), got);
            m_queuedBody += got;
            // Handed to the system now, not on the next turn of the event loop: the bytes are on their way
            // while the next block is read.
            socket->flush();
            if (m_done || m_socket != socket) {  // failed, or started again on a new connection
                m_pumping = false;
                return;
            }
        }
        m_pumping = false;
        if (!m_done)
            reportSent();
    }

    // Sends the body from m_queuedBody on straight to the system: the count it took, 0 when it takes no
    // more for now, -1 when the body cannot go that way (a file that cannot be opened or is shorter,
    // a socket that does not take files, a failed connection).
    qint64 sendDirect(int socket)
    {
        if (socket < 0)
            return -1;
        RequestBody::Place place;
        if (!m_body->locate(static_cast<std::uint64_t>(m_queuedBody), place))
            return -1;
        const auto& segments = m_body->segments();
        const std::size_t i = place.segment;
        const auto& segment = segments[i];
        const std::size_t count = static_cast<std::size_t>(segment.size() - place.inside);
        ssize_t sent = 0;
        if (segment.path.empty()) {
            // More of the body follows: the system may send it with the next piece.
            const int more = i + 1 < segments.size() ? MSG_MORE : 0;
            sent = ::send(socket, segment.bytes.data() + place.inside, count, MSG_NOSIGNAL | MSG_DONTWAIT | more);
        } else {
            if (m_fileSegment != i && !openSegmentFile(segment.path, i))
                return -1;
            sent = sendFileRange(socket, m_file, static_cast<off_t>(segment.offset + place.inside), count);
            if (sent == 0)
                return -1;  // the file ends before the range does
        }
        if (sent > 0)
            return sent;
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
            return 0;
        return -1;
    }

    // Opens the file of piece `segment` for sending straight from it: a regular file only, opened without
    // waiting on anything; any other goes the way of the read blocks.
    bool openSegmentFile(const std::string& path, std::size_t segment)
    {
        if (m_file >= 0)
            ::close(m_file);
        m_fileSegment = static_cast<std::size_t>(-1);
        m_file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        struct stat info;
        if (m_file >= 0 && (::fstat(m_file, &info) != 0 || !S_ISREG(info.st_mode))) {
            ::close(m_file);
            m_file = -1;
        }
        if (m_file < 0)
            return false;
        m_fileSegment = segment;
        return true;
    }

    // Bytes the system has taken: those given to the socket less those still waiting in its buffer.
    void reportSent()
    {
        if (!m_socket || m_headSeen || m_body->size() == 0)
            return;
        const qint64 taken = static_cast<qint64>(m_head.size()) + m_queuedBody - m_socket->bytesToWrite();
        const qint64 sent = std::max<qint64>(0, taken - m_head.size());
        if (sent > m_reportedSent) {
            m_reportedSent = sent;
            call(m_handlers.sent, static_cast<double>(sent), static_cast<double>(m_body->size()));
        }
    }

    void onWritten(qint64)
    {
        if (!m_done)
            pump();
    }

    void onReadable()
    {
        m_in += m_socket->readAll();
        if (!m_headSeen) {
            qsizetype end = m_in.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            QByteArray head = m_in.left(end);
            m_in.remove(0, end + 4);
            if (!readHead(head) || m_done)
                return;
        }
        if (m_chunked) {
            readChunks();
            return;
        }
        if (!m_in.isEmpty()) {
            QByteArray piece = m_in;
            if (m_length >= 0 && piece.size() > m_length - m_received)
                piece.truncate(static_cast<qsizetype>(m_length - m_received));
            m_in.remove(0, piece.size());
            m_received += piece.size();
            call(m_handlers.body, reinterpret_cast<const std::uint8_t*>(piece.constData()), static_cast<std::size_t>(piece.size()));
            if (m_done)
                return;
        }
        if (m_length >= 0 && m_received >= m_length)
            finish();
    }

    bool readHead(const QByteArray& head)
    {
        QList<QByteArray> lines = head.split('\n');
        QList<QByteArray> status = lines.value(0).trimmed().split(' ');
        bool ok = false;
        int code = status.value(1).toInt(&ok);
        if (!ok) {
            fail("malformed response");
            return false;
        }
        // HTTP/1.1 keeps the connection unless the server says otherwise.
        m_keepAlive = status.value(0) == "HTTP/1.1";
        HTTPResponseHead responseHead;
        responseHead.status = code;
        responseHead.url = m_url;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            QByteArray line = lines[i].trimmed();
            qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            QByteArray name = line.left(colon).trimmed();
            QByteArray value = line.mid(colon + 1).trimmed();
            responseHead.headers.emplace_back(name.toStdString(), value.toStdString());
            if (name.compare("content-length", Qt::CaseInsensitive) == 0)
                m_length = value.toLongLong();
            if (name.compare("transfer-encoding", Qt::CaseInsensitive) == 0 && value.toLower().contains("chunked"))
                m_chunked = true;
            if (name.compare("connection", Qt::CaseInsensitive) == 0 && value.toLower().contains("close"))
                m_keepAlive = false;
        }
        if (m_chunked)
            m_length = -1;
        bool bodyless = code == 204 || code == 304 || (code >= 100 && code < 200);
        if (m_length < 0 && !m_chunked && !bodyless)
            m_keepAlive = false;  // the body runs to the end of the connection
        responseHead.bodyLength = m_length > 0 ? static_cast<double>(m_length) : 0;
        m_headSeen = true;
        call(m_handlers.head, responseHead);
        if (m_length == 0 || bodyless)
            finish();
        return !m_done;
    }

    void readChunks()
    {
        for (;;) {
            qsizetype lineEnd = m_in.indexOf("\r\n");
            if (lineEnd < 0)
                return;
            bool ok = false;
            qint64 size = m_in.left(lineEnd).split(';').value(0).trimmed().toLongLong(&ok, 16);
            if (!ok) {
                fail("malformed chunk");
                return;
            }
            if (size == 0) {
                // The last chunk and the trailer's empty line.
                qsizetype trailerEnd = m_in.indexOf("\r\n\r\n", lineEnd);
                if (trailerEnd >= 0 && trailerEnd == lineEnd)
                    m_in.remove(0, lineEnd + 4);
                else if (trailerEnd >= 0)
                    m_in.remove(0, trailerEnd + 4);
                else
                    m_keepAlive = false;  // the trailer has not arrived: the connection is not reused
                finish();
                return;
            }
            if (m_in.size() < lineEnd + 2 + size + 2)
                return;
            QByteArray piece = m_in.mid(lineEnd + 2, size);
            m_in.remove(0, lineEnd + 2 + size + 2);
            call(m_handlers.body, reinterpret_cast<const std::uint8_t*>(piece.constData()), static_cast<std::size_t>(piece.size()));
            if (m_done)
                return;
        }
    }

    void onError()
    {
        if (m_done)
            return;
        if (m_socket && m_socket->bytesAvailable() > 0)
            onReadable();
        if (m_done)
            return;
        // A body that runs to the end of the connection ends there.
        if (m_headSeen && !m_chunked && m_length < 0) {
            finish();
            return;
        }
        // A kept connection that the server had closed: once more on a new one.
        if (m_reused && !m_headSeen && m_in.isEmpty()) {
            retryOnNewConnection();
            return;
        }
        fail(m_socket ? m_socket->errorString().toStdString() : "connection lost");
    }

    void retryOnNewConnection()
    {
        QTcpSocket* stale = m_socket;
        m_socket = nullptr;
        stale->disconnect();
        stale->abort();
        stale->deleteLater();
        m_reused = false;
        m_queuedBody = 0;
        m_direct = true;
        m_device.seek(0);
        attach(new QTcpSocket());
        m_socket->connectToHost(m_host, m_port);
    }

    void finish()
    {
        if (m_done)
            return;
        auto finished = m_handlers.finished;
        // Kept for the next request: the answer was read whole, nothing more came and the request went out whole.
        if (m_keepAlive && m_pool && m_socket && m_in.isEmpty() && m_socket->bytesAvailable() == 0
            && m_queuedBody == static_cast<qint64>(m_body->size()) && m_socket->bytesToWrite() == 0
            && m_socket->state() == QAbstractSocket::ConnectedState) {
            m_done = true;
            QTcpSocket* socket = m_socket;
            m_socket = nullptr;
            m_pool->give(m_origin, socket);
        } else {
            end();
        }
        if (finished)
            finished();
    }

    void fail(const std::string& detail)
    {
        if (m_done)
            return;
        auto failed = m_handlers.failed;
        end();
        if (failed)
            failed(HTTPFailure{HTTPFailure::Kind::IO, detail});
    }

    void end()
    {
        m_done = true;
        if (QTcpSocket* socket = m_socket) {
            m_socket = nullptr;
            socket->disconnect();
            socket->abort();
            socket->deleteLater();
        }
    }

    std::string m_url;
    RequestBodyPtr m_body;
    HTTPHandlers m_handlers;
    SegmentedBodyDevice m_device;
    std::shared_ptr<SocketPool> m_pool;
    QString m_host;
    quint16 m_port = 80;
    QString m_origin;
    QByteArray m_head;
    QTcpSocket* m_socket = nullptr;
    bool m_reused = false;
    qint64 m_queuedBody = 0;
    qint64 m_reportedSent = 0;
    QByteArray m_block;  // what the body is read into on its way to the socket
    bool m_pumping = false;
    bool m_direct = true;  // the body goes straight to the system while the socket's buffer is empty
    int m_file = -1;       // the file of the segment m_fileSegment, for sending straight from it
    std::size_t m_fileSegment = static_cast<std::size_t>(-1);
    QByteArray m_in;
    bool m_headSeen = false;
    bool m_chunked = false;
    bool m_keepAlive = false;
    qint64 m_length = -1;
    qint64 m_received = 0;
    bool m_done = false;
};

class SocketUploadExchange : public IHTTPExchange {
public:
    explicit SocketUploadExchange(std::shared_ptr<SocketUpload> upload) : m_upload(std::move(upload)) {}
    ~SocketUploadExchange() override { detach(); }
    void abort() override { m_upload->abort(); }
    void detach() override { m_upload->detach(); }

private:
    std::shared_ptr<SocketUpload> m_upload;
};

class QtExchange : public IHTTPExchange {
public:
    explicit QtExchange(std::shared_ptr<ReplyState> state) : m_state(std::move(state)) {}
    ~QtExchange() override { detach(); }

    void abort() override
    {
        m_state->handlers = {};
        m_state->done = true;
        if (QNetworkReply* reply = m_state->reply) {
            // Only our own handlers: the reply's inner connections carry the abort to the socket.
            QObject::disconnect(reply, nullptr, reply, nullptr);
            reply->abort();
            reply->deleteLater();
        }
    }

    void detach() override { m_state->handlers = {}; }

private:
    std::shared_ptr<ReplyState> m_state;
};

}  // namespace

struct QtHTTPClient::Impl {
    QPointer<QNetworkAccessManager> manager;
    std::shared_ptr<SocketPool> pool = std::make_shared<SocketPool>();
};

QtHTTPClient::QtHTTPClient() : m_impl(std::make_unique<Impl>())
{
    auto* app = QCoreApplication::instance();
    if (!app)
        throw Error("QtHTTPClient: no Qt application object exists");
    m_impl->manager = new QNetworkAccessManager(app);
    m_impl->manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

QtHTTPClient::~QtHTTPClient()
{
    delete m_impl->manager.data();
}

std::shared_ptr<IHTTPExchange> QtHTTPClient::start(const HTTPRequestData& request, HTTPHandlers handlers)
{
    QNetworkAccessManager* manager = m_impl->manager;
    if (!manager)
        throw Error("QtHTTPClient: the Qt application object is gone");

    QUrl url = QUrl(QString::fromStdString(request.url), QUrl::TolerantMode);
    if (!url.isValid())
        throw Error("Malformed URL: " + request.url);
    // Streamed bodies go on a socket of our own; so does a bodiless GET to an origin of which a connection
    // is kept, so that the status queries of an upload share the connection of its parts.
    bool plain = url.scheme().compare("http", Qt::CaseInsensitive) == 0;
    bool keptOrigin = plain && request.method == "GET" && request.body.empty()
        && m_impl->pool->hasIdle(SocketUpload::originOf(url));
    if ((request.streamedBody && plain) || keptOrigin) {
        auto upload = std::make_shared<SocketUpload>(request, std::move(handlers), m_impl->pool);
        upload->start();
        return std::make_shared<SocketUploadExchange>(upload);
    }
    QNetworkRequest qrequest(url);
    qrequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    auto state = std::make_shared<ReplyState>();
    for (const auto& [name, value] : request.headers) {
        qrequest.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
        if (QByteArray::fromStdString(name).compare("accept-encoding", Qt::CaseInsensitive) == 0)
            state->clientSetEncoding = true;
    }

    QByteArray method = QByteArray::fromStdString(request.method);
    QByteArray body(reinterpret_cast<const char*>(request.body.data()), static_cast<qsizetype>(request.body.size()));
    QNetworkReply* reply = nullptr;
    if (request.streamedBody) {
        auto* device = new SegmentedBodyDevice(request.streamedBody, manager);
        device->open(QIODevice::ReadOnly);
        qrequest.setHeader(QNetworkRequest::ContentLengthHeader, static_cast<qint64>(request.streamedBody->size()));
        reply = manager->sendCustomRequest(qrequest, method, device);
        device->setParent(reply);
    } else if (method == "GET" && body.isEmpty())
        reply = manager->get(qrequest);
    else if (method == "POST")
        reply = manager->post(qrequest, body);
    else
        reply = manager->sendCustomRequest(qrequest, method, body);

    state->reply = reply;
    state->handlers = std::move(handlers);
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [state](qint64 sent, qint64 total) {
        if (!state->live() || total <= 0 || state->headSent)
            return;
        state->open();
        if (state->live())
            call(state->handlers.sent, static_cast<double>(sent), static_cast<double>(total));
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [state] {
        if (!state->live() || !state->reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            return;
        state->open();
        state->sendHead();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [state] {
        if (!state->live())
            return;
        state->open();
        state->readBody();
    });
    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [state](const QList<QSslError>&) {
        state->certificateRefused = true;
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [state] {
        state->finish();
        if (state->reply)
            state->reply->deleteLater();
    });
    // "opened" goes out on the next turn, before anything the reply reports.
    QMetaObject::invokeMethod(reply, [state] {
        if (state->live())
            state->open();
    }, Qt::QueuedConnection);
    return std::make_shared<QtExchange>(state);
}

}  // namespace platform::net
