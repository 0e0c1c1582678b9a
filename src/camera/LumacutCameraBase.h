#pragma once

#include "camera/ILumacutCamera.h"
#include "camera/controllers/ILumacutCameraController.h"

#include "platform/ui/Application.h"

#include <map>
#include <memory>
#include <string>

namespace platform::ui {
class Image;
}
namespace projects::cinefoldMobile::views {
class TempViewStack;
}

namespace camera {

namespace views {
class HeaderView;
}

// The application root: builds the process-wide services and controllers in a fixed order, installs
// the application's own replaceable services, holds the workspace context, the application parameters
// and the factories, and lays out the background, the header and the six-slot screen stack. Made with
// create(), which runs the construction steps after the object exists so that the factory hooks of a
// subclass take effect.
class LumacutCameraBase : public platform::ui::Application, public ILumacutCamera {
    PLATFORM_CLASS_NAME("camera::LumacutCameraBase", platform::ui::Application)
public:
    PLATFORM_FORWARD_EVENT_DISPATCHER(platform::ui::Application)

    static inline const std::string INSTANCE_NAME = "lumacut_camera_app";
    static inline const std::string TRACKER_VERSION = "2.0";
    static inline const std::string TRACKER_REVISION = "21030";
    static inline const std::string COMPONENTS_CONTEXT_TYPE = "lumacut.camera";

    template <class T>
    static std::shared_ptr<T> create()
    {
        auto root = std::make_shared<T>();
        static_cast<LumacutCameraBase&>(*root).construct();
        return root;
    }

    LumacutCameraBase();
    ~LumacutCameraBase() override;

    // ICMSApplication
    applications::cms::ICMSContextPtr context() const override { return m_context; }
    // Stores the context, then announces "contextInitialized"; every write announces it again.
    void setContext(applications::cms::ICMSContextPtr value) override;
    std::shared_ptr<applications::cms::forms::ICMSFormFactory> cmsFormFactory() const override { return m_formFactory; }
    const std::map<std::string, std::string>& parameters() const override { return m_parameters; }
    std::shared_ptr<platform::display::DisplayObject> rootDisplay() const override;

    // ILumacutCamera
    void setParameter(const std::string& name, const std::string& value) override;
    projects::cinefoldMobile::factories::IViewFactoryPtr viewFactory() const override { return m_viewFactory; }
    applications::mobile::controllers::IMobileControllerPtr mobileController() const override { return m_mobileController; }

    const controllers::ILumacutCameraControllerPtr& controller() const { return m_controller; }
    const std::shared_ptr<views::HeaderView>& headerView() const { return m_header; }
    const std::shared_ptr<projects::cinefoldMobile::views::TempViewStack>& viewStack() const { return m_viewStack; }
    const std::shared_ptr<platform::ui::Image>& backgroundImage() const { return m_background; }

protected:
    // The construction steps after the toolkit's own set-up; create() runs them once.
    virtual void construct();

    virtual std::shared_ptr<applications::cms::forms::ICMSFormFactory> createFormFactory();
    virtual controllers::ILumacutCameraControllerPtr createController();
    virtual applications::mobile::controllers::IMobileControllerPtr createMobileController();
    virtual projects::cinefoldMobile::factories::IViewFactoryPtr createViewFactory();
    // The usage-event tracker with the instance name, version and revision, its time tracking started.
    virtual void configureTracker();

    void createChildren() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    void onStageReady(platform::core::Event& event);
    void onStackChange(platform::core::Event& event);

    std::map<std::string, std::string> m_parameters;
    applications::cms::ICMSContextPtr m_context;
    std::shared_ptr<applications::cms::forms::ICMSFormFactory> m_formFactory;
    controllers::ILumacutCameraControllerPtr m_controller;
    applications::mobile::controllers::IMobileControllerPtr m_mobileController;
    projects::cinefoldMobile::factories::IViewFactoryPtr m_viewFactory;
    std::shared_ptr<views::HeaderView> m_header;
    std::shared_ptr<projects::cinefoldMobile::views::TempViewStack> m_viewStack;
    std::shared_ptr<platform::ui::Image> m_background;
    bool m_stageReady = false;
};

}  // namespace camera
