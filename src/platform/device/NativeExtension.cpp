/*
 * Delivers status notices on a later scheduler turn, finds or installs the extension host, and
 * sends developer lines to the current recorder or to stderr.
 */
#include "platform/device/NativeExtension.h"

#include "platform/core/StatusEvent.h"
#include "platform/device/DesktopExtensionHost.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Services.h"

#include <iostream>

namespace platform::device {

namespace {
DebugConsole::Recorder* g_recorder = nullptr;
}

void ExtensionContext::reportStatusLater(std::string code, std::string level)
{
    // m_alive dies with the context, so a notice still queued at that time finds the weak pointer
    // expired and is dropped instead of using a dangling this.
    std::weak_ptr<char> alive = m_alive;
    runtime::Scheduler::callLater([this, alive, code = std::move(code), level = std::move(level)] {
        if (alive.lock())
            dispatchEvent(std::make_shared<core::StatusEvent>(core::StatusEvent::STATUS, code, level));
    });
}

IExtensionHost& IExtensionHost::current()
{
    auto host = runtime::Services::get<IExtensionHost>();
    if (!host) {
        host = std::make_shared<DesktopExtensionHost>();
        runtime::Services::set<IExtensionHost>(host);
    }
    return *host;
}

void DebugConsole::write(const std::string& line)
{
    if (g_recorder)
        g_recorder->m_lines.push_back(line);
    else
        std::cerr << line << '\n';
}

// Recorders nest: the innermost takes the lines and its destructor reinstates the previous one, so
// they must end in reverse order of creation.
DebugConsole::Recorder::Recorder() : m_previous(g_recorder)
{
    g_recorder = this;
}

DebugConsole::Recorder::~Recorder()
{
    g_recorder = m_previous;
}

}  // namespace platform::device
