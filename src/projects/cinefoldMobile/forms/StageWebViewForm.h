#pragma once

#include "gui/forms/Form.h"
#include "platform/device/IWebView.h"

#include <functional>
#include <memory>
#include <string>

namespace platform::device {
class WebViewEvent;
}
namespace platform::ui {
class Spacer;
}

namespace projects::cinefoldMobile::forms {

// A popup form that shows a web page in an embedded web view over its content area. The view exists
// only while the form is on the stage: it loads `url` when the form arrives and is disposed of when the
// form leaves.
class StageWebViewForm : public gui::forms::Form {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.forms::StageWebViewForm", gui::forms::Form)
public:
    using Handler = std::function<void()>;
    using LocationHandler = std::function<void(platform::device::WebViewEvent& event)>;

    StageWebViewForm();
    ~StageWebViewForm() override;

    const std::string& url() const { return m_url; }
    void setUrl(std::string url) { m_url = std::move(url); }
    // A loaded page whose title equals it calls the complete handler.
    const std::string& completeText() const { return m_completeText; }
    void setCompleteText(std::string text) { m_completeText = std::move(text); }
    void setCompleteHandler(Handler handler) { m_completeHandler = std::move(handler); }
    // Called with every change of the page's address.
    void setLocationChangeHandler(LocationHandler handler) { m_locationChangeHandler = std::move(handler); }

    // Null while the form is off the stage.
    const platform::device::IWebViewPtr& webView() const { return m_webView; }

protected:
    void createChildren() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    void onEnteredStage(platform::core::Event& event);
    void onLeftStage(platform::core::Event& event);
    void onPageLoaded(platform::device::WebViewEvent& event);
    void onAddressChanged(platform::device::WebViewEvent& event);
    void openView();
    void closeView();

    std::string m_url;
    std::string m_completeText;
    Handler m_completeHandler;
    LocationHandler m_locationChangeHandler;
    platform::device::IWebViewPtr m_webView;
    std::shared_ptr<platform::ui::Spacer> m_spacer;
};

}  // namespace projects::cinefoldMobile::forms
