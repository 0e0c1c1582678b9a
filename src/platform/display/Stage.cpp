#include "platform/display/Stage.h"

#include "platform/display/Renderer.h"
#include "platform/runtime/Scheduler.h"

#include <algorithm>

namespace platform::display {

namespace {

struct Probe {
    bool hit = false;
    const DisplayObject* target = nullptr;  // an interactive object, or null when the hit passes through
};

bool isInteractive(const DisplayObject& o)
{
    return dynamic_cast<const InteractiveObject*>(&o) != nullptr;
}

Probe probe(const DisplayObject& o, double x, double y)
{
    if (o.mask()) {
        const geom::Matrix toObject = o.maskToObjectMatrix();
        const geom::Point p = toObject.inverted().transformPoint({x, y});
        if (!toObject.isInvertible() || !o.mask()->hitTestLocal(p.x, p.y))
            return {};
    }
    const auto* interactive = dynamic_cast<const InteractiveObject*>(&o);
    const DisplayObject* self = interactive && interactive->mouseEnabled() ? &o : nullptr;
    const auto* container = dynamic_cast<const DisplayObjectContainer*>(&o);
    bool passedThrough = false;
    if (container) {
        const auto& children = *container->childList();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            const DisplayObject& child = **it;
            if (!child.visible() || child.maskedObject() || !child.matrix().isInvertible())
                continue;
            const geom::Point p = child.matrix().inverted().transformPoint({x, y});
            const Probe h = probe(child, p.x, p.y);
            if (!h.hit)
                continue;
            if (!container->mouseChildren())
                return {true, self};
            if (h.target)
                return h;
            if (!isInteractive(child) && self)
                return {true, self};
            passedThrough = true;
        }
    }
    if (o.hitTestContent(x, y))
        return {true, self};
    return {passedThrough, nullptr};
}

}  // namespace

Stage::Stage(int width, int height) : m_width(std::max(0, width)), m_height(std::max(0, height)) {}

Stage::~Stage()
{
    if (m_renderStepInstalled)
        runtime::Scheduler::setRenderStep(std::move(m_previousRenderStep));
}

void Stage::setSize(int width, int height)
{
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    dispatchEvent(core::Event::make(RESIZE));
}

double Stage::frameRate() const
{
    return runtime::Scheduler::frameRate();
}

void Stage::setFrameRate(double fps)
{
    runtime::Scheduler::setFrameRate(fps);
}

std::shared_ptr<InteractiveObject> Stage::objectUnderPoint(double x, double y)
{
    const Probe p = probe(*this, x, y);
    const DisplayObject* target = p.target ? p.target : this;
    return std::dynamic_pointer_cast<InteractiveObject>(const_cast<DisplayObject*>(target)->shared_from_this());
}

std::shared_ptr<BitmapData> Stage::render()
{
    if (m_width <= 0 || m_height <= 0)
        return nullptr;
    if (!m_frame || m_frame->width() != m_width || m_frame->height() != m_height) {
        m_frame = BitmapData::create(m_width, m_height, false, m_color);
        if (!m_frame)
            return nullptr;
    }
    m_frame->fillRect(m_frame->rect(), 0xFF000000 | m_color);
    Renderer::draw(*this, *m_frame, geom::Matrix(), geom::ColorTransform(), "normal", std::nullopt, false);
    m_frame->restoreOpacity();
    return m_frame;
}

void Stage::setPresenter(std::function<void(const BitmapData&)> presenter)
{
    m_presenter = std::move(presenter);
    if (m_presenter && !m_renderStepInstalled) {
        std::weak_ptr<DisplayObject> self = weak_from_this();
        m_previousRenderStep = runtime::Scheduler::setRenderStep([self] {
            auto locked = std::static_pointer_cast<Stage>(self.lock());
            if (!locked || !locked->m_presenter)
                return;
            if (auto frame = locked->render())
                locked->m_presenter(*frame);
        });
        m_renderStepInstalled = true;
    } else if (!m_presenter && m_renderStepInstalled) {
        runtime::Scheduler::setRenderStep(std::move(m_previousRenderStep));
        m_previousRenderStep = nullptr;
        m_renderStepInstalled = false;
    }
}

}  // namespace platform::display
