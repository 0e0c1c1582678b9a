#pragma once

#include "platform/device/IWebView.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::device::testing {

// A web view without a browser for unit tests: it records what it is asked, and the test plays the
// browser's part with navigate() and finishLoad(). load() reports nothing by itself.
class ScriptedWebView : public IWebView {
    PLATFORM_CLASS_NAME("platform.device.testing::ScriptedWebView", IWebView)
public:
    void attach(const std::shared_ptr<display::Stage>& stage) override;
    std::shared_ptr<display::Stage> stage() const override { return m_stage.lock(); }
    void detach() override;
    void setViewPort(const display::geom::Rectangle& area) override;
    display::geom::Rectangle viewPort() const override { return m_viewPort; }
    // Records the address; a text without a scheme throws platform::Error as a real view would.
    void load(const std::string& url) override;
    std::string location() const override { return m_location; }
    void dispose() override;
    bool isDisposed() const override { return m_disposed; }

    // The browser moved to `url`: sets the location and dispatches "addressChanged".
    void navigate(const std::string& url);
    // The current page finished loading: dispatches "pageLoaded" with the location and `title`.
    void finishLoad(const std::string& title = {});

    // Every address load() was given, in order.
    const std::vector<std::string>& loads() const { return m_loads; }
    bool isAttached() const { return !m_stage.expired(); }

private:
    void checkNotDisposed(const char* what) const;

    std::weak_ptr<display::Stage> m_stage;
    display::geom::Rectangle m_viewPort;
    std::string m_location;
    std::vector<std::string> m_loads;
    bool m_disposed = false;
};

}  // namespace platform::device::testing
