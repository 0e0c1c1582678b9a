#pragma once

namespace kernel::text::tlf {

// What a rich-text box shape knows of its editor.
class IFloatingTLFEditor {
public:
    virtual ~IFloatingTLFEditor() = default;
    virtual bool restrictTextInput() const = 0;
    virtual void setRestrictTextInput(bool value) = 0;
    // The editor's shown height.
    virtual double height() const = 0;
};

}  // namespace kernel::text::tlf
