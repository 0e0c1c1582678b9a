#include "platform/net/HTTPLoaderBase.h"

#include "platform/core/ErrorEvent.h"
#include "platform/core/EventTypes.h"
#include "platform/core/HTTPStatusEvent.h"
#include "platform/core/ProgressEvent.h"
#include "platform/net/IHTTPClient.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/UncaughtFailures.h"

namespace platform::net {

using core::ErrorEvent;
using core::EventTypes;

template <class F>
void HTTPLoaderBase::onLive(const std::weak_ptr<Token>& token, F&& fn)
{
    if (auto live = token.lock(); live && live->current)
        fn(*live->loader);
}

HTTPLoaderBase::~HTTPLoaderBase()
{
    dropToken();
    if (m_exchange)
        m_exchange->detach();
}

void HTTPLoaderBase::close()
{
    auto exchange = std::move(m_exchange);
    dropToken();
    if (exchange)
        exchange->abort();
}

void HTTPLoaderBase::startLoad(const URLRequest& request)
{
    HTTPRequestData wire = request.toWire();
    close();
    onReset();
    m_url = wire.url;
    m_opened = false;
    m_status = 0;
    m_bytesLoaded = 0;
    m_bytesTotal = 0;
    m_token = std::make_shared<Token>(Token{this});
    std::weak_ptr<Token> token = m_token;

    HTTPHandlers handlers;
    handlers.opened = [token] { onLive(token, [](HTTPLoaderBase& l) { l.handleOpened(); }); };
    handlers.sent = [token](double sent, double total) {
        onLive(token, [&](HTTPLoaderBase& l) { l.handleSent(sent, total); });
    };
    handlers.head = [token](const HTTPResponseHead& head) {
        onLive(token, [&](HTTPLoaderBase& l) { l.handleHead(head); });
    };
    handlers.body = [token](const std::uint8_t* data, std::size_t size) {
        onLive(token, [&](HTTPLoaderBase& l) { l.handleBody(data, size); });
    };
    handlers.finished = [token] { onLive(token, [](HTTPLoaderBase& l) { l.handleFinished(); }); };
    handlers.failed = [token](const HTTPFailure& failure) {
        onLive(token, [&](HTTPLoaderBase& l) { l.handleFailed(failure); });
    };
    m_exchange = IHTTPClient::current().start(wire, std::move(handlers));
    if (m_idleTimeout > 0) {
        m_lastActivity = runtime::Clock::getTimer();
        armIdleTimer(m_idleTimeout);
    }
}

void HTTPLoaderBase::noteActivity()
{
    if (m_idleTimer)
        m_lastActivity = runtime::Clock::getTimer();
}

void HTTPLoaderBase::armIdleTimer(double delayMs)
{
    std::weak_ptr<Token> token = m_token;
    m_idleTimer = runtime::Scheduler::callAfter(delayMs, [token] { onLive(token, [](HTTPLoaderBase& l) { l.checkIdle(); }); });
}

void HTTPLoaderBase::checkIdle()
{
    // One timer per load: activity only moves the mark, and the timer waits out what is left of it.
    double idle = static_cast<double>(runtime::Clock::getTimer() - m_lastActivity);
    if (idle < m_idleTimeout) {
        armIdleTimer(m_idleTimeout - idle);
        return;
    }
    auto exchange = std::move(m_exchange);
    endLoad();
    if (exchange)
        exchange->abort();
    auto event = ioFailureEvent();
    dispatchFailure(event, static_cast<ErrorEvent&>(*event).text() + " (no progress for "
        + std::to_string(static_cast<long long>(m_idleTimeout)) + " ms)");
}

bool HTTPLoaderBase::stillCurrent(const std::weak_ptr<Token>& token)
{
    auto live = token.lock();
    return live && live->current;
}

void HTTPLoaderBase::dropToken()
{
    m_idleTimer.cancel();
    m_idleTimer = {};
    if (m_token)
        m_token->current = false;
    m_token.reset();
}

void HTTPLoaderBase::handleOpened()
{
    if (m_opened)
        return;
    m_opened = true;
    dispatchEvent(core::Event::make(EventTypes::OPEN));
}

void HTTPLoaderBase::handleSent(double sent, double total)
{
    std::weak_ptr<Token> token = m_token;
    noteActivity();
    handleOpened();
    if (!stillCurrent(token))
        return;
    dispatchEvent(std::make_shared<core::ProgressEvent>(EventTypes::PROGRESS, sent, total));
}

void HTTPLoaderBase::handleHead(const HTTPResponseHead& head)
{
    std::weak_ptr<Token> token = m_token;
    noteActivity();
    handleOpened();
    if (!stillCurrent(token))
        return;
    m_status = head.status;
    m_bytesTotal = head.bodyLength;
    onResponseHead(head);
    if (!stillCurrent(token))
        return;
    auto event = std::make_shared<core::HTTPStatusEvent>(EventTypes::RESPONSE_STATUS, head.status);
    event->setResponseHeaders(head.headers);
    event->setResponseURL(head.url);
    dispatchEvent(event);
}

void HTTPLoaderBase::handleBody(const std::uint8_t* data, std::size_t size)
{
    std::weak_ptr<Token> token = m_token;
    noteActivity();
    handleOpened();
    if (!stillCurrent(token) || size == 0)
        return;
    m_bytesLoaded += static_cast<double>(size);
    if (m_bytesTotal > 0 && m_bytesLoaded > m_bytesTotal)
        m_bytesTotal = 0;  // the length was wrong: unknown from here on
    onBodyBytes(data, size);
    if (!stillCurrent(token))
        return;
    dispatchEvent(std::make_shared<core::ProgressEvent>(EventTypes::PROGRESS, m_bytesLoaded, m_bytesTotal));
}

void HTTPLoaderBase::handleFinished()
{
    std::weak_ptr<Token> token = m_token;
    handleOpened();
    if (!stillCurrent(token))
        return;
    if (m_status >= 400) {
        endLoad();
        dispatchFailure(ioFailureEvent(), ErrorEvent::errorText(ErrorEvent::IO_FAILURE_ID, NETWORK_FAILURE_WORDS + m_url));
        return;
    }
    if (m_bytesTotal == 0)
        m_bytesTotal = m_bytesLoaded;
    endLoad();
    if (auto failure = onBodyComplete()) {
        auto* error = dynamic_cast<ErrorEvent*>(failure.get());
        dispatchFailure(failure, error ? error->text() : failure->type());
        return;
    }
    dispatchEvent(core::Event::make(EventTypes::COMPLETE));
}

void HTTPLoaderBase::handleFailed(const HTTPFailure& failure)
{
    std::weak_ptr<Token> token = m_token;
    handleOpened();
    if (!stillCurrent(token))
        return;
    endLoad();
    if (failure.kind == HTTPFailure::Kind::SECURITY) {
        auto event = ErrorEvent::make(EventTypes::SECURITY_FAILURE, ErrorEvent::SECURITY_FAILURE_ID,
            SECURITY_FAILURE_WORDS + m_url);
        dispatchFailure(event, event->text());
        return;
    }
    auto event = ioFailureEvent();
    dispatchFailure(event, static_cast<ErrorEvent&>(*event).text());
}

void HTTPLoaderBase::endLoad()
{
    m_exchange.reset();
    dropToken();
}

std::shared_ptr<core::Event> HTTPLoaderBase::ioFailureEvent() const
{
    return ErrorEvent::make(EventTypes::IO_FAILURE, ErrorEvent::IO_FAILURE_ID, NETWORK_FAILURE_WORDS + m_url);
}

void HTTPLoaderBase::dispatchFailure(std::shared_ptr<core::Event> event, const std::string& text)
{
    runtime::UncaughtFailures::dispatchOrReport(*this, std::move(event), text);
}

}  // namespace platform::net
