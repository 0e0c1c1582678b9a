#pragma once

#include "applications/cinefold/transitions/types/AnimationLoadInfo.h"
#include "applications/cinefold/transitions/types/BasicTransition.h"

#include <memory>

namespace applications::cinefold::transitions::types {

// A transition drawn by a loaded animation: its "mask_mc" clip masks the incoming side and its "anim_mc" clip
// is drawn over both sides; progress picks the frame both clips show. Until the animation has loaded, both
// sides stay hidden.
class SWFTransition : public BasicTransition {
public:
    SWFTransition();
    ~SWFTransition() override;

    // Takes the mask and overlay clips out of the animation's root clip.
    void registerSWF(const AnimationLoadInfo& loadInfo);
    bool isLoaded() const { return m_loaded; }
    int frames() const { return m_frames; }

    void applyTransition(const DisplayObjectPtr& left, const DisplayObjectPtr& right, double progress) override;
    void removeTransition(const DisplayObjectPtr& left, const DisplayObjectPtr& right) override;

protected:
    void apply(double progress) override;

private:
    std::shared_ptr<platform::display::Sprite> wrap(const DisplayObjectPtr& clip) const;

    DisplayObjectPtr m_maskClip;
    DisplayObjectPtr m_animClip;
    int m_frames = 0;
    bool m_loaded = false;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace applications::cinefold::transitions::types
