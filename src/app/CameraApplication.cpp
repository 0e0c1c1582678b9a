#include "app/CameraApplication.h"

#include "app/AppSettings.h"
#include "app/HostServices.h"
#include "camera/LumacutCamera.h"
#include "camera/controllers/LumacutCameraController.h"
#include "projects/cinefoldMobile/skins/ShellStyles.h"
#include "projects/cinefoldMobile/utils/LumacutCameraConstants.h"

#include "platform/device/Capabilities.h"
#include "platform/device/DesktopExtensionHost.h"
#include "platform/device/IWebViewFactory.h"
#include "platform/device/NativeExtension.h"
#include "platform/device/ModuleWebViewFactory.h"
#include "platform/display/PictureDecoder.h"
#include "platform/display/Stage.h"
#include "platform/display/StageWindow.h"
#include "platform/runtime/CallHandle.h"
#include "platform/runtime/Driver.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/HeapRelease.h"
#include "platform/runtime/Services.h"
#include "riaFramework/managers/FontManager.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define CAMERA_APP_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define CAMERA_APP_LEAK_CHECK 1
#endif
#endif
#ifdef CAMERA_APP_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace app {

namespace {

using platform::runtime::Services;

struct Options {
    std::string settingsFile;
    bool exitAtLoginForm = false;
    bool renderStats = false;
};

Options readOptions(int argc, char** argv)
{
    Options options;
    if (const char* fromEnvironment = std::getenv("CAMERA_APP_SETTINGS"))
        options.settingsFile = fromEnvironment;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--settings" && i + 1 < argc)
            options.settingsFile = argv[++i];
        else if (argument == "--exit-at-login-form")
            options.exitAtLoginForm = true;
        else if (argument == "--render-stats")
            options.renderStats = true;
    }
    return options;
}

void installServices()
{
    installHostServices();
    // The web engine starts only when a page is first asked for.
    Services::set<platform::device::IWebViewFactory>(std::make_shared<platform::device::ModuleWebViewFactory>());
    Services::set<platform::device::IExtensionHost>(std::make_shared<platform::device::DesktopExtensionHost>());
}

// The settings only the application reads.
void applyApplicationSettings(const AppSettings& settings)
{
    using camera::controllers::LumacutCameraController;
    LumacutCameraController::HOST = settings.contentHost;
    LumacutCameraController::THEMES_BASE = settings.themesBase;
    LumacutCameraController::CLIPART_BASE = settings.clipartBase;
    LumacutCameraController::ANALYTICS_ACCOUNT_ID = settings.analyticsAccountId;
    if (!settings.resourceFolder.empty())
        camera::LumacutCamera::RESOURCE_FOLDER = settings.resourceFolder;
    // Font files are looked up below the program's resources, wherever it was started from.
    riaFramework::managers::FontManager::RESOURCE_FOLDER = camera::LumacutCamera::RESOURCE_FOLDER;
}

// How long the window must stay unchanged after a paint for that paint to count as the one that
// completed the login form.
constexpr double SETTLE_MS = 500;

// Ends the program once the login form has been complete on screen for SETTLE_MS, and prints when
// the window painted it: "login form complete at <ns>" on the steady clock (CLOCK_MONOTONIC), which a
// process that started this one can read against its own start.
class LoginFormWatch {
public:
    explicit LoginFormWatch(platform::display::StageWindow& window) : m_window(window) {}

    void start()
    {
        m_window.setPaintObserver([this] { painted(); });
        painted();  // the form may be on screen already
    }

private:
    void painted()
    {
        m_lastPaint = std::chrono::steady_clock::now();
        m_settle.cancel();
        m_settle = platform::runtime::Scheduler::callAfter(SETTLE_MS, [this] {
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(m_lastPaint.time_since_epoch());
            std::printf("login form complete at %lld\n", static_cast<long long>(ns.count()));
            std::fflush(stdout);
            m_window.setPaintObserver({});
            platform::runtime::Driver::require().exit(0);
        });
    }

    platform::display::StageWindow& m_window;
    std::chrono::steady_clock::time_point m_lastPaint;
    platform::runtime::CallHandle m_settle;
};

// Every second, on stderr: "render stats: frames F pixels P" (frames presented and pixels redrawn
// since the start).
void printRenderStats(std::weak_ptr<platform::display::Stage> stage)
{
    platform::runtime::Scheduler::callAfter(1000, [stage] {
        auto locked = stage.lock();
        if (!locked)
            return;
        const auto& counts = locked->renderCounts();
        std::fprintf(stderr, "render stats: frames %llu pixels %llu\n", static_cast<unsigned long long>(counts.frames),
            static_cast<unsigned long long>(counts.pixels));
        printRenderStats(stage);
    });
}

// A session leaves the memory it freed scattered through the heap, where the allocator keeps it; once the
// user has signed out and the session's screens are gone, its free pages go back to the system.
void releaseMemoryAtSignOut(camera::LumacutCameraBase& root)
{
    auto context = root.context();
    if (!context)
        return;
    context->addListener(projects::cinefoldMobile::utils::LumacutCameraConstants::SIGN_OUT,
        platform::core::Listener::of([](platform::core::Event&) {
            platform::runtime::Scheduler::callAfter(SETTLE_MS,
                [] { platform::runtime::releaseFreeHeapPages(); });
        }));
}

}  // namespace

int runCameraApplication(int argc, char** argv)
{
    const Options options = readOptions(argc, argv);
    if (options.settingsFile.empty()) {
        std::fprintf(stderr, "usage: %s --settings FILE [--exit-at-login-form] [--render-stats]\n",
            argc > 0 ? argv[0] : "camera_app");
        return 2;
    }
    platform::runtime::EventLoop loop(argc, argv);
    installServices();
    try {
        const auto settings = AppSettings::readFile(options.settingsFile);
        applyApplicationSettings(settings);
        settings.apply();
    } catch (const SettingsError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    platform::device::DensityClass::applyToStyles();
    projects::cinefoldMobile::skins::ShellStyles::registerSkins();
    projects::cinefoldMobile::skins::ShellStyles::registerFonts();

    auto stage = std::make_shared<platform::display::Stage>(
        platform::display::StageWindow::DEFAULT_WIDTH, platform::display::StageWindow::DEFAULT_HEIGHT);
    platform::display::StageWindow window(stage);
    auto root = camera::LumacutCameraBase::create<camera::LumacutCamera>();
    LoginFormWatch watch(window);
    if (options.exitAtLoginForm)
        root->addListener(platform::ui::UIComponent::INIT,
            platform::core::Listener::of([&watch](platform::core::Event&) { watch.start(); }));
    root->addListener(platform::ui::UIComponent::INIT,
        platform::core::Listener::of([&root](platform::core::Event&) { releaseMemoryAtSignOut(*root); }));
    if (options.renderStats)
        printRenderStats(stage);
    stage->addChild(root);
    window.show();
    const int code = loop.exec();
    // Nothing is torn down at exit: the root and its services live until the process ends. The quick exit
    // skips LeakSanitizer's check at exit, so a sanitized build runs it here, while this frame still holds
    // the root and the stage; a leak ends the process with the checker's report and exit code.
    std::fflush(stdout);
    std::fflush(stderr);
#ifdef CAMERA_APP_LEAK_CHECK
    __lsan_do_leak_check();
#endif
    std::_Exit(code);
}

}  // namespace app
