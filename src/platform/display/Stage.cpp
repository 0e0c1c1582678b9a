#include "platform/display/Stage.h"

#include "platform/core/Error.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/FullScreenEvent.h"
#include "platform/display/RenderRecord.h"
#include "platform/display/Renderer.h"
#include "platform/display/StageInput.h"
#include "platform/runtime/Scheduler.h"

#include <algorithm>
#include <cstring>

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
            if (!child.mayHit(p.x, p.y))
                continue;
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

using Box = RenderRecord::Box;

bool within(const Box& inner, const Box& outer)
{
    return inner.isEmpty()
        || (outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1);
}

// Moves the frame's pixels as `moves` say, before the boxes `redrawn` are filled and drawn again. A move whose
// rows lie in one run of the frame's memory but for the pixels between them, where those pixels are drawn again
// and no later move reads them (a sideways scroll of all the frame's width but the strip it exposes), is one
// copy of that run; the others go row by row.
void moveShownPixels(BitmapData& frame, const std::vector<RenderRecord::Move>& moves, const std::vector<Box>& redrawn)
{
    auto& pixels = frame.pixels();
    const Box all{0, 0, pixels.width, pixels.height};
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const RenderRecord::Move& m = moves[i];
        const Box to{std::max(m.to.x0, all.x0), std::max(m.to.y0, all.y0), std::min(m.to.x1, all.x1),
            std::min(m.to.y1, all.y1)};
        const Box from{to.x0 - m.dx, to.y0 - m.dy, to.x1 - m.dx, to.y1 - m.dy};
        // Between the rows: the ends of all but the last, the starts of all but the first.
        const Box ends{to.x1, to.y0, all.x1, to.y1 - 1}, starts{all.x0, to.y0 + 1, to.x0, to.y1};
        const auto drawnAgain = [&](const Box& b) {
            return b.isEmpty() || std::any_of(redrawn.begin(), redrawn.end(), [&](const Box& r) { return within(b, r); });
        };
        const auto readLater = [&](const Box& b) {
            return std::any_of(moves.begin() + static_cast<std::ptrdiff_t>(i) + 1, moves.end(), [&](const auto& later) {
                const Box source{later.to.x0 - later.dx, later.to.y0 - later.dy, later.to.x1 - later.dx,
                    later.to.y1 - later.dy};
                return source.intersects(b);
            });
        };
        if (to.isEmpty() || to.y1 - to.y0 < 2 || !within(from, all) || !drawnAgain(ends) || !drawnAgain(starts)
            || readLater(ends) || readLater(starts)) {
            RenderRecord::applyMoves(frame, {m});
            continue;
        }
        const std::size_t run = (static_cast<std::size_t>(to.y1 - to.y0 - 1) * pixels.width + (to.x1 - to.x0))
            * sizeof(uint32_t);
        std::memmove(&pixels.at(to.x0, to.y0), &pixels.at(from.x0, from.y0), run);
    }
}

}  // namespace

Stage::Stage(int width, int height)
    : m_width(std::max(0, width)), m_height(std::max(0, height)), m_layers(std::make_unique<LayerCache>())
{
}

Stage::~Stage()
{
    if (auto focused = m_focus.lock())
        focused->removeEventListener(DisplayObject::LEFT_STAGE, m_focusLeftStage);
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
        m_frame = BitmapData::create(m_width, m_height, false, m_color);  // made in the stage's colour
        if (!m_frame)
            return nullptr;
    } else {
        m_frame->fillRect(m_frame->rect(), 0xFF000000 | m_color);
    }
    m_layers->beginFrame();
    m_record = std::make_unique<RenderRecord>(
        RenderRecord::of(*this, m_width, m_height, m_color, m_record.get(), m_layers.get()));
    m_layers->setRecord(m_record->serial());
    Renderer::draw(*this, *m_frame, std::nullopt, *m_layers);
    m_layers->endFrame();
    return m_frame;
}

std::vector<geom::Rectangle> Stage::renderChanges()
{
    if (m_width <= 0 || m_height <= 0)
        return {};
    const geom::Rectangle whole(0, 0, m_width, m_height);
    if (!m_frame || !m_record || m_frame->width() != m_width || m_frame->height() != m_height) {
        m_moved = 0;
        if (!render())
            return {};
        return {whole};
    }
    m_layers->beginFrame();
    auto now = std::make_unique<RenderRecord>(
        RenderRecord::of(*this, m_width, m_height, m_color, m_record.get(), m_layers.get()));
    // Scrolled areas move the pixels they show; what differs after that is drawn again.
    std::vector<RenderRecord::Move> moves;
    const auto boxes = now->changesFrom(*m_record, &moves);
    m_record = std::move(now);
    m_layers->setRecord(m_record->serial());
    moveShownPixels(*m_frame, moves, boxes);
    std::vector<geom::Rectangle> changed;
    m_moved = moves.size();
    for (const auto& move : moves)
        changed.emplace_back(move.to.x0, move.to.y0, move.to.x1 - move.to.x0, move.to.y1 - move.to.y0);
    for (const auto& box : boxes) {
        const geom::Rectangle area(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
        m_frame->fillRect(area, 0xFF000000 | m_color);
        Renderer::draw(*this, *m_frame, area, *m_layers);
        changed.push_back(area);
    }
    m_layers->endFrame();
    return changed;
}

void Stage::setPresenter(Presenter presenter)
{
    m_presenter = std::move(presenter);
    if (m_presenter && !m_renderStepInstalled) {
        std::weak_ptr<DisplayObject> self = weak_from_this();
        m_previousRenderStep = runtime::Scheduler::setRenderStep([self] {
            auto locked = std::static_pointer_cast<Stage>(self.lock());
            if (!locked || !locked->m_presenter)
                return;
            const auto changed = locked->renderChanges();
            if (changed.empty())
                return;
            ++locked->m_renderCounts.frames;
            for (std::size_t i = 0; i < changed.size(); ++i)
                (i < locked->m_moved ? locked->m_renderCounts.moved : locked->m_renderCounts.pixels) +=
                    static_cast<uint64_t>(changed[i].width * changed[i].height);
            locked->m_presenter(*locked->m_frame, changed);
        });
        m_renderStepInstalled = true;
    } else if (!m_presenter && m_renderStepInstalled) {
        runtime::Scheduler::setRenderStep(std::move(m_previousRenderStep));
        m_previousRenderStep = nullptr;
        m_renderStepInstalled = false;
    }
}

}  // namespace platform::display

namespace platform::display {

StageInput& Stage::input()
{
    if (!m_input)
        m_input = std::make_unique<StageInput>(*this);
    return *m_input;
}

std::shared_ptr<InteractiveObject> Stage::focus() const
{
    auto focused = m_focus.lock();
    return focused && focused->stage() == this ? focused : nullptr;
}

void Stage::setFocus(const std::shared_ptr<InteractiveObject>& object)
{
    std::shared_ptr<InteractiveObject> next = object.get() == this ? nullptr : object;
    if (next && next->stage() != this)
        throw Error("Stage focus: the object is not on this stage");
    auto previous = focus();
    if (previous == next)
        return;
    // What shows the focus (a caret, a selection) draws otherwise.
    if (auto old = m_focus.lock()) {
        old->removeEventListener(DisplayObject::LEFT_STAGE, m_focusLeftStage);
        old->invalidateDrawing();
    }
    m_focus = next;
    if (next) {
        next->invalidateDrawing();
        std::weak_ptr<DisplayObject> self = weak_from_this();
        const InteractiveObject* focused = next.get();
        m_focusLeftStage = next->addEventListener(DisplayObject::LEFT_STAGE, [self, focused](core::Event& event) {
            auto stage = std::static_pointer_cast<Stage>(self.lock());
            if (stage && event.target() == focused && stage->m_focus.lock().get() == focused)
                stage->setFocus(nullptr);
        });
    }
    if (previous)
        previous->dispatchEvent(std::make_shared<FocusEvent>(FocusEvent::FOCUS_OUT, next));
    if (next && m_focus.lock() == next)
        next->dispatchEvent(std::make_shared<FocusEvent>(FocusEvent::FOCUS_IN, previous));
}

std::vector<std::shared_ptr<InteractiveObject>> Stage::tabOrder() const
{
    std::vector<std::shared_ptr<InteractiveObject>> order;
    std::vector<const DisplayObject*> pending{this};
    // Depth first, in display order.
    while (!pending.empty()) {
        const DisplayObject* o = pending.back();
        pending.pop_back();
        if (o != this) {
            if (!o->visible())
                continue;
            auto* io = dynamic_cast<const InteractiveObject*>(o);
            if (io && io->tabEnabled())
                order.push_back(std::static_pointer_cast<InteractiveObject>(
                    const_cast<InteractiveObject*>(io)->shared_from_this()));
        }
        auto* container = dynamic_cast<const DisplayObjectContainer*>(o);
        if (!container || !container->tabChildren())
            continue;
        const auto& children = *container->childList();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            pending.push_back(it->get());
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        const bool ai = a->tabIndex() >= 0, bi = b->tabIndex() >= 0;
        if (ai != bi)
            return ai;
        return ai && a->tabIndex() < b->tabIndex();
    });
    return order;
}

void Stage::moveFocus(bool backwards)
{
    const auto order = tabOrder();
    if (order.empty())
        return;
    const auto n = static_cast<long>(order.size());
    const auto current = std::find(order.begin(), order.end(), focus());
    long next;
    if (current == order.end())
        next = backwards ? n - 1 : 0;
    else
        next = ((current - order.begin()) + (backwards ? n - 1 : 1)) % n;
    setFocus(order[static_cast<std::size_t>(next)]);
}

void Stage::setSystemCursorVisible(bool visible)
{
    if (visible == m_systemCursorVisible)
        return;
    m_systemCursorVisible = visible;
    if (m_systemCursorHost)
        m_systemCursorHost(visible);
}

bool Stage::isFullScreenState(const std::string& state)
{
    return state == FULL_SCREEN || state == FULL_SCREEN_INTERACTIVE;
}

void Stage::setDisplayState(const std::string& state)
{
    if (state != NORMAL && !isFullScreenState(state))
        throw Error("Error #2008: Parameter displayState must be one of the accepted values.", INVALID_ARGUMENT_ERROR_ID);
    if (state == m_displayState)
        return;
    if (isFullScreenState(state) && !m_fullScreenAllowed)
        throw Error("Error #2152: Full screen mode is not allowed.", FULL_SCREEN_REFUSED_ERROR_ID);
    if (m_displayStateHost)
        m_displayStateHost(state);
    applyDisplayState(state);
}

void Stage::displayStateChanged(const std::string& state)
{
    if (state != NORMAL && !isFullScreenState(state))
        throw Error("Error #2008: Parameter displayState must be one of the accepted values.", INVALID_ARGUMENT_ERROR_ID);
    applyDisplayState(state);
}

void Stage::applyDisplayState(const std::string& state)
{
    if (state == m_displayState)
        return;
    m_displayState = state;
    dispatchEvent(std::make_shared<FullScreenEvent>(FullScreenEvent::FULL_SCREEN, isFullScreenState(state)));
}

}  // namespace platform::display
