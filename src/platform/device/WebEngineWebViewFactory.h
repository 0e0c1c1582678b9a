#pragma once

#include "platform/device/IWebViewFactory.h"

namespace platform::device {

// Web views on the desktop's web engine. Supported where the Qt widget application runs.
class WebEngineWebViewFactory : public IWebViewFactory {
public:
    bool isSupported() const override;
    std::shared_ptr<IWebView> create() override;
};

}  // namespace platform::device
