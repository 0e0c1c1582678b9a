#pragma once

#include "platform/device/IWebViewFactory.h"

#include <memory>
#include <string>

namespace platform::device {

// The application's web views from the web-engine module, which is loaded when a view is first asked
// for (or whether views are supported), so that the engine costs neither start-up time nor memory
// until a page is needed. Without the module views are unsupported.
class ModuleWebViewFactory : public IWebViewFactory {
public:
    // The module's file; empty takes the one built with the platform.
    explicit ModuleWebViewFactory(std::string modulePath = {});
    ~ModuleWebViewFactory() override;

    bool isSupported() const override;
    std::shared_ptr<IWebView> create() override;

    // Whether the module has been loaded.
    bool loaded() const { return m_loaded != nullptr; }

    // The name of the module's entry point: returns a new factory the caller owns.
    static inline const char* const ENTRY_POINT = "platform_webengine_create_factory";

private:
    IWebViewFactory* load() const;

    std::string m_modulePath;
    mutable bool m_tried = false;
    mutable std::unique_ptr<IWebViewFactory> m_loaded;
};

}  // namespace platform::device
