/*
 * Makes web views where a QApplication is running, and gives null elsewhere instead of letting the
 * view's constructor throw.
 */
#include "platform/device/WebEngineWebViewFactory.h"

#include "platform/device/WebEngineWebView.h"

#include <QApplication>

namespace platform::device {

bool WebEngineWebViewFactory::isSupported() const
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

std::shared_ptr<IWebView> WebEngineWebViewFactory::create()
{
    if (!isSupported())
        return nullptr;
    return std::make_shared<WebEngineWebView>();
}

}  // namespace platform::device
