#pragma once

#include "platform/core/ClassName.h"
#include "platform/core/Variant.h"

#include <cmath>
#include <limits>
#include <string>

namespace kernel::contentModels {

// The geometry of one media model, which it names by uid: its own size, the size it is shown at and
// how text floats around it.
class FloatObstacleModel {
    PLATFORM_CLASS_NAME("kernel.contentModels::FloatObstacleModel")
public:
    static inline const std::string FLOAT_NONE = "none";
    static inline const std::string FLOAT_LEFT = "left";
    static inline const std::string FLOAT_RIGHT = "right";

    explicit FloatObstacleModel(std::string uid) : m_uid(std::move(uid)) {}

    const std::string& uid() const { return m_uid; }

    double x() const { return m_x; }
    void setX(double value) { m_x = value; }
    double y() const { return m_y; }
    void setY(double value) { m_y = value; }
    // The shown size; the own size while none is set.
    double width() const { return std::isnan(m_width) ? m_orgWidth : m_width; }
    void setWidth(double value) { m_width = value; }
    double height() const { return std::isnan(m_height) ? m_orgHeight : m_height; }
    void setHeight(double value) { m_height = value; }
    double orgWidth() const { return m_orgWidth; }
    void setOrgWidth(double value) { m_orgWidth = value; }
    double orgHeight() const { return m_orgHeight; }
    void setOrgHeight(double value) { m_orgHeight = value; }
    const std::string& getFloat() const { return m_float; }
    // Only "left" and "right" are taken.
    void setFloat(const std::string& value);
    double captionHeight() const { return m_captionHeight; }
    void setCaptionHeight(double value) { m_captionHeight = value; }
    double relWidth() const { return m_relWidth; }
    void setRelWidth(double value) { m_relWidth = value; }
    // The stored value; otherwise the height plus 40 for a video's record, plus the caption otherwise.
    double realHeight() const;
    void setRealHeight(double value) { m_realHeight = value; }
    double aspectRatio() const { return m_orgWidth / m_orgHeight; }

    // Fits the shown size to a container: back to the own size without a relative width, else the
    // relative width of the container, keeping the proportions for a floating model.
    void relToGlobal(double containerWidth, double containerHeight);

    // Takes x, y, width and height from the bag where present and not none.
    void update(const platform::core::Variant& values);

private:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    std::string m_uid;
    double m_x = NaN;
    double m_y = NaN;
    double m_width = NaN;
    double m_height = NaN;
    double m_orgWidth = NaN;
    double m_orgHeight = NaN;
    std::string m_float = FLOAT_NONE;
    double m_captionHeight = 0;
    double m_relWidth = NaN;
    double m_realHeight = NaN;
};

}  // namespace kernel::contentModels
