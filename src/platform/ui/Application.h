#pragma once

#include "platform/ui/Group.h"

#include <memory>
#include <string>

namespace platform::ui {

// The top component of an application: it fills the stage and passes the runtime's application
// notices on as its own. Its lifecycle, in order: constructed; the application style sheet (if one is
// set) loaded; "preInit"; children created; "init"; the first validation, "created"; then "appReady".
// While it is on the stage, "appActivated", "appDeactivated" and "throttle" of the runtime's
// application are dispatched again on it. It is always shown in landscape.
class Application : public Group {
    PLATFORM_CLASS_NAME("platform.ui::Application", Group)
public:
    static inline const std::string APP_READY = "appReady";
    static inline const std::string LANDSCAPE = "landscape";
    static inline const std::string BACKGROUND_COLOR_STYLE = "backgroundColor";

    Application();
    ~Application() override;

    // A style sheet file that is loaded into the style manager just before "preInit", for the density
    // class the style manager holds then. Setting it after creation has no effect.
    const std::string& styleSheetFile() const { return m_styleSheetFile; }
    void setStyleSheetFile(const std::string& path) { m_styleSheetFile = path; }

    // The density class the application's pictures and sizes are chosen for.
    int applicationDPI() const;
    const std::string& aspectRatio() const { return LANDSCAPE; }

    // The stage's frame rate; a rate set before the application is on a stage is applied when it
    // gets there.
    double frameRate() const;
    void setFrameRate(double fps);

protected:
    void beforePreInit() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    void onRuntimeNotice(core::Event& event);
    void onCreated(core::Event& event);
    void onEnteredStage(core::Event& event);

    std::string m_styleSheetFile;
    double m_frameRate = NO_SIZE;
};

using ApplicationPtr = std::shared_ptr<Application>;

}  // namespace platform::ui
