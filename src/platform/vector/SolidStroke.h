/*
 * Holds the settings of a single-colour line and keeps its weight above 0, so lineStyle() can pass
 * them on unchanged.
 */
#pragma once

#include "platform/vector/IStroke.h"

#include <cstdint>
#include <string>

namespace platform::vector {

// A line of one colour with round caps and joints.
class SolidStroke : public IStroke {
public:
    SolidStroke() = default;
    // The weight goes through setWeight() to get the same fallback as later changes; the alpha is
    // stored as given.
    SolidStroke(uint32_t color, double alpha, double weight) : m_color(color), m_alpha(alpha) { setWeight(weight); }

    uint32_t color() const { return m_color; }  // 0xRRGGBB
    void setColor(uint32_t color) { m_color = color; }
    double alpha() const { return m_alpha; }  // 0..1
    void setAlpha(double alpha) { m_alpha = alpha; }
    // A weight of 0, below 0 or not a number reads (and draws) as 1.
    double weight() const override { return m_weight; }
    // Comparing with "> 0" also catches not a number, for which every ordering comparison is
    // false: -2 becomes 1, while 0.5 stays.
    void setWeight(double weight) { m_weight = weight > 0 ? weight : 1; }
    bool pixelHinting() const { return m_pixelHinting; }
    void setPixelHinting(bool on) { m_pixelHinting = on; }
    const std::string& caps() const { return m_caps; }
    void setCaps(std::string caps) { m_caps = std::move(caps); }
    const std::string& joints() const { return m_joints; }
    void setJoints(std::string joints) { m_joints = std::move(joints); }

    display::LineStyle lineStyle(const display::geom::Rectangle& rect) const override;

private:
    uint32_t m_color = 0;
    double m_alpha = 1;
    double m_weight = 1;
    bool m_pixelHinting = false;
    // Round ends and corners are the starting values; setCaps() and setJoints() replace them with
    // any text, unchecked.
    std::string m_caps = display::LineStyle::CAPS_ROUND;
    std::string m_joints = display::LineStyle::JOINT_ROUND;
};

}  // namespace platform::vector
