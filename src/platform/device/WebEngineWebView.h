#pragma once

#include "platform/device/IWebView.h"

#include <memory>

namespace platform::device {

// A web view on the desktop's web engine, laid as a child widget over the window that shows its
// stage, at the view port's place (stage and window coordinates are the same). Without such a
// window, or without a view port, the view stays hidden and still loads its pages. The back key
// pressed inside the page reaches the stage as the back key. Needs the Qt widget application;
// throws platform::Error without one.
class WebEngineWebView : public IWebView {
    PLATFORM_CLASS_NAME("platform.device::WebEngineWebView", IWebView)
public:
    WebEngineWebView();
    ~WebEngineWebView() override;

    void attach(const std::shared_ptr<display::Stage>& stage) override;
    std::shared_ptr<display::Stage> stage() const override;
    void detach() override;
    void setViewPort(const display::geom::Rectangle& area) override;
    display::geom::Rectangle viewPort() const override;
    void load(const std::string& url) override;
    std::string location() const override;
    void dispose() override;
    bool isDisposed() const override;

    // Whether the browser is shown over the stage's window now.
    bool isShown() const;

private:
    void checkNotDisposed(const char* what) const;
    void updatePlacement();
    void onAddressChanged(const std::string& location);
    void onPageLoaded(const std::string& title);

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace platform::device
