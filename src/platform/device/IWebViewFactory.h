#pragma once

#include <memory>

namespace platform::device {

class IWebView;

// Makes the embedded web views; kept in the service hub so that tests install a scripted one.
class IWebViewFactory {
public:
    virtual ~IWebViewFactory() = default;

    virtual bool isSupported() const = 0;
    // A new, unattached view; null when unsupported.
    virtual std::shared_ptr<IWebView> create() = 0;

    // The installed factory; installs the web-engine module factory first when none is.
    static IWebViewFactory& current();
};

}  // namespace platform::device
