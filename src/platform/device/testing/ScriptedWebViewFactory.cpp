#include "platform/device/testing/ScriptedWebViewFactory.h"

namespace platform::device::testing {

std::shared_ptr<IWebView> ScriptedWebViewFactory::create()
{
    if (!m_supported)
        return nullptr;
    auto view = std::make_shared<ScriptedWebView>();
    m_views.push_back(view);
    return view;
}

}  // namespace platform::device::testing
