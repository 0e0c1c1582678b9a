/*
 * Steps the clips of a loaded animation along with a transition's progress. registerSWF has to
 * come first, as it fetches the clips and raises m_loaded. From then on applyTransition lets the
 * base class lay out the sides, and the base class calls back into apply, which wraps the clips on
 * the first step and picks their frame on each step. removeTransition drops the wrappers but keeps
 * the clips, so a later run can wrap them again.
 */
#include "applications/cinefold/transitions/types/SWFTransition.h"

#include "kernel/content/IFrameAnimation.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/ui/UIComponent.h"

#include <algorithm>
#include <cmath>

namespace applications::cinefold::transitions::types {

namespace {

kernel::content::IFrameAnimation* animationOf(const BasicTransition::DisplayObjectPtr& clip)
{
    // Gives null for a missing clip as well as for one without frames, which framesOf turns into
    // 0.
    return dynamic_cast<kernel::content::IFrameAnimation*>(clip.get());
}

int framesOf(const BasicTransition::DisplayObjectPtr& clip)
{
    auto* animation = animationOf(clip);
    return animation ? animation->totalFrames() : 0;
}

// The root's child of that name, taken out of the root.
BasicTransition::DisplayObjectPtr detachChild(platform::display::DisplayObjectContainer& root, const char* name)
{
    auto child = root.getChildByName(name);
    if (child)
        root.removeChild(child);
    return child;
}

}  // namespace

SWFTransition::SWFTransition() = default;
SWFTransition::~SWFTransition() = default;

void SWFTransition::registerSWF(const AnimationLoadInfo& loadInfo)
{
    m_loaded = true;
    m_width = loadInfo.width;
    m_height = loadInfo.height;
    if (loadInfo.content) {
        m_maskClip = detachChild(*loadInfo.content, "mask_mc");
        m_animClip = detachChild(*loadInfo.content, "anim_mc");
    }
    // The longer clip sets the pace: 20 mask frames and 30 overlay frames give 30.
    m_frames = std::max(framesOf(m_maskClip), framesOf(m_animClip));
}

void SWFTransition::applyTransition(const DisplayObjectPtr& left, const DisplayObjectPtr& right, double progress)
{
    if (!m_loaded) {
        if (left)
            left->setVisible(false);
        if (right)
            right->setVisible(false);
        return;
    }
    BasicTransition::applyTransition(left, right, progress);
}

std::shared_ptr<platform::display::Sprite> SWFTransition::wrap(const DisplayObjectPtr& clip) const
{
    // The scale goes on a wrapper, leaving the clip's own transform alone. An asset declared 400
    // wide in an 800 wide container gets a scale of 2.
    auto wrapper = std::make_shared<platform::display::Sprite>();
    wrapper->addChild(clip);
    container()->addChild(wrapper);
    // An asset that declares no size is not scaled.
    wrapper->setScaleX(m_width > 0 ? container()->width() / m_width : 1);
    wrapper->setScaleY(m_height > 0 ? container()->height() / m_height : 1);
    return wrapper;
}

void SWFTransition::apply(double progress)
{
    // True on the first step alone, because the base class raises the flag after this call
    // returns.
    if (!isApplied()) {
        if (m_maskClip) {
            auto wrapper = wrap(m_maskClip);
            rightWrapper()->setMask(wrapper);
            if (USE_BITMAP_CACHING) {
                wrapper->setCacheAsBitmap(true);
                rightWrapper()->setCacheAsBitmap(true);
            }
        }
        if (m_animClip)
            wrap(m_animClip);
    }
    // With 30 frames, progress 0.5 gives step 14 and progress 1 gives 29; progress 0 would give -1
    // and is held at 0.
    int step = std::max(0, static_cast<int>(std::floor(m_frames * progress)) - 1);
    for (const auto& clip : {m_maskClip, m_animClip}) {
        auto* animation = animationOf(clip);
        int count = animation ? animation->totalFrames() : 0;
        if (count <= 0)
            continue;
        // A shorter clip starts over: at 20 frames, step 29 shows frame 9. A remainder of 0 is
        // shown as frame 1.
        int frame = step % count;
        animation->gotoAndStop(frame == 0 ? 1 : frame);
    }
}

void SWFTransition::removeTransition(const DisplayObjectPtr& left, const DisplayObjectPtr& right)
{
    BasicTransition::removeTransition(left, right);
    // Runs backwards so that a removal does not shift the indices still to be visited.
    for (int i = container()->numChildren() - 1; i >= 0; --i) {
        auto child = container()->getChildAt(i);
        if (child != leftWrapper() && child != rightWrapper())
            container()->removeChildAt(i);
    }
}

}  // namespace applications::cinefold::transitions::types
