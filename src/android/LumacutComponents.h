#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Variant.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::core {
class StatusEvent;
}
namespace platform::device {
class ExtensionContext;
}

namespace android {

// One action offered by the picker or the camera.
struct ComponentAction {
    std::string action;
    std::string label;
};

// The script side of the media-components extension: picker, camera and progress calls, and its
// status notices turned into LumacutComponentsEvents dispatched from the instance.
class LumacutComponents : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("android::LumacutComponents", platform::core::EventDispatcher)
public:
    static inline const std::string EXTENSION_ID = "com.lumacut.android";

    static LumacutComponents& instance();

    const std::string& contextType() const { return m_contextType; }
    // Only the first call's value reaches the native context.
    void setContextType(std::string type) { m_contextType = std::move(type); }

    // The device's OS version; nothing when the call fails.
    std::optional<std::string> getAndroidVersion();
    // The open calls say whether the native call went through; its failure is only logged.
    bool openSelector(const std::vector<ComponentAction>& actions, bool multiple = false);
    bool openVideoCamera(const std::vector<ComponentAction>& actions);
    bool openPhotoCamera(const std::vector<ComponentAction>& actions);
    void notifyProgress(const std::string& uid, const std::string& name, const std::string& description,
        double progress, bool isCancelable);
    void dispose();

    // Forgets the native context (tests, between scripted hosts).
    static void resetForTests();

private:
    LumacutComponents() = default;
    // Creates the native context when there is none; creation failures reach the caller.
    void ensureContext();
    std::optional<platform::core::Variant> call(const std::string& function, const platform::core::Variant& argument);
    void onStatus(platform::core::StatusEvent& event);
    static platform::core::Variant actionList(const std::vector<ComponentAction>& actions);

    std::string m_contextType;
    std::shared_ptr<platform::device::ExtensionContext> m_context;
};

// The device's OS main version.
class AndroidUtil {
public:
    // The first character of the version text as a number: a digit its value, a blank or an empty
    // text 0; anything else, or no text, 4.
    static int getAndroidMainVersion();
};

}  // namespace android
