#pragma once

#include "applications/cinefold/controllers/ExportToken.h"
#include "applications/cms/forms/IExportForm.h"
#include "gui/forms/Form.h"

#include <memory>
#include <string>

namespace platform::ui {
class Image;
}

namespace projects::cinefoldMobile::forms {

// Asks the user to publish a movie as a campaign upload to YouTube. A movie longer than the
// installation's limit (shared by all these forms, in whole seconds, -1 for none) cannot be published:
// OK stays disabled and the header names the limit.
class CampaignExportForm : public gui::forms::Form, public virtual applications::cms::forms::IExportForm {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.forms::CampaignExportForm", gui::forms::Form)
public:
    static inline const std::string OK_STYLE_NAME = "campaignExportButton";

    CampaignExportForm();
    ~CampaignExportForm() override;

    // The longest movie allowed, seconds; -1 until a form is built, then the installation's.
    static double limitSecs() { return s_limitSecs; }

    // An ExportToken; a value of any other kind counts as none.
    void setValue(const platform::core::Variant& value) override;
    const std::shared_ptr<applications::cinefold::controllers::ExportToken>& token() const { return m_token; }
    // Whether the request held may be published.
    bool acceptable() const;
    void refresh();

    void targets(const std::string& kind, const platform::core::Variant& list) override {}
    void registerConnection(const std::string& service,
        const std::shared_ptr<applications::cms::models::connections::Connection>& connection) override
    {
    }

    // Null before child creation.
    const std::shared_ptr<platform::ui::Image>& icon() const { return m_icon; }

protected:
    void createChildren() override;
    // The base drops the focus once the form is complete; OK takes it back.
    void onCreationComplete(platform::core::Event& event) override;

private:
    static inline double s_limitSecs = -1;
    std::shared_ptr<applications::cinefold::controllers::ExportToken> m_token;
    std::shared_ptr<platform::ui::Image> m_icon;
};

}  // namespace projects::cinefoldMobile::forms
