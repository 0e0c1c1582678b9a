#pragma once

#include "gui/controls/IMediaControllerViewer.h"
#include "gui/controls/MediaPlayerContext.h"
#include "platform/ui/UIComponent.h"

#include <memory>

namespace test {

// A controls view with nothing in it, measured `barHeight` high.
class PlainControls : public platform::ui::UIComponent, public gui::controls::IMediaControllerViewer {
public:
    explicit PlainControls(double barHeight = 0) : m_barHeight(barHeight) {}
    void removeButtons() override {}
    const std::shared_ptr<gui::controls::IMediaPlayerContext>& context() const override { return m_context; }
    void setContext(std::shared_ptr<gui::controls::IMediaPlayerContext> context) override
    {
        m_context = std::move(context);
    }

protected:
    void measure() override { setMeasuredHeight(m_barHeight); }

private:
    double m_barHeight;
    std::shared_ptr<gui::controls::IMediaPlayerContext> m_context;
};

}  // namespace test
