/*
 * Makes web views through a factory obtained from a shared library at first need. Both public
 * calls go through load(), which tries once and remembers the outcome in m_tried and m_loaded.
 */
#include "platform/device/ModuleWebViewFactory.h"

#include "platform/device/IWebView.h"
#include "platform/device/NativeExtension.h"

#include <dlfcn.h>

namespace platform::device {

ModuleWebViewFactory::ModuleWebViewFactory(std::string modulePath)
    : m_modulePath(modulePath.empty() ? std::string(PLATFORM_WEBENGINE_MODULE) : std::move(modulePath))
{
}

ModuleWebViewFactory::~ModuleWebViewFactory() = default;

IWebViewFactory* ModuleWebViewFactory::load() const
{
    if (m_tried)
        return m_loaded.get();
    // Set before the attempt, so that a failure is not retried: later calls return the null
    // m_loaded, and the reason is logged once.
    m_tried = true;
    // The module stays loaded for the rest of the process.
    void* handle = dlopen(m_modulePath.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!handle) {
        // dlerror() may return null, from which no std::string can be built, so the path stands in
        // for the message.
        const char* why = dlerror();
        DebugConsole::write(std::string("web views unavailable: ") + (why ? why : m_modulePath));
        return nullptr;
    }
    using Entry = IWebViewFactory* (*)();
    auto entry = reinterpret_cast<Entry>(dlsym(handle, ENTRY_POINT));
    if (!entry) {
        DebugConsole::write("web views unavailable: " + m_modulePath + " has no " + ENTRY_POINT);
        return nullptr;
    }
    m_loaded.reset(entry());
    return m_loaded.get();
}

bool ModuleWebViewFactory::isSupported() const
{
    auto* factory = load();
    return factory && factory->isSupported();
}

std::shared_ptr<IWebView> ModuleWebViewFactory::create()
{
    auto* factory = load();
    return factory ? factory->create() : nullptr;
}

}  // namespace platform::device
