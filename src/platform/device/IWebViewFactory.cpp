/*
 * Looks up the web view factory in the service hub, installing the module-based one if none is
 * there.
 */
#include "platform/device/IWebViewFactory.h"

#include "platform/device/IWebView.h"
#include "platform/device/ModuleWebViewFactory.h"
#include "platform/runtime/Services.h"

namespace platform::device {

IWebViewFactory& IWebViewFactory::current()
{
    auto factory = runtime::Services::get<IWebViewFactory>();
    if (!factory) {
        factory = std::make_shared<ModuleWebViewFactory>();
        // The hub's share keeps the factory alive once the local pointer is gone, so the returned
        // reference stays usable.
        runtime::Services::set<IWebViewFactory>(factory);
    }
    return *factory;
}

}  // namespace platform::device
