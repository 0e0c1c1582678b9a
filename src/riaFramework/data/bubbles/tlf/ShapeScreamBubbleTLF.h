#pragma once

#include "riaFramework/data/bubbles/tlf/ShapeSpeakBubbleTLF.h"

namespace riaFramework::data::bubbles::tlf {

// A rich-text bubble outlined by a closed zig-zag: spikes on the ellipse that fills the box alternate
// with valleys on an inner ellipse of 0.75 its size. The spike nearest the tail's sector is moved to
// the tail point; the text strips lie inside the inner ellipse.
class ShapeScreamBubbleTLF : public ShapeSpeakBubbleTLF {
    PLATFORM_CLASS_NAME("riaFramework.data.bubbles.tlf::ShapeScreamBubbleTLF", ShapeSpeakBubbleTLF)
public:
    // Starts without outline points: it draws nothing until the outline is first built.
    explicit ShapeScreamBubbleTLF(double x = 0, double y = 0, double width = 0, double height = 0);

    // The 41 outline points: spike and valley in turn, the first spike again at the end.
    void createShape() override;
    // The inner ellipse's box shrunk about its centre by 1/sqrt(2).
    std::optional<Rectangle> internalRectangle() override;
    void preDraw() override;
    void accept(IShapeVisitor& visitor) override;
    // The speech bubble's copy, then this bubble's outline points, the tail among them, without a
    // new outline.
    std::shared_ptr<IShape> clone(const std::shared_ptr<ShapeBasic>& target = nullptr) override;

    // The outline slot that holds the tail point; -1 before the first draw after an initialisation.
    int32_t tailSlot() const { return m_oldControlLocationIndex; }
    // The outline index of the spike that carries a tail in the sector; -1 for none.
    int32_t spikeIndexFor(const Interval* sector) const;

    double cornerLength() const { return m_cornerLength; }
    double stemNumber() const { return m_stemNumber; }

protected:
    ShapeScreamBubbleTLF(double x, double y, double width, double height, NoOutline);

    Rectangle internalEllipse() override;
    std::shared_ptr<ShapeTLFBox> createClone(const std::shared_ptr<ShapeBasic>& target) override;

    int32_t m_firstRight = -1;
    int32_t m_lastRight = -1;
    int32_t m_firstDown = -1;
    int32_t m_lastDown = -1;
    int32_t m_firstLeft = -1;
    int32_t m_lastLeft = -1;
    int32_t m_firstUp = -1;
    int32_t m_lastUp = -1;
    double m_cornerLength = 0.75;
    double m_stemNumber = 4;
    std::vector<Point> m_externalPoints;
    std::vector<Point> m_internalPoints;

private:
    static double radianAngle(double degrees);
    Point newPoint(double angle, double scale = 1) const;
    static double getAngle(const Point& p);
    void getIntersectionSegmentPoints();
    void classifySpike(double angle, int32_t index);
};

}  // namespace riaFramework::data::bubbles::tlf
