/*
 * Ties the life of an embedded web view to the form's time on the stage and keeps it aligned with
 * the form's layout. Entering the stage creates, attaches and loads the view; leaving it, or
 * destroying the form, tears it down. A spacer inside the form reserves the room that the page
 * covers, and updateDisplayList() sizes both together. Page events are passed on to the handlers
 * the owner has set.
 */
#include "projects/cinefoldMobile/forms/StageWebViewForm.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/Error.h"
#include "platform/device/WebViewEvent.h"
#include "platform/display/Stage.h"
#include "platform/ui/Group.h"
#include "platform/ui/Spacer.h"
#include "projects/cinefoldMobile/skins/MobileFormSkin.h"

#include <algorithm>

namespace projects::cinefoldMobile::forms {

using platform::device::WebViewEvent;
using platform::display::DisplayObject;

namespace {

// Height kept free below the page for the form's own margins.
constexpr double PAGE_MARGIN = 80;
// Taken off the page's height only, not off the spacer's.
constexpr double PAGE_GAP = 10;

}  // namespace

StageWebViewForm::StageWebViewForm() : m_spacer(std::make_shared<platform::ui::Spacer>())
{
    m_spacer->setPercentWidth(100);
    m_spacer->setHeight(0);
    addEventListener(DisplayObject::ENTERED_STAGE, this, &StageWebViewForm::onEnteredStage);
    addEventListener(DisplayObject::LEFT_STAGE, this, &StageWebViewForm::onLeftStage);
}

StageWebViewForm::~StageWebViewForm()
{
    // Covers a form destroyed while its view is still open; the view's listeners point at this
    // object.
    closeView();
}

void StageWebViewForm::createChildren()
{
    Form::createChildren();
    addElement(m_spacer);
}

void StageWebViewForm::onEnteredStage(platform::core::Event& event)
{
    // An event whose target is another object, such as a child, must not open the view.
    if (event.target() == this)
        openView();
}

void StageWebViewForm::onLeftStage(platform::core::Event& event)
{
    if (event.target() == this)
        closeView();
}

void StageWebViewForm::openView()
{
    // A view that is already open is kept, so a repeated call does not load the page twice.
    if (m_webView || !stage())
        return;
    m_webView = platform::device::IWebView::create();
    // Without a view the form still works: updateDisplayList() then gives the spacer no height.
    if (!m_webView)
        return;
    // Listening starts before load(), so events raised during loading are not missed.
    m_webView->addEventListener(WebViewEvent::PAGE_LOADED, this, &StageWebViewForm::onPageLoaded);
    m_webView->addEventListener(WebViewEvent::ADDRESS_CHANGED, this, &StageWebViewForm::onAddressChanged);
    m_webView->attach(std::static_pointer_cast<platform::display::Stage>(stage()->shared_from_this()));
    try {
        m_webView->load(m_url);
    } catch (const platform::Error&) {
        // The address is not logged: it may carry a session key.
        foundation::utils::logging::CustomLogger::getInstance(this).warn("The web view could not open its page");
    }
    // The view port is set only in updateDisplayList(), so a layout pass is requested even if
    // loading failed.
    invalidateDisplayList();
}

void StageWebViewForm::closeView()
{
    // The member is emptied before teardown, so a nested closeView() finds nothing to do and
    // webView() already returns null.
    auto view = std::move(m_webView);
    m_webView.reset();
    if (!view)
        return;
    // Removed before detach() and dispose(), so nothing they raise reaches the owner's handlers.
    view->removeEventListener(WebViewEvent::PAGE_LOADED, this, &StageWebViewForm::onPageLoaded);
    view->removeEventListener(WebViewEvent::ADDRESS_CHANGED, this, &StageWebViewForm::onAddressChanged);
    try {
        view->detach();
        view->dispose();
    } catch (const platform::Error&) {
    }
    m_spacer->setHeight(0);
}

void StageWebViewForm::onPageLoaded(WebViewEvent& event)
{
    if (event.title() == m_completeText && m_completeHandler)
        m_completeHandler();
}

void StageWebViewForm::onAddressChanged(WebViewEvent& event)
{
    if (m_locationChangeHandler)
        m_locationChangeHandler(event);
}

void StageWebViewForm::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    if (!m_webView) {
        m_spacer->setHeight(0);
        Form::updateDisplayList(unscaledWidth, unscaledHeight);
        return;
    }
    // The page is drawn above the display list, so it is placed in stage co-ordinates over the content.
    const auto* formSkin = dynamic_cast<const skins::MobileFormSkin*>(skin().get());
    // A skin of another class counts as having no header.
    const double header = formSkin ? formSkin->fullHeaderHeight() : 0;
    const auto buttons = controlBarGroup();
    const double buttonRow = buttons ? buttons->getExplicitOrMeasuredHeight() : 0;
    // With a height of 600, a button row of 40 and a header of 50, the spacer gets 600 - 40 - 50 -
    // 80 = 430 and the page 430 + 50 - 10 = 470. A form too small for its parts gives 0 instead of
    // a negative height.
    const double spacerHeight = std::max(0.0, unscaledHeight - buttonRow - header - PAGE_MARGIN);
    // Set before the base pass, so that pass works with the new height.
    m_spacer->setHeight(spacerHeight);
    Form::updateDisplayList(unscaledWidth, unscaledHeight);
    const auto origin = localToGlobal({0, header});
    m_webView->setViewPort({origin.x, origin.y, unscaledWidth, std::max(0.0, spacerHeight + header - PAGE_GAP)});
}

}  // namespace projects::cinefoldMobile::forms
