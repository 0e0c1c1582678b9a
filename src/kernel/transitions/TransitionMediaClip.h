#pragma once

#include "kernel/content/MediaClip.h"
#include "kernel/transitions/ITransition.h"

#include <cstdint>
#include <memory>

namespace kernel::transitions {

// A clip between two neighbours on the video layer that overlaps the cut: while it is T ms long the left
// neighbour ends T ms before its full out point and the right one starts T ms after its full in point.
// The full points are remembered so that the neighbours always get them back.
class TransitionMediaClip : public content::MediaClip {
    PLATFORM_CLASS_NAME("kernel.transitions::TransitionMediaClip", content::MediaClip)
public:
    static inline uint32_t DEFAULT_DURATION = 1000;
    static constexpr uint32_t DEFAULT_MAX_DURATION = 10000;

    explicit TransitionMediaClip(std::string logicalName, std::string uid = {});
    ~TransitionMediaClip() override;

    void setInPoint(uint32_t value) override;
    void setOutPoint(uint32_t value) override;
    void setLeftClip(const std::shared_ptr<content::MediaClip>& clip) override;
    void setRightClip(const std::shared_ptr<content::MediaClip>& clip) override;
    void setUpdatePointsOnResize(bool value) override;
    bool durationLimit() const override { return true; }
    std::shared_ptr<content::MediaClip> clone() const override;

    // Shortens both neighbours again from the full points and the current length.
    void updateClips();
    // Gives both neighbours their full points back; the links stay.
    void resetClips();
    // How much longer the transition may still become; negative when a neighbour is already too short.
    int32_t availableTrimTime() const;
    // Both neighbours are linked and show the same media.
    bool hasCloneTargets() const;

    const std::shared_ptr<ITransition>& transition() const { return m_transition; }
    void setTransition(std::shared_ptr<ITransition> value) { m_transition = std::move(value); }
    bool updatePoints() const { return m_updatePoints; }
    void setUpdatePoints(bool value) { m_updatePoints = value; }
    int32_t leftClipOutPoint() const { return static_cast<int32_t>(m_leftClipOutPoint); }
    void setLeftClipOutPoint(int32_t value) { m_leftClipOutPoint = static_cast<uint32_t>(value); }
    int32_t rightClipInPoint() const { return static_cast<int32_t>(m_rightClipInPoint); }
    void setRightClipInPoint(int32_t value) { m_rightClipInPoint = static_cast<uint32_t>(value); }
    int32_t isResizing() const { return m_isResizing; }
    void setIsResizing(int32_t value) { m_isResizing = value; }

protected:
    std::shared_ptr<content::MediaClip> createClone() const override;

private:
    void onLeftOutPoint(platform::core::Event& event);
    void onRightInPoint(platform::core::Event& event);
    // Shrinks the transition so that a neighbour not longer than it keeps MINIMUM_DURATION ms.
    void shrinkFor(const content::MediaClip& neighbour);

    uint32_t m_leftClipOutPoint = 0;
    uint32_t m_rightClipInPoint = 0;
    std::shared_ptr<ITransition> m_transition;
    int32_t m_isResizing = 0;
    bool m_updatePoints = true;
};

}  // namespace kernel::transitions
