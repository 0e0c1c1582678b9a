#pragma once

#include "platform/net/IHTTPClient.h"
#include "platform/runtime/Services.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

namespace test {

// A request may still be under way when a test ends (a usage tracker's, say): the installed HTTP client goes
// while the Qt application lives, and Qt gets to finish the deletions that ends, so nothing of it is left to
// the process's exit.
inline void releaseHTTPClient()
{
    platform::runtime::Services::set<platform::net::IHTTPClient>(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

}  // namespace test
