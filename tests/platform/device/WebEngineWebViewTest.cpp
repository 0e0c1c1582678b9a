#include "platform/core/Error.h"
#include "platform/device/IWebView.h"
#include "platform/device/IWebViewFactory.h"
#include "platform/device/WebEngineWebView.h"
#include "platform/device/WebEngineWebViewFactory.h"
#include "platform/device/WebViewEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/StageWindow.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/Services.h"
#include "support/main/ManualClock.h"
#include "support/server/LoopbackServer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::device::IWebView;
using platform::device::IWebViewFactory;
using platform::device::WebEngineWebView;
using platform::device::WebViewEvent;

std::string page(const std::string& title, const std::string& body = {})
{
    return "<!DOCTYPE html><html><head><title>" + title + "</title></head><body>" + body + "</body></html>";
}

test::Response html(const std::string& content)
{
    return test::Response::text(200, content, "text/html");
}

struct Record {
    std::vector<std::string> addresses;
    std::vector<std::pair<std::string, std::string>> loads;  // location, title

    bool loaded(const std::string& title) const
    {
        return std::any_of(loads.begin(), loads.end(), [&](const auto& load) { return load.second == title; });
    }
};

class WebEngineWebViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The start page redirects; the landing page follows a link by itself once it has loaded.
        server.answer("GET", "/start", [] {
            test::Response redirect;
            redirect.status = 302;
            redirect.headers.emplace_back("Location", "/landing");
            return redirect;
        }());
        server.answer("GET", "/landing",
            html(page("Landing", "<a id=\"next\" href=\"/final?method=sessionOk&amp;resumeKey=k%2F1#_=_\">next</a>"
                                 "<script>window.addEventListener('load', function () {"
                                 " setTimeout(function () { document.getElementById('next').click(); }, 0); });"
                                 "</script>")));
        server.answer("GET", "/final", html(page("Final")));
    }

    void watch(IWebView& view)
    {
        view.addEventListener(WebViewEvent::ADDRESS_CHANGED,
            [this](WebViewEvent& event) { record.addresses.push_back(event.location()); });
        view.addEventListener(WebViewEvent::PAGE_LOADED,
            [this](WebViewEvent& event) { record.loads.emplace_back(event.location(), event.title()); });
    }

    test::ManualClock clock;
    test::LoopbackServer server;
    Record record;
};

TEST_F(WebEngineWebViewTest, FollowsRedirectsAndLinksOverTheStageWindow)
{
    auto stage = std::make_shared<platform::display::Stage>();
    platform::display::StageWindow window(stage, 800, 480);
    window.show();

    platform::runtime::Services::Scoped<IWebViewFactory> factory(
        std::make_shared<platform::device::WebEngineWebViewFactory>());
    ASSERT_TRUE(IWebView::isSupported());
    auto view = IWebView::create();
    ASSERT_NE(view, nullptr);
    watch(*view);
    EXPECT_EQ(view->location(), "");

    view->attach(stage);
    view->setViewPort({280, 0, 520, 480});
    auto& engine = dynamic_cast<WebEngineWebView&>(*view);
    EXPECT_TRUE(engine.isShown());
    view->load(server.url("/start"));
    EXPECT_TRUE(record.addresses.empty()) << "nothing is reported inside load()";

    const std::string finalAddress = server.url("/final?method=sessionOk&resumeKey=k%2F1#_=_");
    ASSERT_TRUE(clock.runUntil([&] { return record.loaded("Final"); }, 60000));

    EXPECT_NE(std::find(record.addresses.begin(), record.addresses.end(), server.url("/landing")),
        record.addresses.end());
    EXPECT_EQ(record.addresses.back(), finalAddress);
    ASSERT_TRUE(record.loaded("Landing"));
    EXPECT_EQ(record.loads.back(), std::make_pair(finalAddress, std::string("Final")));
    EXPECT_EQ(view->location(), finalAddress);

    // Dropping the view port hides the view; it keeps its page.
    view->setViewPort({});
    EXPECT_FALSE(engine.isShown());
    view->setViewPort({280, 0, 520, 480});
    EXPECT_TRUE(engine.isShown());
    view->detach();
    EXPECT_FALSE(engine.isShown());
    EXPECT_EQ(view->location(), finalAddress);

    view->dispose();
    EXPECT_TRUE(view->isDisposed());
    EXPECT_THROW(view->load(server.url("/final")), platform::Error);
}

TEST_F(WebEngineWebViewTest, ListenerMayDisposeTheViewWhileItReports)
{
    platform::runtime::Services::Scoped<IWebViewFactory> factory(
        std::make_shared<platform::device::WebEngineWebViewFactory>());
    auto view = IWebView::create();
    ASSERT_NE(view, nullptr);
    int reports = 0;
    view->addEventListener(WebViewEvent::ADDRESS_CHANGED, [&](WebViewEvent& event) {
        ++reports;
        if (event.location().find("/landing") != std::string::npos)
            view.reset();  // the last owner lets go inside the dispatch
    });
    view->load(server.url("/start"));
    ASSERT_TRUE(clock.runUntil([&] { return view == nullptr; }, 60000));
    // The follow-up navigation of the page no longer reaches anybody.
    clock.runUntil([] { return false; }, 300);
    EXPECT_EQ(reports, 1);
}

TEST_F(WebEngineWebViewTest, BackKeyInsideThePageGoesToTheStage)
{
    using platform::runtime::KeyboardEvent;
    auto stage = std::make_shared<platform::display::Stage>();
    platform::display::StageWindow window(stage, 800, 480);
    window.show();
    auto view = std::make_shared<WebEngineWebView>();
    watch(*view);
    view->attach(stage);
    view->setViewPort({280, 0, 520, 480});
    view->load(server.url("/final"));
    ASSERT_TRUE(clock.runUntil([&] { return record.loaded("Final"); }, 60000));

    QWidget* browser = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == QLatin1String("WebView"))
            browser = widget;
    ASSERT_NE(browser, nullptr);
    QWidget* target = browser->focusProxy() ? browser->focusProxy() : browser;

    std::vector<std::string> keys;
    stage->addEventListener(KeyboardEvent::KEY_DOWN, [&](KeyboardEvent& event) {
        keys.push_back(std::to_string(event.keyCode()));
        if (event.keyCode() == KeyboardEvent::BACK) {
            event.preventDefault();
            view->dispose();  // the listener may close the view inside the key press
            view.reset();
        }
    });
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(target, &letter);
    EXPECT_TRUE(keys.empty()) << "other keys stay with the page";
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Left, Qt::AltModifier);
    QApplication::sendEvent(target, &back);
    ASSERT_EQ(keys, std::vector<std::string>{std::to_string(KeyboardEvent::BACK)});
    EXPECT_EQ(view, nullptr);
    EXPECT_FALSE(clock.exitRequested());
    clock.runUntil([] { return false; }, 50);
}

TEST_F(WebEngineWebViewTest, EachViewKeepsItsCookiesToItselfAndOffTheDisk)
{
    // The first page sets a lasting cookie; the page after it, in the same view, sends it back.
    test::Response session = html(page("Signed"));
    session.headers.emplace_back("Set-Cookie", "session=s1; Max-Age=86400; Path=/");
    server.answer("GET", "/signin", session);
    server.answer("GET", "/check", html(page("Checked")));
    auto cookieOf = [&](const std::string& path) {
        std::string cookie = "<none>";
        for (const auto& request : server.requests())
            if (request.path == path)
                cookie = request.header("Cookie").value_or("");
        return cookie;
    };
    auto open = [&](const std::string& path, const std::string& title) {
        auto view = std::make_shared<WebEngineWebView>();
        watch(*view);
        view->load(server.url(path));
        EXPECT_TRUE(clock.runUntil([&] { return record.loaded(title); }, 60000)) << path;
        return view;
    };

    auto first = open("/signin", "Signed");
    first->load(server.url("/check"));
    ASSERT_TRUE(clock.runUntil([&] { return record.loaded("Checked"); }, 60000));
    EXPECT_EQ(cookieOf("/check"), "session=s1");
    first->dispose();

    // A new view starts without it: nothing of the first one's session was kept.
    record = {};
    server.clearRequests();
    auto second = open("/check", "Checked");
    EXPECT_EQ(cookieOf("/check"), "");
    second->dispose();
    clock.runUntil([] { return false; }, 50);
}

TEST_F(WebEngineWebViewTest, RefusesMalformedAddresses)
{
    WebEngineWebView view;
    watch(view);
    EXPECT_THROW(view.load("no scheme here"), platform::Error);
    EXPECT_THROW(view.load("http://exa mple.com/"), platform::Error);
    clock.runUntil([] { return false; }, 50);
    EXPECT_TRUE(record.addresses.empty());
    EXPECT_TRUE(record.loads.empty());
}

}  // namespace
