#pragma once

#include "platform/device/IWebViewFactory.h"
#include "platform/device/testing/ScriptedWebView.h"

#include <memory>
#include <vector>

namespace platform::device::testing {

// Makes scripted web views and keeps them, so that a test reaches the view the code under test made.
// With `supported` false it makes none, like a platform without a web view.
class ScriptedWebViewFactory : public IWebViewFactory {
public:
    explicit ScriptedWebViewFactory(bool supported = true) : m_supported(supported) {}

    bool isSupported() const override { return m_supported; }
    void setSupported(bool supported) { m_supported = supported; }
    std::shared_ptr<IWebView> create() override;

    // Every view made, in order; the last one, or null.
    const std::vector<std::shared_ptr<ScriptedWebView>>& views() const { return m_views; }
    std::shared_ptr<ScriptedWebView> last() const { return m_views.empty() ? nullptr : m_views.back(); }

private:
    bool m_supported;
    std::vector<std::shared_ptr<ScriptedWebView>> m_views;
};

}  // namespace platform::device::testing
