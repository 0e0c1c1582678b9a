#include "platform/media/ffmpeg/UIThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace platform::media::ffmpeg {

void UIThread::post(std::function<void()> fn)
{
    auto* app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(app, [fn = std::move(fn)] { fn(); }, Qt::QueuedConnection);
}

bool UIThread::isCurrent()
{
    auto* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

}  // namespace platform::media::ffmpeg
