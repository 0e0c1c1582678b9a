/*
 * Turns loaded transitions and draw requests into plain strings, so that a test can compare lists
 * of text instead of objects. Two of the interface's methods write to those lists; the rest do
 * nothing or answer false.
 */
#pragma once

#include "foundation/utils/BasicEvent.h"
#include "kernel/assets/AssetContent.h"
#include "kernel/transitions/ITransitionManager.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/core/EventDispatcher.h"

#include <string>
#include <vector>

namespace themestest {

// Stands in for the preview player's transition manager, which only a host with an editor factory has:
// records the pictures handed to it and the transitions it is asked to draw.
class RecordingTransitionManager : public platform::core::EventDispatcher,
                                   public virtual kernel::transitions::ITransitionManager {
public:
    PLATFORM_FORWARD_EVENT_DISPATCHER(platform::core::EventDispatcher)
    std::vector<std::string> handed;
    // One entry per call, in call order, such as "fade at 12".
    std::vector<std::string> applied;

    void onSwfTransitionLoaded(platform::core::Event& event) override
    {
        auto* loaded = dynamic_cast<foundation::utils::BasicEvent*>(&event);
        // The suffix " holder" is added only when the event is a BasicEvent whose detail yields a
        // display object. For another event class the cast gives null and the detail is not read.
        handed.push_back(event.type() + (loaded && kernel::assets::AssetContent::display(loaded->detail()) ? " holder" : ""));
    }
    void applyTransition(const std::shared_ptr<kernel::transitions::TransitionMediaClip>& clip, double position, bool,
        bool) override
    {
        // The cast drops the fraction, so a position of 12.9 is recorded as 12.
        applied.push_back(clip->logicalName() + " at " + std::to_string(static_cast<int>(position)));
    }
    void previewTransition(const std::shared_ptr<kernel::transitions::TransitionMediaClip>&) override {}
    void playTransition(const std::shared_ptr<kernel::transitions::TransitionMediaClip>&, double) override {}
    void stopTransition() override {}
    void removeTransition(const std::shared_ptr<void>&) override {}
    void checkForClone(const std::shared_ptr<kernel::transitions::TransitionMediaClip>&) override {}
    void loadAssetToTransition(const std::string&) override {}
    bool isActive() const override { return false; }
    void setIsActive(bool) override {}
    bool isSeeking() const override { return false; }
};

}  // namespace themestest
