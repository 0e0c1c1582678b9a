#include "riaFramework/controllers/Controller.h"

namespace riaFramework::controllers {

Controller::Controller(std::shared_ptr<factories::FrameworkFactory> factory) : m_factory(std::move(factory)) {}

void Controller::setCanvas(std::shared_ptr<views::ArtCanvas> value)
{
    if (value == m_canvas)
        return;
    if (m_canvas)
        subscribeEvents(false);
    m_canvas = std::move(value);
    if (!m_canvas) {
        clearShapes();
        return;
    }
    subscribeEvents(true);
}

}  // namespace riaFramework::controllers
