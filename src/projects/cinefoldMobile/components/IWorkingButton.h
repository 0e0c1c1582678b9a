#pragma once

namespace projects::cinefoldMobile::components {

// A button that reports work in progress; its skin shows the flag. Setting the flag asks the skin to
// commit its properties again.
class IWorkingButton {
public:
    virtual ~IWorkingButton() = default;
    virtual bool working() const = 0;
    virtual void setWorking(bool value) = 0;
};

}  // namespace projects::cinefoldMobile::components
