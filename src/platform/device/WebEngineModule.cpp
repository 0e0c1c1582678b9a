// The entry point of the web-engine module (see ModuleWebViewFactory).
#include "platform/device/WebEngineWebViewFactory.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>

// Qt's own setter of the context that every other context shares with (exported by Qt GUI).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

// The engine draws through a context shared with the application. The application makes none at start
// (it would cost start-up time and memory), so the module makes it when it is loaded.
void ensureShareContext()
{
    if (QOpenGLContext::globalShareContext())
        return;
    auto* context = new QOpenGLContext(qApp);
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    qt_gl_set_global_share_context(context);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) platform::device::IWebViewFactory* platform_webengine_create_factory()
{
    ensureShareContext();
    return new platform::device::WebEngineWebViewFactory();
}
