#pragma once

#include "gui/forms/IForm.h"
#include "platform/core/ObservableList.h"

#include <memory>

namespace applications::cms::forms {

// Shares an item with contacts.
class IShareForm : public virtual gui::forms::IForm {
public:
    virtual std::shared_ptr<platform::core::ObservableList> contacts() const = 0;
    virtual void setContacts(std::shared_ptr<platform::core::ObservableList> value) = 0;
};

}  // namespace applications::cms::forms
