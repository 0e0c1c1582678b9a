/*
 * Runs a Qt web engine view as a child widget of the window that shows a stage, and turns its
 * signals into WebViewEvents. Attaching, detaching and setting the view port each store their
 * value, then leave it to updatePlacement whether and where the view shows. Signals and back keys
 * pass through one guard that counts nesting, because a listener may call dispose from inside them
 * and the deletions must then wait. After dispose, attach, detach, setViewPort and load throw,
 * while the queries still answer.
 */
#include "platform/device/WebEngineWebView.h"

#include "platform/core/Error.h"
#include "platform/device/WebViewEvent.h"
#include "platform/display/Keyboard.h"
#include "platform/display/Stage.h"
#include "platform/display/StageInput.h"
#include "platform/display/StageWindowWidget.h"
#include "platform/runtime/UncaughtFailures.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QWidget>

#include <unistd.h>

#include <cmath>
#include <functional>
#include <vector>

namespace platform::device {

namespace {

// The engine reads its switches when its first page is made: no sandbox for root (the engine refuses
// to start sandboxed as root), no GPU on the headless platforms.
void prepareEngine()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    // A non-empty value already in the environment is left as it is.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        // Flags already in the environment are kept: "--a" becomes "--a --disable-gpu".
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!flags.contains("--disable-gpu")) {
            if (!flags.isEmpty())
                flags += ' ';
            flags += "--disable-gpu";
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
        }
    }
}

// The back key (or Alt+Left, or the mouse's back button) pressed inside the page: the page would take
// it as its own history step, so it goes to the stage instead, as the window would send it.
class BackKeyFilter : public QObject {
public:
    BackKeyFilter(QWidget* view, std::function<void(bool down)> forward) : m_view(view), m_forward(std::move(forward))
    {
    }

    // Returning true swallows the event, so the page does not get it; false lets it travel on.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The event type first: the application's filter also sees objects that are half built or
        // half destroyed, which only take events of other types.
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::MouseButtonPress
            && type != QEvent::MouseButtonRelease)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // Installed on the application, the filter sees the input of every widget; only the view
        // and the widgets inside it count. The guarded pointer reads null once the view is gone.
        if (!widget || !m_view || (widget != m_view && !m_view->isAncestorOf(widget)))
            return false;
        bool down = false;
        switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool back = key->key() == Qt::Key_Back
                || (key->key() == Qt::Key_Left && (key->modifiers() & Qt::AltModifier));
            if (!back)
                return false;
            // Repeats of a held key are swallowed but not forwarded, so holding it does not send
            // the stage a stream of downs and ups.
            if (key->isAutoRepeat())
                return true;
            down = event->type() == QEvent::KeyPress;
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::BackButton)
                return false;
            down = event->type() == QEvent::MouseButtonPress;
            break;
        default:
            return false;
        }
        m_forward(down);
        return true;
    }

private:
    QPointer<QWidget> m_view;
    std::function<void(bool)> m_forward;
};

// Gives the encoded form, in which a space reads "%20"; an empty address gives an empty string.
std::string textOf(const QUrl& url)
{
    return url.isEmpty() ? std::string() : url.toString(QUrl::FullyEncoded).toStdString();
}

}  // namespace

struct WebEngineWebView::Impl {
    // Once placed, the view is a child of the stage's window, and Qt deletes it along with that
    // window. The pointer then reads null, which is why its users test it first.
    QPointer<QWebEngineView> view;
    // The view's own off-the-record profile: its cookies, cache and history stay in memory and go with
    // the view. It must outlive the view's page.
    QPointer<QWebEngineProfile> profile;
    // Kept so that dispose can cut the signals before it takes the view down.
    std::vector<QMetaObject::Connection> connections;
    std::unique_ptr<QObject> backKeys;
    // Weak, so that the view does not keep its stage alive; a destroyed stage counts as none
    // attached.
    std::weak_ptr<display::Stage> stage;
    display::geom::Rectangle viewPort;
    // The last address announced, which location() falls back on when there is no live view to
    // ask.
    std::string location;
    // Shared with the signal handlers, which may outlive this object when a listener destroys it.
    struct SignalState {
        int depth = 0;  // inside a signal of the view: the view may not be deleted now
        bool alive = true;
    };
    std::shared_ptr<SignalState> signalState = std::make_shared<SignalState>();
    bool disposed = false;
};

WebEngineWebView::WebEngineWebView() : m_impl(std::make_unique<Impl>())
{
    // Qt widgets cannot be made without a QApplication, so this comes before any of them.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw Error("WebEngineWebView: needs the Qt widget application");
    prepareEngine();
    // The profile has no parent, so dispose has to delete it. The page belongs to the view and
    // goes with it.
    auto* profile = new QWebEngineProfile();
    auto* view = new QWebEngineView();
    view->setPage(new QWebEnginePage(profile, view));
    m_impl->profile = profile;
    view->setObjectName("WebView");
    view->hide();
    m_impl->view = view;

    // Holds the state by its own shared pointer, so the depth can still be lowered after fn has
    // destroyed this object. A dispose called from within fn finds a depth of at least 1 and
    // defers its deletions; once alive is false, no further handler runs.
    auto guarded = [state = m_impl->signalState](const std::function<void()>& fn) {
        if (!state->alive)
            return;
        ++state->depth;
        runtime::UncaughtFailures::guard(fn);
        --state->depth;
    };
    m_impl->connections.push_back(QObject::connect(view, &QWebEngineView::urlChanged, view,
        [this, guarded](const QUrl& url) { guarded([this, url] { onAddressChanged(textOf(url)); }); }));
    // The success flag is not used, so a failed load also ends in onPageLoaded.
    m_impl->connections.push_back(QObject::connect(view, &QWebEngineView::loadFinished, view,
        [this, guarded, view](bool) {
            const std::string title = view->title().toStdString();
            guarded([this, title] { onPageLoaded(title); });
        }));

    // The stage is looked up at each key: with none attached the key goes nowhere, yet is still
    // kept from the page.
    m_impl->backKeys = std::make_unique<BackKeyFilter>(view, [this, guarded](bool down) {
        guarded([this, down] {
            if (auto stage = m_impl->stage.lock()) {
                if (down)
                    stage->input().keyDown(display::Keyboard::BACK);
                else
                    stage->input().keyUp(display::Keyboard::BACK);
            }
        });
    });
    qApp->installEventFilter(m_impl->backKeys.get());
}

WebEngineWebView::~WebEngineWebView()
{
    dispose();
}

void WebEngineWebView::checkNotDisposed(const char* what) const
{
    if (m_impl->disposed)
        throw Error(std::string("WebEngineWebView: ") + what + " after dispose");
}

void WebEngineWebView::attach(const std::shared_ptr<display::Stage>& stage)
{
    checkNotDisposed("attach");
    // A second attach simply replaces the stage; updatePlacement then moves the view to the new
    // window.
    m_impl->stage = stage;
    updatePlacement();
}

std::shared_ptr<display::Stage> WebEngineWebView::stage() const
{
    return m_impl->stage.lock();
}

void WebEngineWebView::detach()
{
    checkNotDisposed("detach");
    m_impl->stage.reset();
    updatePlacement();
}

void WebEngineWebView::setViewPort(const display::geom::Rectangle& area)
{
    checkNotDisposed("setViewPort");
    // Every empty area is stored as the same default rectangle, so viewPort() gives back no
    // leftover position.
    m_impl->viewPort = area.isEmpty() ? display::geom::Rectangle() : area;
    updatePlacement();
}

display::geom::Rectangle WebEngineWebView::viewPort() const
{
    return m_impl->viewPort;
}

void WebEngineWebView::load(const std::string& url)
{
    checkNotDisposed("load");
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    // An address without a scheme, such as "page.html", is refused too, since there is no base to
    // resolve it against.
    if (!address.isValid() || address.scheme().isEmpty())
        throw Error("WebEngineWebView: malformed address " + url);
    if (m_impl->view)
        m_impl->view->load(address);
}

std::string WebEngineWebView::location() const
{
    if (m_impl->view && !m_impl->disposed)
        return textOf(m_impl->view->url());
    return m_impl->location;
}

void WebEngineWebView::dispose()
{
    if (m_impl->disposed)
        return;
    // Both flags change before anything is torn down, so a nested dispose returns at once and
    // handlers still to come do nothing.
    m_impl->disposed = true;
    m_impl->signalState->alive = false;
    m_impl->stage.reset();
    removeAllEventListeners();
    for (const auto& connection : m_impl->connections)
        QObject::disconnect(connection);
    m_impl->connections.clear();
    if (QObject* filter = m_impl->backKeys.release()) {
        qApp->removeEventFilter(filter);
        if (m_impl->signalState->depth > 0)
            filter->deleteLater();  // it may be the caller
        else
            delete filter;
    }
    if (QWebEngineView* view = m_impl->view) {
        view->stop();
        view->hide();
        // Taken out of the window first, so that a view whose deletion is deferred does not linger
        // among its children.
        view->setParent(nullptr);
        if (m_impl->signalState->depth > 0)
            view->deleteLater();
        else
            delete view;
    }
    m_impl->view = nullptr;
    if (QWebEngineProfile* profile = m_impl->profile) {
        // After the view's page: a later deletion runs after the view's.
        if (m_impl->signalState->depth > 0)
            profile->deleteLater();
        else
            delete profile;
    }
    m_impl->profile = nullptr;
}

bool WebEngineWebView::isDisposed() const
{
    return m_impl->disposed;
}

// Qt counts a child as visible only when its ancestors are, so this is also false while the window
// itself is hidden.
bool WebEngineWebView::isShown() const
{
    return m_impl->view && m_impl->view->isVisible();
}

void WebEngineWebView::updatePlacement()
{
    QWebEngineView* view = m_impl->view;
    if (!view)
        return;
    auto stage = m_impl->stage.lock();
    QWidget* host = stage ? display::stageWindowWidget(*stage) : nullptr;
    const auto& area = m_impl->viewPort;
    if (!host || area.isEmpty()) {
        view->hide();
        return;
    }
    // setParent hides a widget and moves it to the new parent's origin, so it is called only when
    // the window changes, and before the geometry and show().
    if (view->parentWidget() != host)
        view->setParent(host);
    // Rounds the edges, not the size, so that areas sharing an edge meet without a gap. With x
    // 10.4 and width 20.3, left is 10 and the right edge 30.7 becomes 31, giving a width of 21;
    // rounding the width alone would give 20.
    const int left = static_cast<int>(std::lround(area.x));
    const int top = static_cast<int>(std::lround(area.y));
    view->setGeometry(left, top, static_cast<int>(std::lround(area.right())) - left,
        static_cast<int>(std::lround(area.bottom())) - top);
    view->show();
    // Puts the view above the window's other child widgets.
    view->raise();
}

void WebEngineWebView::onAddressChanged(const std::string& location)
{
    if (m_impl->disposed)
        return;
    // Stored before the dispatch, since a listener may dispose or destroy this object; no member
    // is touched afterwards.
    m_impl->location = location;
    dispatchEvent(std::make_shared<WebViewEvent>(WebViewEvent::ADDRESS_CHANGED, location));
}

void WebEngineWebView::onPageLoaded(const std::string& title)
{
    if (m_impl->disposed)
        return;
    // location() asks the live view, so the event carries the address at this moment, not the last
    // one announced.
    dispatchEvent(std::make_shared<WebViewEvent>(WebViewEvent::PAGE_LOADED, location(), title));
}

}  // namespace platform::device
