#pragma once

#include "gui/forms/Form.h"
#include "projects/cinefoldMobile/views/IPreviewViewForm.h"

#include <memory>

namespace platform::ui {
class Group;
class Label;
}

namespace projects::cinefoldMobile::views {

class PreviewView;

// A popup form with a title, a message and a trim preview screen with Reset, whose Back and Upload read
// "Cancel" and "Done". The form's own OK and Cancel buttons are hidden.
class PreviewViewForm : public gui::forms::Form, public IPreviewViewForm {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.views::PreviewViewForm", gui::forms::Form)
public:
    static constexpr double GAP = 10;
    static constexpr double LABEL_MARGIN = 20;

    PreviewViewForm() = default;

    const std::shared_ptr<platform::ui::Group>& labelGroup() const { return m_labelGroup; }
    const std::shared_ptr<platform::ui::Label>& titleLabel() const { return m_title; }
    const std::shared_ptr<platform::ui::Label>& messageLabel() const { return m_message; }
    const std::shared_ptr<PreviewView>& previewView() const { return m_previewView; }

protected:
    void createChildren() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    std::shared_ptr<platform::ui::Label> makeLabel(const std::string& caption, double fontSize);

    std::shared_ptr<platform::ui::Group> m_labelGroup;
    std::shared_ptr<platform::ui::Label> m_title;
    std::shared_ptr<platform::ui::Label> m_message;
    std::shared_ptr<PreviewView> m_previewView;
};

}  // namespace projects::cinefoldMobile::views
