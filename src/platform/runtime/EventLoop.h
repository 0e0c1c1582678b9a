#pragma once

#include <memory>

namespace platform::runtime {

// The Qt application object and its event loop. Exceptions that escape a handler of a Qt event
// are reported as uncaught failures and the loop goes on.
class EventLoop {
public:
    // Creates the application object; throws platform::Error when one exists already.
    EventLoop(int& argc, char** argv);
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    // Runs until the application exits; returns the exit code.
    int exec();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace platform::runtime
