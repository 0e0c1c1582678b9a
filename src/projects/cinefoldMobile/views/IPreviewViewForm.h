#pragma once

#include "gui/forms/IForm.h"

#include <memory>

namespace projects::cinefoldMobile::views {

// The trim preview form: a popup form and nothing more.
class IPreviewViewForm : public virtual gui::forms::IForm {
};

using IPreviewViewFormPtr = std::shared_ptr<IPreviewViewForm>;

}  // namespace projects::cinefoldMobile::views
