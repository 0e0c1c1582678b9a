#include "kernel/transitions/TransitionMediaClip.h"

#include "kernel/events/MediaClipEvent.h"
#include "services/rpc/enums/ContentTypeConstants.h"

#include <algorithm>

namespace kernel::transitions {

using content::MediaClip;
using events::MediaClipEvent;

TransitionMediaClip::TransitionMediaClip(std::string logicalName, std::string uid)
    : MediaClip(std::move(logicalName), std::move(uid))
{
    setContentType(services::rpc::enums::ContentTypeConstants::IMAGE_TRANSITION);
    MediaClip::setDuration(DEFAULT_MAX_DURATION);
    m_outPoint = DEFAULT_DURATION;
    noteTimingChange();
}

TransitionMediaClip::~TransitionMediaClip()
{
    if (auto left = leftClip())
        left->removeEventListener(MediaClipEvent::OUT_POINT_CHANGED, this, &TransitionMediaClip::onLeftOutPoint);
    if (auto right = rightClip())
        right->removeEventListener(MediaClipEvent::IN_POINT_CHANGED, this, &TransitionMediaClip::onRightInPoint);
}

void TransitionMediaClip::setInPoint(uint32_t value)
{
    MediaClip::setInPoint(value);
    updateClips();
}

void TransitionMediaClip::setOutPoint(uint32_t value)
{
    MediaClip::setOutPoint(value);
    updateClips();
}

void TransitionMediaClip::updateClips()
{
    const uint32_t length = totalDuration();
    m_updatePoints = false;
    if (auto left = leftClip())
        left->setOutPoint(m_leftClipOutPoint > length ? m_leftClipOutPoint - length : 0);
    if (auto right = rightClip())
        right->setInPoint(m_rightClipInPoint + length);
    m_updatePoints = true;
}

void TransitionMediaClip::resetClips()
{
    m_updatePoints = false;
    if (auto left = leftClip())
        left->setOutPoint(m_leftClipOutPoint);
    if (auto right = rightClip())
        right->setInPoint(m_rightClipInPoint);
    m_updatePoints = true;
}

void TransitionMediaClip::shrinkFor(const MediaClip& neighbour)
{
    // The neighbour keeps MINIMUM_DURATION ms; one shorter than that leaves the transition at 0 ms.
    const int64_t length = static_cast<int64_t>(neighbour.totalDuration()) - MINIMUM_DURATION;
    m_outPoint = m_inPoint + static_cast<uint32_t>(std::max<int64_t>(length, 0));
    noteTimingChange();
}

void TransitionMediaClip::setLeftClip(const std::shared_ptr<MediaClip>& clip)
{
    auto previous = leftClip();
    if (previous == clip)
        return;
    if (previous) {
        previous->removeEventListener(MediaClipEvent::OUT_POINT_CHANGED, this, &TransitionMediaClip::onLeftOutPoint);
        previous->setOutPoint(m_leftClipOutPoint);
        m_leftClipOutPoint = 0;
    }
    MediaClip::setLeftClip(clip);
    if (clip) {
        m_leftClipOutPoint = clip->outPoint();
        clip->addEventListener(MediaClipEvent::OUT_POINT_CHANGED, this, &TransitionMediaClip::onLeftOutPoint);
        if (m_updatePoints) {
            if (static_cast<int64_t>(clip->totalDuration()) - totalDuration() <= 0) {
                shrinkFor(*clip);
                if (auto right = rightClip()) {
                    m_updatePoints = false;
                    right->setInPoint(m_rightClipInPoint + totalDuration());
                    m_updatePoints = true;
                }
            }
            m_updatePoints = false;
            const uint32_t length = totalDuration();
            clip->setOutPoint(m_leftClipOutPoint > length ? m_leftClipOutPoint - length : 0);
            m_updatePoints = true;
        } else {
            m_leftClipOutPoint = clip->outPoint() + totalDuration();
        }
    }
    dispatchClipEvent(MediaClipEvent::NEIGHBOUR_CHANGED);
}

void TransitionMediaClip::setRightClip(const std::shared_ptr<MediaClip>& clip)
{
    auto previous = rightClip();
    if (previous == clip)
        return;
    if (previous) {
        previous->removeEventListener(MediaClipEvent::IN_POINT_CHANGED, this, &TransitionMediaClip::onRightInPoint);
        previous->setInPoint(m_rightClipInPoint);
        m_rightClipInPoint = 0;
    }
    MediaClip::setRightClip(clip);
    if (clip) {
        m_rightClipInPoint = clip->inPoint();
        clip->addEventListener(MediaClipEvent::IN_POINT_CHANGED, this, &TransitionMediaClip::onRightInPoint);
        if (m_updatePoints) {
            if (static_cast<int64_t>(clip->totalDuration()) - totalDuration() <= 0) {
                shrinkFor(*clip);
                if (auto left = leftClip()) {
                    m_updatePoints = false;
                    const uint32_t length = totalDuration();
                    left->setOutPoint(m_leftClipOutPoint > length ? m_leftClipOutPoint - length : 0);
                    m_updatePoints = true;
                }
            }
            m_updatePoints = false;
            clip->setInPoint(m_rightClipInPoint + totalDuration());
            m_updatePoints = true;
        } else {
            const uint32_t length = totalDuration();
            m_rightClipInPoint = clip->inPoint() > length ? clip->inPoint() - length : 0;
        }
    }
    dispatchClipEvent(MediaClipEvent::NEIGHBOUR_CHANGED);
}

void TransitionMediaClip::onLeftOutPoint(platform::core::Event&)
{
    if (!m_updatePoints)
        return;
    if (auto left = leftClip())
        m_leftClipOutPoint = left->outPoint() + totalDuration();
}

void TransitionMediaClip::onRightInPoint(platform::core::Event&)
{
    if (!m_updatePoints)
        return;
    if (auto right = rightClip()) {
        const uint32_t length = totalDuration();
        m_rightClipInPoint = right->inPoint() > length ? right->inPoint() - length : 0;
    }
}

void TransitionMediaClip::setUpdatePointsOnResize(bool value)
{
    MediaClip::setUpdatePointsOnResize(value);
    if (auto left = leftClip())
        left->setUpdatePointsOnResize(value);
    if (auto right = rightClip())
        right->setUpdatePointsOnResize(value);
}

int32_t TransitionMediaClip::availableTrimTime() const
{
    const int64_t length = totalDuration();
    int64_t available = static_cast<int64_t>(duration()) - length;
    if (auto left = leftClip())
        available = std::min<int64_t>(available, static_cast<int64_t>(left->totalDuration()) - MINIMUM_DURATION);
    if (auto right = rightClip())
        available = std::min<int64_t>(available, static_cast<int64_t>(right->totalDuration()) - MINIMUM_DURATION);
    return static_cast<int32_t>(available);
}

bool TransitionMediaClip::hasCloneTargets() const
{
    auto left = leftClip();
    auto right = rightClip();
    return left && right && left->logicalName() == right->logicalName();
}

std::shared_ptr<MediaClip> TransitionMediaClip::createClone() const
{
    return std::make_shared<TransitionMediaClip>(logicalName());
}

std::shared_ptr<MediaClip> TransitionMediaClip::clone() const
{
    auto copy = std::static_pointer_cast<TransitionMediaClip>(MediaClip::clone());
    copy->m_transition = m_transition;
    return copy;
}

}  // namespace kernel::transitions
