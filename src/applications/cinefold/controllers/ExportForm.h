#pragma once

#include "applications/cinefold/controllers/ExportToken.h"
#include "applications/cms/forms/IExportForm.h"
#include "gui/forms/Form.h"

#include <memory>
#include <string>

namespace platform::ui {
class Image;
class Label;
}  // namespace platform::ui

namespace applications::cinefold::controllers {

// Shows one export job before it is sent: the large icon of its first destination, its name and where it
// goes. OK returns the job and is enabled only while the movie is within the installation's length limit.
class ExportForm : public gui::forms::Form, public virtual cms::forms::IExportForm {
    PLATFORM_CLASS_NAME("applications.cinefold.controllers::ExportForm", gui::forms::Form)
public:
    static constexpr double DEFAULT_WIDTH = 400;
    static constexpr double DEFAULT_HEIGHT = 240;
    static inline const std::string LARGE_ICON = "LargeIcon";

    ExportForm();

    // The longest movie allowed in whole seconds, -1 for no limit; every construction reads it anew.
    static double maxSecs() { return s_maxSecs; }

    // A value that is no export job counts as none.
    void setValue(const platform::core::Variant& value) override;
    const ExportTokenPtr& token() const { return m_token; }
    // There is a job and it is within the limit.
    bool acceptable() const;
    void refresh();
    // The style that holds the first destination's picture; empty without a destination.
    std::string iconStyle() const;

    void targets(const std::string&, const platform::core::Variant&) override {}
    void registerConnection(const std::string&, const std::shared_ptr<cms::models::connections::Connection>&) override {}

    // Null before child creation.
    const std::shared_ptr<platform::ui::Image>& icon() const { return m_icon; }
    const std::shared_ptr<platform::ui::Label>& nameLabel() const { return m_name; }
    const std::shared_ptr<platform::ui::Label>& destinationLabel() const { return m_destination; }

protected:
    void createChildren() override;

private:
    static inline double s_maxSecs = -1;

    ExportTokenPtr m_token;
    std::shared_ptr<platform::ui::Image> m_icon;
    std::shared_ptr<platform::ui::Label> m_name;
    std::shared_ptr<platform::ui::Label> m_destination;
};

}  // namespace applications::cinefold::controllers
