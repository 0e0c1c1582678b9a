#pragma once

namespace gui::interfaces {

// A data object that carries its own selection flag (the items shown by the animated containers).
class ISelectable {
public:
    virtual ~ISelectable() = default;

    virtual bool selected() const = 0;
    virtual void setSelected(bool value) = 0;
};

}  // namespace gui::interfaces
