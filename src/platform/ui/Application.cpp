#include "platform/ui/Application.h"

#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/ThrottleEvent.h"
#include "platform/ui/StyleManager.h"

#include <cmath>
#include <limits>

namespace platform::ui {

namespace {

const std::string* const RELAYED[] = {
    &runtime::Application::APP_ACTIVATED,
    &runtime::Application::APP_DEACTIVATED,
    &runtime::ThrottleEvent::THROTTLE,
};

}  // namespace

Application::Application()
{
    setPercentWidth(100);
    setPercentHeight(100);
    // After every other listener of "created".
    addEventListener(CREATED, this, &Application::onCreated, false, std::numeric_limits<int>::min());
    addEventListener(ENTERED_STAGE, this, &Application::onEnteredStage);
    auto& app = runtime::Application::getInstance();
    for (const std::string* type : RELAYED)
        app.addEventListener(*type, this, &Application::onRuntimeNotice);
}

Application::~Application()
{
    auto& app = runtime::Application::getInstance();
    for (const std::string* type : RELAYED)
        app.removeEventListener(*type, this, &Application::onRuntimeNotice);
}

int Application::applicationDPI() const
{
    return StyleManager::instance().densityClass();
}

double Application::frameRate() const
{
    if (const display::Stage* onStage = stage())
        return onStage->frameRate();
    return m_frameRate;
}

void Application::setFrameRate(double fps)
{
    m_frameRate = fps;
    if (display::Stage* onStage = stage())
        onStage->setFrameRate(fps);
}

void Application::beforePreInit()
{
    if (!m_styleSheetFile.empty())
        StyleManager::instance().loadStyleSheetFile(m_styleSheetFile);
}

void Application::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    auto& g = graphics();
    g.clear();
    const StyleValue background = getStyle(BACKGROUND_COLOR_STYLE);
    if (background.isSet()) {
        g.beginFill(background.toColor(0xFFFFFF));
        g.drawRect(0, 0, unscaledWidth, unscaledHeight);
        g.endFill();
    }
    Group::updateDisplayList(unscaledWidth, unscaledHeight);
}

void Application::onRuntimeNotice(core::Event& event)
{
    if (!stage())
        return;
    dispatchEvent(event.clone());
}

void Application::onCreated(core::Event& event)
{
    if (event.target() != this)
        return;
    removeEventListener(CREATED, this, &Application::onCreated, false);
    dispatchEvent(APP_READY);
}

void Application::onEnteredStage(core::Event& event)
{
    if (event.target() != this || std::isnan(m_frameRate))
        return;
    if (display::Stage* onStage = stage())
        onStage->setFrameRate(m_frameRate);
}

}  // namespace platform::ui
