/*
 * Gives access to the check box and the title editor of one results row through pure virtual
 * getters; both types are only forward declared, so code that uses the returned objects must
 * include their headers.
 */
#pragma once

#include "riaFramework/data/ITextToSpeechShape.h"
#include "riaFramework/views/shapes/IShapeViewGeometry.h"

#include <memory>

namespace platform::ui {
class CheckBox;
}

namespace riaFramework::views::shapes {

class ShapeViewTLFEditor;

// The view of one row of a results page.
class IShapeViewResultOption : public virtual IShapeViewGeometry, public virtual data::ITextToSpeechShape {
public:
    ~IShapeViewResultOption() override = default;

    virtual std::shared_ptr<platform::ui::CheckBox> visitedField() const = 0;
    virtual std::shared_ptr<ShapeViewTLFEditor> titleField() const = 0;
};

}  // namespace riaFramework::views::shapes
