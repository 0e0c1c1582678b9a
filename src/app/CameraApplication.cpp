#include "app/CameraApplication.h"

#include "app/AppSettings.h"
#include "camera/LumacutCamera.h"
#include "kernel/contentModels/ContentRevisionLookup.h"
#include "projects/cinefoldMobile/skins/ShellStyles.h"

#include "platform/device/Capabilities.h"
#include "platform/device/DesktopExtensionHost.h"
#include "platform/device/IWebViewFactory.h"
#include "platform/device/NativeExtension.h"
#include "platform/device/ModuleWebViewFactory.h"
#include "platform/display/PictureDecoder.h"
#include "platform/display/Stage.h"
#include "platform/display/StageWindow.h"
#include "platform/media/FFmpegMediaFactory.h"
#include "platform/media/IMediaFactory.h"
#include "platform/media/MovieDecoder.h"
#include "platform/net/IHTTPClient.h"
#include "platform/net/QtHTTPClient.h"
#include "platform/runtime/Driver.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/QtDriver.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Services.h"
#include "platform/store/ISecureStore.h"
#include "platform/store/KeyringSecureStore.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace app {

namespace {

using platform::runtime::Services;

struct Options {
    std::string settingsFile;
    bool exitAtLoginForm = false;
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
    }
    return options;
}

void installServices()
{
    Services::set<platform::runtime::Driver>(platform::runtime::QtDriver::create());
    Services::set<platform::net::IHTTPClient>(std::make_shared<platform::net::QtHTTPClient>());
    platform::media::MovieDecoder::install();
    Services::set<platform::media::IMediaFactory>(std::make_shared<platform::media::FFmpegMediaFactory>());
    kernel::contentModels::ContentRevisionLookup::install();
    Services::set<platform::store::ISecureStore>(std::make_shared<platform::store::KeyringSecureStore>());
    // The web engine starts only when a page is first asked for.
    Services::set<platform::device::IWebViewFactory>(std::make_shared<platform::device::ModuleWebViewFactory>());
    Services::set<platform::device::IExtensionHost>(std::make_shared<platform::device::DesktopExtensionHost>());
}

// Ends the program once the next frame, the first that shows the login form, has been drawn.
void exitAfterNextFrame()
{
    platform::runtime::Driver::require().callNextFrame(
        [] { platform::runtime::Scheduler::callAfter(0, [] { platform::runtime::Driver::require().exit(0); }); });
}

}  // namespace

int runCameraApplication(int argc, char** argv)
{
    const Options options = readOptions(argc, argv);
    if (options.settingsFile.empty()) {
        std::fprintf(stderr, "usage: %s --settings FILE [--exit-at-login-form]\n", argc > 0 ? argv[0] : "camera_app");
        return 2;
    }
    platform::runtime::EventLoop loop(argc, argv);
    installServices();
    try {
        AppSettings::readFile(options.settingsFile).apply();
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
    if (options.exitAtLoginForm)
        root->addListener(platform::ui::UIComponent::INIT,
            platform::core::Listener::of([](platform::core::Event&) { exitAfterNextFrame(); }));
    stage->addChild(root);
    window.show();
    const int code = loop.exec();
    // Nothing is torn down at exit: the root and its services live until the process ends.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

}  // namespace app
