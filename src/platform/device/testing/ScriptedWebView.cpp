/*
 * Stands in for a browser that never loads anything: load only records the address, and a test
 * then calls navigate and finishLoad to dispatch the events a real view would send.
 */
#include "platform/device/testing/ScriptedWebView.h"

#include "platform/core/Error.h"
#include "platform/device/WebViewEvent.h"

namespace platform::device::testing {

void ScriptedWebView::checkNotDisposed(const char* what) const
{
    if (m_disposed)
        throw Error(std::string("ScriptedWebView: ") + what + " after dispose");
}

void ScriptedWebView::attach(const std::shared_ptr<display::Stage>& stage)
{
    checkNotDisposed("attach");
    m_stage = stage;
}

void ScriptedWebView::detach()
{
    checkNotDisposed("detach");
    m_stage.reset();
}

void ScriptedWebView::setViewPort(const display::geom::Rectangle& area)
{
    checkNotDisposed("setViewPort");
    m_viewPort = area.isEmpty() ? display::geom::Rectangle() : area;
}

void ScriptedWebView::load(const std::string& url)
{
    checkNotDisposed("load");
    // Any colon is enough to pass; "page.html" throws and is not recorded.
    if (url.find(':') == std::string::npos)
        throw Error("ScriptedWebView: malformed address " + url);
    m_loads.push_back(url);
}

void ScriptedWebView::dispose()
{
    if (m_disposed)
        return;
    // The recorded loads and the location are kept, so they can still be read after dispose.
    m_disposed = true;
    m_stage.reset();
    m_viewPort = {};
    removeAllEventListeners();
}

void ScriptedWebView::navigate(const std::string& url)
{
    checkNotDisposed("navigate");
    // Set before the dispatch, so listeners find the new address in place, and a later finishLoad
    // reports it as well.
    m_location = url;
    dispatchEvent(std::make_shared<WebViewEvent>(WebViewEvent::ADDRESS_CHANGED, url));
}

void ScriptedWebView::finishLoad(const std::string& title)
{
    checkNotDisposed("finishLoad");
    dispatchEvent(std::make_shared<WebViewEvent>(WebViewEvent::PAGE_LOADED, m_location, title));
}

}  // namespace platform::device::testing
