#pragma once

#include "gui/forms/IForm.h"
#include "platform/core/ObservableList.h"

#include <memory>

namespace platform::ui {
class UIComponent;
}

namespace applications::cms::forms {

// Edits the tags of an item.
class ITagsForm : public virtual gui::forms::IForm {
public:
    using ListPtr = std::shared_ptr<platform::core::ObservableList>;

    virtual ListPtr currentTags() const = 0;
    virtual void setCurrentTags(ListPtr value) = 0;
    virtual ListPtr availableCommonTags() const = 0;
    virtual void setAvailableCommonTags(ListPtr value) = 0;
    virtual ListPtr availableCustomerTags() const = 0;
    virtual void setAvailableCustomerTags(ListPtr value) = 0;
    // The list control that shows the tags.
    virtual std::shared_ptr<platform::ui::UIComponent> tagsComponent() const = 0;
    // The text input for a new tag.
    virtual std::shared_ptr<platform::ui::UIComponent> tagInput() const = 0;
    // The drop-down list of known tags.
    virtual std::shared_ptr<platform::ui::UIComponent> tagsDropDownList() const = 0;
    // Shows that list of tags.
    virtual void updateView(const ListPtr& tags) = 0;
};

}  // namespace applications::cms::forms
