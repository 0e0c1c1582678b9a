/*
 * Starts the editor, runs its event loop and ends the process. runMovieEditor reads the options,
 * installs the services, applies the settings, registers styles and fonts, and only then creates
 * the stage, the root, the workspace and the editor. Much of the setup goes into static fields and
 * singletons that later steps read, so the order of the calls matters. Wrong options or settings
 * return 2 before a window exists; after the loop the process ends without returning to the
 * caller.
 */
#include "app/editor/EditorProgram.h"

#include "app/AppSettings.h"
#include "app/HostServices.h"
#include "app/editor/EditorOptions.h"
#include "app/editor/EditorRoot.h"
#include "app/editor/EditorWorkspace.h"
#include "app/editor/MovieEditor.h"

#include "applications/cinefold/gui/Settings.h"
#include "applications/cinefold/managers/MovieProxyManager.h"
#include "applications/cms/CMSApplication.h"
#include "applications/cms/loading/Loading.h"
#include "applications/cms/loading/LoadingFactory.h"
#include "applications/cms/session/SessionManager.h"
#include "camera/LumacutCamera.h"
#include "camera/controllers/LumacutCameraController.h"
#include "foundation/application/ApplicationParameters.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/kernel/captions/PlatformResourceManager.h"
#include "foundation/kernel/instance/InstanceConfigurator.h"
#include "foundation/kernel/instance/InstanceConfiguratorRegistry.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/assets/AssetObject.h"
#include "kernel/assets/LoaderContext.h"
#include "kernel/assets/ProxyManager.h"
#include "kernel/contentModels/ContentModelLoader.h"
#include "projects/cinefoldMobile/skins/ShellStyles.h"

#include "platform/device/Capabilities.h"
#include "platform/display/Stage.h"
#include "platform/display/StageWindow.h"
#include "platform/logging/ConsoleTarget.h"
#include "platform/runtime/EventLoop.h"
#include "platform/ui/PopUpManager.h"
#include "riaFramework/managers/FontManager.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer with a macro, Clang through __has_feature. That test sits in an
// #if of its own because a preprocessor without __has_feature could not parse it.
#define MOVIE_EDITOR_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define MOVIE_EDITOR_LEAK_CHECK 1
#endif
#endif
#ifdef MOVIE_EDITOR_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace app::editor {

namespace {

using camera::controllers::LumacutCameraController;

const std::string INSTANCE_NAME = "lumacut_movie_editor";

// What the editor takes of the application's settings and of its fixed values.
void configure(const AppSettings& settings, EditorRoot& root)
{
    using foundation::kernel::captions::CaptionManager;
    // The resource manager is set first, then the bundle names and the locale, so the captions
    // have their source before they are selected.
    CaptionManager::setResourceManager(std::make_shared<foundation::kernel::captions::PlatformResourceManager>());
    // The editor's own captions first, then the application's.
    std::vector<std::string> bundles{"MovieEditor"};
    for (const auto& name : LumacutCameraController::BUNDLES())
        bundles.push_back(name);
    CaptionManager::setResourceBundleNames(std::move(bundles));
    CaptionManager::setLocale(LumacutCameraController::LOCALE);

    auto& logger = foundation::utils::logging::CustomLogger::getInstance();
    logger.setLogLevel(foundation::utils::logging::CustomLogger::INFO);
    logger.addTarget(std::make_shared<platform::logging::ConsoleTarget>());

    // The installation before any part of the editor asks it for its features.
    auto configurator = std::make_shared<foundation::kernel::instance::InstanceConfigurator>();
    configurator->setInstanceName(INSTANCE_NAME);
    foundation::kernel::instance::InstanceConfiguratorRegistry::setInstance(configurator);

    // The host is joined with the path as it stands, so the two meet at the slash that begins
    // "/blaze/amf".
    const std::string& host = settings.contentHost;
    root.setParameter("INSTANCE_NAME", INSTANCE_NAME);
    root.setParameter("CLIENT_VERSION", LumacutCameraController::CLIENT_VERSION);
    root.setParameter("AMF_CHANNEL_URL", host + "/blaze/amf");
    root.setParameter("AMF_CHANNEL_ID", LumacutCameraController::AMF_CHANNEL_ID);
    root.setParameter("HOST_NAME", host);
    kernel::assets::AssetObject::hostName = host;
    kernel::assets::AssetObject::ADD_HOST_NAME = false;
    kernel::contentModels::ContentModelLoader::setHostName(host);
    // Pictures are decoded as they arrive, and no code that content carries is run.
    auto loaderContext = std::make_shared<kernel::assets::LoaderContext>();
    loaderContext->imageDecodingPolicy = "onLoad";
    loaderContext->allowCodeImport = false;
    // Both loader contexts are the same object, so a later change to one policy would apply to
    // both.
    kernel::assets::AssetManager::LOADER_CONTEXT = loaderContext;
    kernel::assets::AssetManager::BYTE_LOADER_CONTEXT = loaderContext;
    kernel::assets::ProxyManager::setInstance(std::make_shared<applications::cinefold::managers::MovieProxyManager>());

    // Set before runMovieEditor creates the workspace and the editor, so they are built with the
    // editor mode in force.
    applications::cinefold::gui::Settings::MODE = applications::cinefold::gui::Settings::EDITOR;
    // A loading object that is already there is kept.
    if (!applications::cms::loading::LoadingFactory::instance()->loading())
        applications::cms::loading::LoadingFactory::instance()->setLoading(
            std::make_shared<applications::cms::loading::Loading>());
}

}  // namespace

// Called after settings.apply(), so the value set here is the one that stands.
void applyEditorSettings(const AppSettings& settings)
{
    applications::cms::session::SessionManager::RECONNECT_TIME = 0;
}

int runMovieEditor(int argc, char** argv)
{
    EditorOptions options;
    try {
        // Read before the event loop exists, so a wrong command line ends with the usage text and
        // without starting the GUI. It also means that an option meant for Qt is refused as
        // unknown.
        options = EditorOptions::read(argc, argv);
    } catch (const OptionsError& error) {
        std::fprintf(stderr, "movie_editor: %s\n%s\n", error.what(), EditorOptions::USAGE.c_str());
        return 2;
    }
    platform::runtime::EventLoop loop(argc, argv);
    // Needs the event loop above and must come before the settings are applied.
    installHostServices();
    AppSettings settings;
    try {
        settings = AppSettings::readFile(options.settingsFile);
        // Reading and applying share one try block, so a SettingsError from either ends the
        // program with code 2.
        settings.apply();
        applyEditorSettings(settings);
    } catch (const SettingsError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    // Without a folder in the settings, the value LumacutCamera already has stays in use.
    if (!settings.resourceFolder.empty())
        camera::LumacutCamera::RESOURCE_FOLDER = settings.resourceFolder;
    // Font files are looked up below the program's resources, wherever it was started from.
    riaFramework::managers::FontManager::RESOURCE_FOLDER = camera::LumacutCamera::RESOURCE_FOLDER;
    platform::device::DensityClass::applyToStyles();
    // Skins and fonts are registered before the root exists, so its first layout can use them. The
    // font folder has to be set before registerFonts.
    projects::cinefoldMobile::skins::ShellStyles::registerSkins();
    projects::cinefoldMobile::skins::ShellStyles::registerFonts();

    auto stage = std::make_shared<platform::display::Stage>(
        platform::display::StageWindow::DEFAULT_WIDTH, platform::display::StageWindow::DEFAULT_HEIGHT);
    platform::display::StageWindow window(stage);
    auto root = std::make_shared<EditorRoot>();
    // The style sheet is named before the root goes on the stage; with no resource folder there is
    // no path to build and the root gets none.
    if (!camera::LumacutCamera::RESOURCE_FOLDER.empty())
        root->setStyleSheetFile(camera::LumacutCamera::RESOURCE_FOLDER + "/" + camera::LumacutCamera::STYLE_SHEET);
    // The root is made known to the application before configure puts the parameters on it, and
    // the workspace is created after that.
    applications::cms::CMSApplication::setRoot(root);
    configure(settings, *root);
    auto workspace = std::make_shared<EditorWorkspace>();
    workspace->initialize();
    root->setContext(workspace);
    // Pop-ups get the same root as the editor, before anything is shown.
    platform::ui::PopUpManager::instance().setApplicationRoot(root);

    stage->addChild(root);
    root->setActualSize(stage->stageWidth(), stage->stageHeight());
    // Laid out at once instead of at the next frame, so the editor is built into a root that
    // already has the stage's size.
    root->validateNow();
    auto editor = std::make_shared<MovieEditor>(options);
    editor->build(root);
    window.show();
    // Started only after the window is shown, and before the loop begins to deliver events.
    editor->start();
    const int code = loop.exec();
    // As the application does: nothing is torn down at exit, and a sanitized build checks for leaks here.
    std::fflush(stdout);
    // _Exit does not flush the C streams, so text still in their buffers would be lost without
    // these two calls.
    std::fflush(stderr);
#ifdef MOVIE_EDITOR_LEAK_CHECK
    // _Exit also skips the exit handlers from which the leak check normally runs, so it is called
    // by hand. The function's locals are still alive here, so what they hold is reachable and not
    // reported. By default the check ends the process with its own exit code when it finds a leak.
    __lsan_do_leak_check();
#endif
    // No destructors run, neither for the locals above nor for static objects, so the order in
    // which they depend on each other plays no part at exit. Anything that must be written or
    // closed at the end has to be done before this line.
    std::_Exit(code);
}

}  // namespace app::editor
