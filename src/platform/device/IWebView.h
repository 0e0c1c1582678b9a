#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/display/geom/Rectangle.h"

#include <memory>
#include <string>

namespace platform::display {
class Stage;
}

namespace platform::device {

// An embedded web browser laid over a rectangle of the stage, above the display list. It dispatches
// WebViewEvent "addressChanged" at each change of its address and "pageLoaded" when a page has
// loaded; both arrive on later turns, never inside the call that caused them. Made through the
// IWebViewFactory of the service hub.
class IWebView : public core::EventDispatcher {
    PLATFORM_CLASS_NAME("platform.device::IWebView", core::EventDispatcher)
public:
    ~IWebView() override = default;

    // Whether the installed factory can make web views here.
    static bool isSupported();
    // A new view from the installed factory (see IWebViewFactory::current); null when unsupported.
    static std::shared_ptr<IWebView> create();

    // Shows the view on `stage` (once it has a view port). A null stage detaches.
    virtual void attach(const std::shared_ptr<display::Stage>& stage) = 0;
    // The stage the view is attached to, or null.
    virtual std::shared_ptr<display::Stage> stage() const = 0;
    // Takes the view off its stage; it keeps its page.
    virtual void detach() = 0;

    // The area of the stage the view covers, in stage coordinates; an empty rectangle drops it and
    // hides the view.
    virtual void setViewPort(const display::geom::Rectangle& area) = 0;
    virtual display::geom::Rectangle viewPort() const = 0;

    // Starts loading `url`. A malformed address throws platform::Error; other failures end in a
    // "pageLoaded" of the error page.
    virtual void load(const std::string& url) = 0;
    // The current address, "" before the first load.
    virtual std::string location() const = 0;

    // Detaches, stops loading and releases the browser; later calls other than dispose throw
    // platform::Error. Dispatches nothing more.
    virtual void dispose() = 0;
    virtual bool isDisposed() const = 0;
};

using IWebViewPtr = std::shared_ptr<IWebView>;

}  // namespace platform::device
