/*
 * Forwards both static calls to whichever factory IWebViewFactory::current() returns, and keeps no
 * state itself.
 */
#include "platform/device/IWebView.h"

#include "platform/device/IWebViewFactory.h"

namespace platform::device {

bool IWebView::isSupported()
{
    return IWebViewFactory::current().isSupported();
}

std::shared_ptr<IWebView> IWebView::create()
{
    return IWebViewFactory::current().create();
}

}  // namespace platform::device
