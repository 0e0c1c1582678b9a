#include "platform/runtime/EventLoop.h"

#include "platform/core/Error.h"
#include "platform/runtime/UncaughtFailures.h"

#include <QCoreApplication>
#include <QApplication>

namespace platform::runtime {

namespace {
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            UncaughtFailures::report(std::current_exception());
            return false;
        }
    }
};
}  // namespace

struct EventLoop::Impl {
    std::unique_ptr<GuardedApplication> application;
};

EventLoop::EventLoop(int& argc, char** argv) : m_impl(std::make_unique<Impl>())
{
    if (QCoreApplication::instance())
        throw Error("EventLoop: a Qt application object exists already");
    m_impl->application = std::make_unique<GuardedApplication>(argc, argv);
}

EventLoop::~EventLoop() = default;

int EventLoop::exec()
{
    return QCoreApplication::exec();
}

}  // namespace platform::runtime
