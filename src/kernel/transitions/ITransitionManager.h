#pragma once

#include "platform/core/IEventDispatcher.h"
#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace kernel::transitions {

class TransitionMediaClip;

// Shows a transition clip by driving both neighbours' streams and the effect. Positions are whole ms in
// the transition clip's own stream.
class ITransitionManager : public platform::core::IEventDispatcher {
public:
    virtual void previewTransition(const std::shared_ptr<TransitionMediaClip>& clip) = 0;
    virtual void playTransition(const std::shared_ptr<TransitionMediaClip>& clip, double position) = 0;
    virtual void stopTransition() = 0;
    virtual void applyTransition(const std::shared_ptr<TransitionMediaClip>& clip, double position,
        bool waitForSeek = true, bool seek = true) = 0;
    virtual void removeTransition(const std::shared_ptr<void>& target = nullptr) = 0;
    virtual void checkForClone(const std::shared_ptr<TransitionMediaClip>& clip) = 0;
    virtual void loadAssetToTransition(const std::string& logicalName) = 0;
    virtual void onSwfTransitionLoaded(platform::core::Event& event) = 0;
    virtual bool isActive() const = 0;
    virtual void setIsActive(bool value) = 0;
    virtual bool isSeeking() const = 0;
};

}  // namespace kernel::transitions
