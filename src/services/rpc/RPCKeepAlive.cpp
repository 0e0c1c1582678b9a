#include "services/rpc/RPCKeepAlive.h"

#include "platform/core/Text.h"
#include "platform/runtime/Timer.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/models/FlexApplicationContext.h"

#include <cmath>

namespace services::rpc {

using platform::runtime::Timer;
using platform::runtime::TimerEvent;

namespace {
std::shared_ptr<RPCKeepAlive>& instanceSlot()
{
    static std::shared_ptr<RPCKeepAlive> instance;
    return instance;
}
}  // namespace

RPCKeepAlive& RPCKeepAlive::getInstance()
{
    auto& instance = instanceSlot();
    if (!instance)
        instance = std::make_shared<RPCKeepAlive>();
    return *instance;
}

void RPCKeepAlive::setInstance(std::shared_ptr<RPCKeepAlive> replacement)
{
    instanceSlot() = std::move(replacement);
}

RPCKeepAlive::RPCKeepAlive()
    : m_keepAliveListener(platform::core::Listener::member(this, &RPCKeepAlive::onKeepAlive)
                              .guardedBy(std::weak_ptr<const void>(m_alive)))
{
}

RPCKeepAlive::~RPCKeepAlive()
{
    stop();
}

void RPCKeepAlive::start(double delay)
{
    if (!m_timer)
        m_timer = std::make_unique<Timer>(delay);
    if (!m_timer->running()) {
        m_timer->addEventListener(TimerEvent::TIMER, this, &RPCKeepAlive::onTimer);
        m_timer->start();
    } else {
        m_timer->setDelay(m_timer->delay());
    }
}

void RPCKeepAlive::stop()
{
    if (!m_timer || !m_timer->running())
        return;
    m_timer->removeEventListener(TimerEvent::TIMER, this, &RPCKeepAlive::onTimer);
    m_timer->stop();
}

bool RPCKeepAlive::running() const
{
    return m_timer && m_timer->running();
}

void RPCKeepAlive::onTimer(platform::core::Event& event)
{
    validateSession(&event);
}

void RPCKeepAlive::validateSession(platform::core::Event*)
{
    if (m_counter >= MAX_COUNT)
        return;
    auto& connection = RPCConnection::getInstance();
    const auto& context = connection.applicationContext();
    std::string text = "Count " + std::to_string(m_totalCounter);
    m_totalCounter += 1;
    if (context)
        text += " for userId " + platform::core::numberToString(context->userId());
    if (context && (std::isnan(context->userId()) || context->userId() < 1))
        return;
    if (!m_useKeepAlive) {
        connection.putSessionObject(m_key, text);
        return;
    }
    m_counter += 1;
    connection.addEventListener(KEEP_ALIVE, m_keepAliveListener);
    connection.keepAlive();
}

void RPCKeepAlive::onKeepAlive(platform::core::Event&)
{
    m_counter = 0;
    RPCConnection::getInstance().removeEventListener(KEEP_ALIVE, m_keepAliveListener);
}

}  // namespace services::rpc
