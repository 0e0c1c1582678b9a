#pragma once

#include "riaFramework/data/bubbles/ISpikedBubble.h"
#include "riaFramework/data/bubbles/ShapeSpeakBubble.h"

namespace riaFramework::data::bubbles {

// A speech bubble whose outline is a ring of small random spikes around its box, with a larger spike
// sticking out diagonally at each corner. The tail replaces the spike of its sector's side part that
// lies nearest to that part's corner. A copy takes the spikes point for point and rebuilds the one the
// tail displaced (guessPoints).
class ShapeScreamBubble : public ShapeSpeakBubble, public ISpikedBubble {
    PLATFORM_CLASS_NAME("riaFramework.data.bubbles::ShapeScreamBubble", ShapeSpeakBubble)
public:
    using ShapeSpeakBubble::ShapeSpeakBubble;

    // The spiked outline from (L + 10, T) round the box back to it; enters the creating state.
    void createShape() override;
    // The next base point from `point` along the current direction, snapped onto the side's limit.
    virtual Point getNextStep(const Point& point);
    // Rebuilds the first and last spike indices from the points and the spike that the tail displaced.
    void guessPoints();
    void accept(IShapeVisitor& visitor) override;
    // The speech bubble's copy, the same spikes, then guessPoints.
    std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) override;

    // ISpikedBubble: a write marks the shape for redrawing; the spikes follow at the next build. A spike
    // step is at least 1 and its upper bound above its lower one, so every walk ends.
    double minCogWidth() const override { return m_minCogWidth; }
    void setMinCogWidth(double value) override;
    double maxCogWidth() const override { return m_maxCogWidth; }
    void setMaxCogWidth(double value) override;
    double minCogHeight() const override { return m_minCogHeight; }
    void setMinCogHeight(double value) override;
    double maxCogHeight() const override { return m_maxCogHeight; }
    void setMaxCogHeight(double value) override;

    struct SpikeIndices {
        int firstRight = -1, lastRight = -1;
        int firstDown = -1, lastDown = -1;
        int firstLeft = -1, lastLeft = -1;
        int firstUp = -1, lastUp = -1;
        bool operator==(const SpikeIndices&) const = default;
    };
    // The first and last spike of each side, as the last build or guessPoints found them.
    const SpikeIndices& spikeIndices() const { return m_spikes; }
    double cornerCogOffset() const { return m_cornerCogOffset; }

protected:
    int spliceIndexOf(const Interval* sector) const override;
    // A random spike height in [minCogHeight, maxCogHeight).
    double nextCogHeight() const;
    // A random step in [minCogWidth, maxCogWidth).
    double nextCogWidth() const;
    // The box as a walk sees it: the outline and the steps compare with these same values.
    struct Limits {
        double left, top, right, bottom;
    };
    // None when the box is not finite, so that no walk can run away.
    std::optional<Limits> walkLimits() const;
    // One random step from `p` along the current direction within the limits: snapped onto the limit
    // when less than `snap` short of it, the corner that ends the side when it reaches or passes it.
    Point stepAlong(const Point& p, const Limits& limits, double snap) const;

    double m_minCogWidth = 5;
    double m_maxCogWidth = 10;
    double m_minCogHeight = 5;
    double m_maxCogHeight = 10;
    SpikeIndices m_spikes;
    double m_cornerCogOffset = m_minCogWidth + 5;
};

using ShapeScreamBubblePtr = std::shared_ptr<ShapeScreamBubble>;

}  // namespace riaFramework::data::bubbles
