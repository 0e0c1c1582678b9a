#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Variant.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::device {

// The native side of one extension. Calls run synchronously and throw platform::Error on failure;
// status notices ("status" StatusEvents with a code and a level) come later on the UI thread, never
// during the call that caused them.
class ExtensionContext : public core::EventDispatcher {
    PLATFORM_CLASS_NAME("platform.device::ExtensionContext", core::EventDispatcher)
public:
    ~ExtensionContext() override = default;

    virtual core::Variant call(const std::string& name, const std::vector<core::Variant>& arguments) = 0;
    // Releases the native side; later calls throw.
    virtual void dispose() = 0;

protected:
    // Dispatches a status notice on a later turn.
    void reportStatusLater(std::string code, std::string level);

private:
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);
};

// Makes extension contexts; kept in the service hub so that tests install a scripted one.
class IExtensionHost {
public:
    virtual ~IExtensionHost() = default;

    // A context for (extension id, context type); null when the extension is missing. May throw.
    virtual std::shared_ptr<ExtensionContext> createContext(
        const std::string& extensionId, const std::string& contextType) = 0;

    // The installed host; installs the desktop host first when none is.
    static IExtensionHost& current();
};

// Developer lines of native bridges: written to stderr, and to the recorder while one is set.
class DebugConsole {
public:
    static void write(const std::string& line);
    // Collects the lines instead of printing them, until the scope ends.
    class Recorder {
    public:
        Recorder();
        ~Recorder();
        Recorder(const Recorder&) = delete;
        Recorder& operator=(const Recorder&) = delete;
        const std::vector<std::string>& lines() const { return m_lines; }

    private:
        friend class DebugConsole;
        std::vector<std::string> m_lines;
        Recorder* m_previous = nullptr;
    };
};

// The device's camera screen. The desktop has none.
class Camera {
public:
    static bool isSupported() { return s_supported; }
    // For device profiles of tests.
    static void setSupported(bool supported) { s_supported = supported; }

private:
    static inline bool s_supported = false;
};

}  // namespace platform::device
