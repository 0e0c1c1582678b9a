#include "gui/controls/layout/LayoutEngine.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "platform/display/Shape.h"
#include "platform/runtime/FrameSource.h"
#include "platform/ui/UIComponent.h"

#include <cmath>

namespace gui::controls::layout {

using foundation::utils::logging::CustomLogger;
using platform::ui::UIComponent;

namespace {

std::shared_ptr<LayoutEngine>& instanceSlot()
{
    static std::shared_ptr<LayoutEngine> instance;
    return instance;
}

bool near(double a, double b, double tolerance)
{
    return std::abs(a - b) < tolerance;
}

}  // namespace

LayoutEngine::LayoutEngine() : m_frameReceiver(std::make_shared<platform::display::Shape>()) {}

LayoutEngine::~LayoutEngine()
{
    if (m_ticking)
        m_frameReceiver->removeEventListener(platform::runtime::FrameSource::FRAME, this, &LayoutEngine::onFrame);
}

LayoutEngine& LayoutEngine::getInstance()
{
    return *sharedInstance();
}

std::shared_ptr<LayoutEngine> LayoutEngine::sharedInstance()
{
    auto& instance = instanceSlot();
    if (!instance)
        instance = std::make_shared<LayoutEngine>();
    return instance;
}

void LayoutEngine::resetInstance()
{
    instanceSlot().reset();
}

bool LayoutEngine::animating() const
{
    return m_ticking;
}

void LayoutEngine::addChild(const LayoutTargetPtr& target, std::optional<double> speed, bool force)
{
    if (!target || target->item.expired())
        return;
    if (!isLinked(target.get())) {
        if (!m_ticking || force)
            link(target);
        else
            m_temp.push_back(target);
    } else {
        activate(*target);
    }
    if (speed && !std::isnan(*speed))
        target->animationSpeed = *speed;
}

void LayoutEngine::addCallbackHandler(const std::string& kind, Handler handler)
{
    if (handler)
        m_callbackHandlers[kind].push_back(std::move(handler));
}

void LayoutEngine::addCallbackHandler(const std::string& kind, std::function<void()> handler)
{
    if (handler)
        addCallbackHandler(kind, Handler([handler = std::move(handler)](UIComponent*) { handler(); }));
}

void LayoutEngine::start(bool animate)
{
    if (!animate) {
        renderFrameWithoutAnimation();
        return;
    }
    if (m_ticking)
        return;
    CustomLogger::getInstance(this).debug("Starting layout animation. Using animation: true");
    m_ticking = true;
    m_frameReceiver->addEventListener(platform::runtime::FrameSource::FRAME, this, &LayoutEngine::onFrame);
}

void LayoutEngine::onFrame(platform::core::Event&)
{
    renderFrame();
}

void LayoutEngine::link(const LayoutTargetPtr& target)
{
    auto item = target->item.lock();
    if (!item)
        return;
    target->prevNode = nullptr;
    target->nextNode = _firstChild;
    if (_firstChild)
        _firstChild->prevNode = target.get();
    _firstChild = target.get();
    m_masterList[target.get()] = Linked{target, item->cacheAsBitmap()};
    activate(*target);
}

void LayoutEngine::linkPending()
{
    auto pending = std::move(m_temp);
    m_temp.clear();
    for (auto it = pending.rbegin(); it != pending.rend(); ++it)
        addChild(*it, std::nullopt, true);
}

void LayoutEngine::unlink(LayoutTarget* target)
{
    auto found = m_masterList.find(target);
    if (found == m_masterList.end())
        return;
    LayoutTargetPtr keep = found->second.target;
    if (target->prevNode)
        target->prevNode->nextNode = target->nextNode;
    else if (_firstChild == target)
        _firstChild = target->nextNode;
    if (target->nextNode)
        target->nextNode->prevNode = target->prevNode;
    target->prevNode = target->nextNode = nullptr;
    target->active = false;
    m_gc.erase(target);
    m_isRevealing.erase(target);
    m_masterList.erase(found);
}

void LayoutEngine::activate(LayoutTarget& target)
{
    target.active = true;
    m_gc.erase(&target);
    if (target.cacheAsBitmap && target.state == LayoutTarget::TARGET_STATE_POSITIONED)
        if (auto item = target.item.lock())
            item->setCacheAsBitmap(true);
}

void LayoutEngine::finish(LayoutTarget& target)
{
    target.active = false;
    m_gc.insert(&target);
}

void LayoutEngine::restoreCaching(LayoutTarget& target, UIComponent& item)
{
    auto found = m_masterList.find(&target);
    if (found != m_masterList.end())
        item.setCacheAsBitmap(found->second.itemCacheAsBitmap);
}

void LayoutEngine::renderFrame()
{
    linkPending();
    // The walk runs over a copy of the list, so that handlers cannot pull a target from under it.
    std::vector<LayoutTargetPtr> walk;
    for (LayoutTarget* t = _firstChild; t; t = t->nextNode)
        walk.push_back(m_masterList.at(t).target);

    bool moving = false;
    for (const auto& target : walk) {
        LayoutTarget& t = *target;
        if (!t.active || !isLinked(&t))
            continue;
        if (t.isDirty)
            t.updateBuffer();
        auto item = t.item.lock();
        if (!item) {
            finish(t);
            continue;
        }
        auto m = item->matrix();
        double tx = m.tx, ty = m.ty, a = m.a, d = m.d;
        const double w0 = item->width();
        const double h0 = item->height();
        const double speed = t.animationSpeed;

        bool skipped = false;
        if (t.state == LayoutTarget::TARGET_STATE_ADDED) {
            if (SKIP_TWEENING_STATE_ADDED) {
                skipped = true;
            } else {
                m_isRevealing.insert(&t);
                moving = true;
            }
            t.state = LayoutTarget::TARGET_STATE_POSITIONED;
        }
        const bool revealing = m_isRevealing.count(&t) != 0;

        bool snapped = false;
        if (t.onlyPosTween && !revealing) {
            if (skipped || (near(tx, t.x, TRANSLATE_TOLERANCE) && near(ty, t.y, TRANSLATE_TOLERANCE))) {
                tx = t.x;
                ty = t.y;
                finish(t);
                restoreCaching(t, *item);
                if (skipped) {
                    a = t.scaleX;
                    d = t.scaleY;
                }
            } else {
                moving = true;
                tx += speed * (t.x - t.startX);
                ty += speed * (t.y - t.startY);
            }
        } else {
            const bool done = skipped
                || (near(tx, t.x, TRANSLATE_TOLERANCE) && near(ty, t.y, TRANSLATE_TOLERANCE)
                    && near(a, t.scaleX, SCALE_TOLERANCE) && near(d, t.scaleY, SCALE_TOLERANCE)
                    && (revealing
                        || (near(w0, t.unscaledWidth, SIZE_TOLERANCE) && near(h0, t.unscaledHeight, SIZE_TOLERANCE))));
            if (done) {
                tx = t.x;
                ty = t.y;
                a = t.scaleX;
                d = t.scaleY;
                finish(t);
                snapped = true;
                m_isRevealing.erase(&t);
            } else {
                moving = true;
                tx += speed * (t.x - t.startX);
                ty += speed * (t.y - t.startY);
                a += speed * (t.scaleX - t.startScaleX);
                d += speed * (t.scaleY - t.startScaleY);
            }
        }

        m.tx = tx;
        m.ty = ty;
        m.a = a;
        m.d = d;
        item->setMatrix(m);

        if (snapped)
            item->setActualSize(t.unscaledWidth, t.unscaledHeight);
        else if (w0 != t.unscaledWidth || h0 != t.unscaledHeight)
            item->setActualSize(w0 + speed * (t.unscaledWidth - t.startUnscaledWidth),
                h0 + speed * (t.unscaledHeight - t.startUnscaledHeight));

        m_parameter = item;
        callback(EVENT_CONTINUOUS_CALLBACK);
        m_parameter.reset();
    }
    callback(EVENT_ONUPDATE);
    if (!moving)
        stopTimer();
}

void LayoutEngine::renderFrameWithoutAnimation()
{
    CustomLogger::getInstance(this).debug("Starting layout animation. Using animation: false");
    linkPending();
    std::vector<LayoutTargetPtr> walk;
    for (LayoutTarget* t = _firstChild; t; t = t->nextNode)
        walk.push_back(m_masterList.at(t).target);

    for (const auto& target : walk) {
        LayoutTarget& t = *target;
        if (!t.active || !isLinked(&t))
            continue;
        if (t.isDirty)
            t.updateBuffer();
        auto item = t.item.lock();
        if (!item) {
            finish(t);
            continue;
        }
        const bool wasNew = t.state == LayoutTarget::TARGET_STATE_ADDED;
        if (wasNew)
            t.state = LayoutTarget::TARGET_STATE_POSITIONED;
        // An item still growing in takes its full scale too, not only its place.
        const bool revealing = m_isRevealing.erase(&t) != 0;
        auto m = item->matrix();
        m.tx = t.x;
        m.ty = t.y;
        if (t.onlyPosTween && !wasNew && !revealing) {
            item->setMatrix(m);
            finish(t);
            restoreCaching(t, *item);
        } else {
            m.a = t.scaleX;
            m.d = t.scaleY;
            item->setMatrix(m);
            finish(t);
        }
        item->setActualSize(t.unscaledWidth, t.unscaledHeight);
        m_parameter = item;
        callback(EVENT_CONTINUOUS_CALLBACK);
        m_parameter.reset();
    }
    callback(EVENT_ONUPDATE);
    stopTimer();
}

void LayoutEngine::stopTimer()
{
    CustomLogger::getInstance(this).debug("Stoping layout animation");
    if (m_ticking) {
        m_frameReceiver->removeEventListener(platform::runtime::FrameSource::FRAME, this, &LayoutEngine::onFrame);
        m_ticking = false;
    }
    const std::vector<LayoutTarget*> done(m_gc.begin(), m_gc.end());
    for (LayoutTarget* target : done)
        unlink(target);
    callback(EVENT_ONCOMPLETE);
    m_parameter.reset();
    m_callbackHandlers.erase(EVENT_CONTINUOUS_CALLBACK);
}

void LayoutEngine::callback(const std::string& kind)
{
    auto found = m_callbackHandlers.find(kind);
    if (found == m_callbackHandlers.end())
        return;
    if (kind == EVENT_CONTINUOUS_CALLBACK) {
        const auto handlers = found->second;
        for (auto it = handlers.rbegin(); it != handlers.rend(); ++it)
            (*it)(m_parameter.get());
        return;
    }
    // One-shot kinds: the list is taken before the calls, so a handler added now waits for the next time.
    const auto handlers = std::move(found->second);
    m_callbackHandlers.erase(found);
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it)
        (*it)(nullptr);
}

}  // namespace gui::controls::layout
