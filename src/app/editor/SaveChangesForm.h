#pragma once

#include "applications/cms/forms/IExtendedConfirmationForm.h"
#include "projects/cinefoldMobile/forms/ConfirmationForm.h"

#include <memory>
#include <string>

namespace platform::ui {
class Button;
}

namespace app::editor {

// The application's confirmation with a third answer between OK and Cancel: "Save", "Discard" and
// "Cancel" by default. Discard runs `no` with the form's value.
class SaveChangesForm : public projects::cinefoldMobile::forms::ConfirmationForm,
                        public virtual applications::cms::forms::IExtendedConfirmationForm {
    PLATFORM_CLASS_NAME("app.editor::SaveChangesForm", projects::cinefoldMobile::forms::ConfirmationForm)
public:
    SaveChangesForm();
    ~SaveChangesForm() override;

    const gui::forms::FormCallback& no() const override { return m_no; }
    void setNo(gui::forms::FormCallback callback) override { m_no = std::move(callback); }
    void setNoCaption(const std::string& value);
    // Null before child creation.
    const std::shared_ptr<platform::ui::Button>& noButton() const { return m_noButton; }

protected:
    void createChildren() override;

private:
    void onNoBtnClick(platform::core::Event& event);

    gui::forms::FormCallback m_no;
    std::string m_noCaption = "Discard";
    std::shared_ptr<platform::ui::Button> m_noButton;
};

}  // namespace app::editor
