#pragma once

namespace gui::forms {

// A form that closes itself after a count-down.
class IAutoCloseForm {
public:
    virtual ~IAutoCloseForm() = default;

    // Seconds of the count-down.
    virtual void setAutoCloseTimeout(double seconds) = 0;
    virtual bool useAutoClose() const = 0;
    virtual void setUseAutoClose(bool value) = 0;
};

}  // namespace gui::forms
