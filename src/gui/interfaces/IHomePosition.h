#pragma once

namespace gui::interfaces {

// A renderer that reports where it belongs in its container, apart from where it is drawn: the
// sequence container opens its gap and slides renderers back relative to this position.
class IHomePosition {
public:
    virtual ~IHomePosition() = default;

    virtual double homeX() const = 0;
    virtual double homeY() const = 0;
};

}  // namespace gui::interfaces
