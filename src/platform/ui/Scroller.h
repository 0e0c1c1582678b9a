#pragma once

#include "platform/ui/Group.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/UIComponent.h"

#include <memory>
#include <string>

namespace platform::ui {

// Shows a part of its viewport group: the viewport clips to the area the scroll bars leave and scrolls
// by its horizontal and vertical scroll positions. A bar shows by its policy: always ("on"), never
// ("off") or while the content is larger than the viewport ("auto").
class Scroller : public UIComponent {
    PLATFORM_CLASS_NAME("platform.ui::Scroller", UIComponent)
public:
    Scroller();

    const std::shared_ptr<Group>& viewport() const { return m_viewport; }
    void setViewport(std::shared_ptr<Group> viewport);

    // ScrollPolicy values; another text throws platform::Error.
    const std::string& horizontalScrollPolicy() const { return m_horizontalPolicy; }
    const std::string& verticalScrollPolicy() const { return m_verticalPolicy; }
    void setHorizontalScrollPolicy(const std::string& policy);
    void setVerticalScrollPolicy(const std::string& policy);

    // The viewport's scroll positions (0 without a viewport).
    double horizontalScrollPosition() const;
    double verticalScrollPosition() const;
    void setHorizontalScrollPosition(double value);
    void setVerticalScrollPosition(double value);
    // How far the content can scroll: content size less viewport size, at least 0.
    double maxHorizontalScrollPosition() const;
    double maxVerticalScrollPosition() const;

    const std::shared_ptr<ScrollBar>& horizontalScrollBar() const { return m_horizontalBar; }
    const std::shared_ptr<ScrollBar>& verticalScrollBar() const { return m_verticalBar; }

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    void onViewportChange(core::Event& event);
    static void checkPolicy(const std::string& policy);

    std::shared_ptr<Group> m_viewport;
    std::shared_ptr<ScrollBar> m_horizontalBar;
    std::shared_ptr<ScrollBar> m_verticalBar;
    std::string m_horizontalPolicy;
    std::string m_verticalPolicy;
};

}  // namespace platform::ui
