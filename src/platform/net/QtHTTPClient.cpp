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
#include <QUrl>

#include <algorithm>
#include <cstring>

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
// Streamed bodies up to this size are read into one buffer before they are sent.
constexpr std::uint64_t STREAM_BUFFER_LIMIT = 8u * 1024 * 1024;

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
        qint64 position = pos();
        qint64 done = 0;
        std::uint64_t start = 0;
        for (std::size_t i = 0; i < m_body->segments().size() && done < maxSize; ++i) {
            const auto& segment = m_body->segments()[i];
            std::uint64_t length = segment.path.empty() ? segment.bytes.size() : segment.length;
            std::uint64_t at = static_cast<std::uint64_t>(position + done);
            if (at >= start + length) {
                start += length;
                continue;
            }
            std::uint64_t inside = at - start;
            qint64 wanted = std::min<qint64>(maxSize - done, static_cast<qint64>(length - inside));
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
            start += length;
        }
        return done;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    RequestBodyPtr m_body;
    QFile m_file;
    std::size_t m_openSegment = static_cast<std::size_t>(-1);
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
            reply->disconnect();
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
    QByteArray streamedBytes;
    bool buffered = false;
    if (request.streamedBody && request.streamedBody->size() <= STREAM_BUFFER_LIMIT) {
        // Small enough to hold for the time of the request: Qt sends a buffer fastest.
        streamedBytes.resize(static_cast<qsizetype>(request.streamedBody->size()));
        SegmentedBodyDevice reader(request.streamedBody, nullptr);
        reader.open(QIODevice::ReadOnly);
        buffered = reader.read(streamedBytes.data(), streamedBytes.size()) == streamedBytes.size();
    }
    if (buffered) {
        reply = method == "POST" ? manager->post(qrequest, streamedBytes)
                                 : manager->sendCustomRequest(qrequest, method, streamedBytes);
    } else if (request.streamedBody) {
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
