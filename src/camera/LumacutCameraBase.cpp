/*
 * Builds the application's root and wires its process-wide services. construct registers the root
 * first, then the instance name, the loading indicator, the factories and controllers and the
 * replaceable managers, and listens for entering the stage. createChildren builds the background,
 * the header and the screen stack, and fills the stack's slots with placeholders from the view
 * factory that construct made. Entering the stage for the first time brings full screen and usage
 * tracking.
 */
#include "camera/LumacutCameraBase.h"

#include "android/LumacutComponents.h"
#include "applications/cinefold/managers/MovieProxyManager.h"
#include "applications/cms/CMSApplication.h"
#include "applications/cms/loading/LoadingFactory.h"
#include "applications/mobile/controllers/MobileController.h"
#include "projects/cinefoldMobile/utils/LumacutCameraConstants.h"
#include "camera/controllers/LumacutCameraController.h"
#include "camera/factories/RootFactories.h"
#include "camera/managers/CameraAssetManager.h"
#include "camera/managers/PopupManager.h"
#include "camera/views/HeaderView.h"
#include "foundation/application/ApplicationParameters.h"
#include "foundation/applications/cms/logging/EventTracker.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/kernel/instance/InstanceConfigurator.h"
#include "foundation/kernel/instance/InstanceConfiguratorRegistry.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "projects/cinefoldMobile/factories/FormFactory.h"
#include "projects/cinefoldMobile/utils/FullscreenManager.h"
#include "projects/cinefoldMobile/utils/LumacutCameraSettings.h"
#include "projects/cinefoldMobile/views/TempViewStack.h"

#include "platform/core/ObservableList.h"
#include "platform/display/Stage.h"
#include "platform/ui/Image.h"
#include "platform/ui/PopUpManager.h"

namespace camera {

using projects::cinefoldMobile::utils::LumacutCameraConstants;

using projects::cinefoldMobile::utils::LumacutCameraSettings;

LumacutCameraBase::LumacutCameraBase() = default;

LumacutCameraBase::~LumacutCameraBase()
{
    // The listeners were registered with a plain this, so they are withdrawn here. The stack is
    // null when the root goes before its children were built.
    removeEventListener(ENTERED_STAGE, this, &LumacutCameraBase::onStageReady);
    if (m_viewStack)
        m_viewStack->removeEventListener(platform::ui::ViewStack::CHANGE, this, &LumacutCameraBase::onStackChange);
}

// Must run on an object already owned by a shared_ptr, because it calls shared_from_this; create()
// sees to that, and the constructor could not do this work.
void LumacutCameraBase::construct()
{
    // Every part finds the root through the service hub from the first step on.
    applications::cms::CMSApplication::setRoot(
        std::dynamic_pointer_cast<ILumacutCamera>(std::static_pointer_cast<platform::ui::Application>(
            std::const_pointer_cast<platform::display::DisplayObject>(shared_from_this()))));

    auto configurator = std::make_shared<foundation::kernel::instance::InstanceConfigurator>();
    foundation::kernel::instance::InstanceConfiguratorRegistry::setInstance(configurator);
    platform::ui::PopUpManager::instance().setApplicationRoot(rootDisplay());
    configurator->setInstanceName(INSTANCE_NAME);
    foundation::utils::logging::CustomLogger::getInstance(this).debug("Instance configured: " + INSTANCE_NAME);
    // An indicator that is already set is kept. CMSController's build puts its own titled one in
    // place later on.
    if (!applications::cms::loading::LoadingFactory::instance()->loading())
        applications::cms::loading::LoadingFactory::instance()->setLoading(
            std::make_shared<applications::cms::loading::Loading>());

    // The hooks run after the root has been registered and the instance named, so what they build
    // can already look up both.
    m_formFactory = createFormFactory();
    m_controller = createController();
    m_mobileController = createMobileController();
    m_viewFactory = createViewFactory();

    kernel::assets::AssetManager::setInstance(std::make_shared<camera::managers::CameraAssetManager>());
    kernel::assets::ProxyManager::setInstance(std::make_shared<applications::cinefold::managers::MovieProxyManager>());
    factories::installThemesManager();

    addEventListener(ENTERED_STAGE, this, &LumacutCameraBase::onStageReady);
    android::LumacutComponents::instance().setContextType(COMPONENTS_CONTEXT_TYPE);
}

void LumacutCameraBase::setContext(applications::cms::ICMSContextPtr value)
{
    m_context = std::move(value);
    // Announced after the store, so a listener that reads context() gets the new value.
    dispatchEvent(LumacutCameraConstants::CONTEXT_INITIALIZED);
}

std::shared_ptr<platform::display::DisplayObject> LumacutCameraBase::rootDisplay() const
{
    // shared_from_this in a const method yields a pointer to const; the cast restores the type the
    // interface returns.
    return std::const_pointer_cast<platform::display::DisplayObject>(shared_from_this());
}

void LumacutCameraBase::setParameter(const std::string& name, const std::string& value)
{
    m_parameters[name] = value;
    foundation::application::ApplicationParameters::getInstance().set(name, value);
}

std::shared_ptr<applications::cms::forms::ICMSFormFactory> LumacutCameraBase::createFormFactory()
{
    // The popup manager is passed as a function that makes a new one at each call, not as a
    // finished object.
    return std::make_shared<projects::cinefoldMobile::factories::FormFactory>(
        factories::createLoginForm, [] { return std::make_shared<managers::PopupManager>(); });
}

controllers::ILumacutCameraControllerPtr LumacutCameraBase::createController()
{
    return controllers::LumacutCameraController::create(*this);
}

applications::mobile::controllers::IMobileControllerPtr LumacutCameraBase::createMobileController()
{
    return std::make_shared<applications::mobile::controllers::MobileController>();
}

projects::cinefoldMobile::factories::IViewFactoryPtr LumacutCameraBase::createViewFactory()
{
    return factories::createCameraViewFactory();
}

void LumacutCameraBase::createChildren()
{
    platform::ui::Application::createChildren();
    // The root fills the stage; popups placed at initialisation measure against that size.
    if (auto* onStage = stage())
        setActualSize(onStage->stageWidth(), onStage->stageHeight());
    m_viewStack = std::make_shared<projects::cinefoldMobile::views::TempViewStack>();
    // The context receives the stack here and not in setContext, so it has to be set before the
    // children are built to get it.
    if (m_context) {
        auto views = std::make_shared<platform::core::ObservableList>();
        views->addItem(platform::core::Variant::native(m_viewStack));
        m_context->setViews(views);
    }

    m_background = std::make_shared<platform::ui::Image>();
    auto picture = getStyle("backgroundImage");
    // Without a picture in the style the image stays empty, but it still takes its place beneath
    // the header and the stack, which are added after it.
    if (picture.classFactory())
        m_background->setSource(picture.classFactory());
    m_background->setScaleMode(platform::ui::Image::STRETCH);
    m_background->setPercentWidth(100);
    m_background->setPercentHeight(100);
    addElement(m_background);

    m_header = projects::cinefoldMobile::views::CustomNavigatorContent::create<views::HeaderView>();
    m_header->setPercentWidth(100);
    m_header->setHeight(LumacutCameraSettings::HEADER_HEIGHT);
    m_header->move(0, 0);
    addElement(m_header);

    // Sized by the root, so a screen's preferred size never widens the root beyond the stage.
    m_viewStack->setPercentWidth(100);
    m_viewStack->setPercentHeight(100);
    m_viewStack->move(0, LumacutCameraSettings::HEADER_HEIGHT);
    m_viewStack->addEventListener(platform::ui::ViewStack::CHANGE, this, &LumacutCameraBase::onStackChange);
    addElement(m_viewStack);
    // The hidden placeholders give each slot number an item from the start, before a real screen
    // exists for it.
    for (int slot : {LumacutCameraConstants::HOME, LumacutCameraConstants::UPLOAD, LumacutCameraConstants::ADD_MEDIA,
             LumacutCameraConstants::INVITE, LumacutCameraConstants::SHARE, LumacutCameraConstants::THEMES}) {
        auto placeholder = m_viewFactory->createDummyView();
        placeholder->setVisible(false);
        m_viewStack->addItemAt(placeholder, slot);
    }
}

// Places the header and the stack after the base pass, so these positions and sizes have the last
// word. With a header of 110, a root of 1000 by 800 puts the stack at y 110 with a height of 690;
// a root lower than the header gives it height 0 instead of a negative one.
void LumacutCameraBase::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    platform::ui::Application::updateDisplayList(unscaledWidth, unscaledHeight);
    const double top = LumacutCameraSettings::HEADER_HEIGHT;
    if (m_header) {
        m_header->move(0, 0);
        m_header->setActualSize(unscaledWidth, top);
    }
    if (m_viewStack) {
        m_viewStack->move(0, top);
        m_viewStack->setActualSize(unscaledWidth, std::max(0.0, unscaledHeight - top));
    }
}

void LumacutCameraBase::onStackChange(platform::core::Event&)
{
    if (m_viewStack && m_viewStack->selectedIndex() == LumacutCameraConstants::HOME)
        foundation::utils::logging::CustomLogger::getInstance(this).info("HOME shown");
}

void LumacutCameraBase::onStageReady(platform::core::Event&)
{
    // The root can enter the stage more than once; the flag keeps a later entry from making a
    // second tracker.
    if (m_stageReady)
        return;
    m_stageReady = true;
    projects::cinefoldMobile::utils::FullscreenManager::ensureFullScreen(
        std::static_pointer_cast<platform::ui::Application>(
            std::const_pointer_cast<platform::display::DisplayObject>(shared_from_this())));
    configureTracker();
}

// Needs the configurator set in construct for the instance name and the stage for time tracking,
// which is why onStageReady calls it and not construct.
void LumacutCameraBase::configureTracker()
{
    auto tracker = std::make_shared<foundation::applications::cms::logging::EventTracker>();
    tracker->setInstanceName(foundation::kernel::instance::InstanceConfiguratorRegistry::instance()->instanceName());
    tracker->setVersion(TRACKER_VERSION);
    tracker->setRevision(TRACKER_REVISION);
    foundation::applications::cms::logging::EventTrackerFactory::setInstance(tracker);
    tracker->startTimeTracking(60000, stage());
}

}  // namespace camera
