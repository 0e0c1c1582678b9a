#pragma once

namespace riaFramework::data::bubbles {

// The bounds of the random spike sizes of a spiked bubble.
class ISpikedBubble {
public:
    virtual ~ISpikedBubble() = default;

    virtual double minCogWidth() const = 0;
    virtual void setMinCogWidth(double value) = 0;
    virtual double maxCogWidth() const = 0;
    virtual void setMaxCogWidth(double value) = 0;
    virtual double minCogHeight() const = 0;
    virtual void setMinCogHeight(double value) = 0;
    virtual double maxCogHeight() const = 0;
    virtual void setMaxCogHeight(double value) = 0;
};

}  // namespace riaFramework::data::bubbles
