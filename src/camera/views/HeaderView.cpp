/*
 * Builds the application's header and keeps it in step with the project, the upload state and the
 * screen shown. Taps do not alter the header directly: they send commands, and the header follows
 * when the view stack reports its change. createChildren makes the controls and
 * onContextInitialized subscribes to the context and the stack; the handlers test their pointers,
 * so they tolerate controls or a context that are not there yet. updateSelection is the one place
 * that sets button visibility and the marker, and it runs after building, after a stack change and
 * after the strip's validation.
 */
#include "camera/views/HeaderView.h"

#include "projects/cinefoldMobile/utils/LumacutCameraConstants.h"
#include "camera/views/MenuItemRenderer.h"
#include "camera/views/MobileMenuWithOwner.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "projects/cinefoldMobile/components/WorkingButton.h"
#include "projects/cinefoldMobile/utils/Commands.h"
#include "projects/cinefoldMobile/utils/LumacutCameraSettings.h"
#include "projects/cinefoldMobile/views/TempViewStack.h"

#include "platform/core/ObservableList.h"
#include "platform/display/filters/DropShadowFilter.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/Group.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/VerticalAlign.h"
#include "platform/ui/VerticalLayout.h"
#include "platform/ui/ViewStack.h"

namespace camera::views {

using projects::cinefoldMobile::utils::LumacutCameraConstants;

namespace {

using projects::cinefoldMobile::utils::Commands;
using projects::cinefoldMobile::utils::LumacutCameraSettings;

std::string caption(const std::string& key)
{
    return foundation::kernel::captions::CaptionManager::getCaption(key);
}

// Sets both flags together, so a hidden component also gives up its place in the layout. Null is
// accepted because a stack change can arrive before createChildren has made the controls.
void showInLayout(const std::shared_ptr<platform::ui::UIComponent>& component, bool shown)
{
    if (!component)
        return;
    component->setVisible(shown);
    component->setIncludeInLayout(shown);
}

}  // namespace

HeaderView::HeaderView()
{
    setLayout(std::make_shared<platform::ui::HorizontalLayout>());
}

// The context and the stack are held weakly, so each is unsubscribed only if it still exists.
HeaderView::~HeaderView()
{
    if (auto context = m_watchedContext.lock()) {
        context->removeEventListener(LumacutCameraConstants::PROJECT_CHANGED, this, &HeaderView::onProjectChanged);
        context->removeEventListener(LumacutCameraConstants::UPLOAD_STATE_CHANGED, this, &HeaderView::onUploadStateChanged);
    }
    if (auto stack = m_stack.lock())
        stack->removeEventListener(platform::ui::ViewStack::CHANGE, this, &HeaderView::onStackChange);
    if (m_selectionStrip)
        m_selectionStrip->removeEventListener(VALIDATED, this, &HeaderView::onStripValidated);
    if (m_logoGroup)
        m_logoGroup->removeEventListener(platform::ui::Button::CLICK, this, &HeaderView::onLogoTap);
}

void HeaderView::onContextInitialized(platform::core::Event* notice)
{
    CustomNavigatorContent::onContextInitialized(notice);
    auto context = cmsContext();
    if (!context)
        return;
    // Remembers the very object subscribed to, so that the destructor takes the listeners off the
    // same one.
    m_watchedContext = context;
    context->addEventListener(LumacutCameraConstants::PROJECT_CHANGED, this, &HeaderView::onProjectChanged);
    context->addEventListener(LumacutCameraConstants::UPLOAD_STATE_CHANGED, this, &HeaderView::onUploadStateChanged);
    // The view stack is expected as the first entry of the context's views. Without it m_stack
    // stays empty and selectedSlot gives -1.
    if (const auto& views = context->views(); views && views->length() > 0) {
        if (auto stack = views->getItemAt(0).asNative<projects::cinefoldMobile::views::TempViewStack>()) {
            m_stack = stack;
            stack->addEventListener(platform::ui::ViewStack::CHANGE, this, &HeaderView::onStackChange);
        }
    }
}

// Called from createChildren and not from the constructor, so an override in a derived class takes
// effect. An override should honour the given kind, because onUploadStateChanged finds the upload
// button by its class.
std::shared_ptr<platform::ui::Button> HeaderView::createActionButton(
    const std::string& styleName, TapHandler onTap, ButtonMaker kind)
{
    auto button = kind ? kind() : std::make_shared<platform::ui::Button>();
    button->setWidth(LumacutCameraSettings::HEADER_BUTTON_SIZE);
    button->setHeight(LumacutCameraSettings::HEADER_BUTTON_SIZE);
    button->setStyleName(styleName);
    button->addListener(platform::ui::Button::CLICK,
        platform::core::Listener::of([onTap = std::move(onTap)](platform::core::Event&) {
            // Calling an empty std::function would throw, so a button without a handler just
            // ignores the tap.
            if (onTap)
                onTap();
        }));
    return button;
}

void HeaderView::createChildren()
{
    CustomNavigatorContent::createChildren();

    // The column stacks the button row above the selection strip without a gap; the order of the
    // addElement calls gives the order on screen.
    m_column = std::make_shared<platform::ui::Group>();
    auto column = std::make_shared<platform::ui::VerticalLayout>();
    column->setGap(0);
    m_column->setLayout(column);
    m_column->setPercentWidth(100);
    m_column->setPercentHeight(100);
    addElement(m_column);

    m_topRow = std::make_shared<platform::ui::Group>();
    auto row = std::make_shared<platform::ui::HorizontalLayout>();
    row->setPaddingLeft(20);
    row->setGap(10);
    row->setVerticalAlign(platform::ui::VerticalAlign::MIDDLE);
    m_topRow->setLayout(row);
    m_topRow->setPercentWidth(100);
    m_topRow->setPercentHeight(100);
    m_column->addElement(m_topRow);

    m_logoGroup = std::make_shared<platform::ui::Group>();
    m_logo = std::make_shared<platform::ui::Image>();
    // Without the style the image is still added, only with no source.
    if (auto picture = getStyle("logoImage").classFactory())
        m_logo->setSource(picture);
    m_logoGroup->addElement(m_logo);
    m_logoGroup->addEventListener(platform::ui::Button::CLICK, this, &HeaderView::onLogoTap);
    m_topRow->addElement(m_logoGroup);

    // The name asks for the full width share while the buttons have a fixed size, and a long name
    // is cut to one line.
    m_projectName = std::make_shared<platform::ui::Label>();
    m_projectName->setPercentWidth(100);
    m_projectName->setAlpha(0.7);
    m_projectName->setMaxDisplayedLines(1);
    m_projectName->setShowTruncationTip(true);
    m_topRow->addElement(m_projectName);

    m_addMediaButton = createActionButton("addMediaButton", [this] { changeView(LumacutCameraConstants::ADD_MEDIA); });
    m_inviteButton = createActionButton("inviteButton", [this] { changeView(LumacutCameraConstants::INVITE); });
    m_uploadProgressButton = createActionButton("uploadProgressButton",
        [this] { changeView(LumacutCameraConstants::UPLOAD); },
        [] { return std::make_shared<projects::cinefoldMobile::components::WorkingButton>(); });
    m_menuButton = createActionButton("homeScreenButton", [this] { onMenuButtonTap(); });
    // The order of this list is the order of the buttons from left to right.
    for (const auto& button : {m_addMediaButton, m_inviteButton, m_uploadProgressButton, m_menuButton})
        m_topRow->addElement(button);

    // The strip is given no layout here: the x of the gradient is set in onStripValidated and that
    // of the marker in updateSelection.
    m_selectionStrip = std::make_shared<platform::ui::Group>();
    m_selectionStrip->setPercentWidth(100);
    m_gradientImage = std::make_shared<platform::ui::Image>();
    if (auto picture = getStyle("gradientImage").classFactory())
        m_gradientImage->setSource(picture);
    m_selectionImage = std::make_shared<platform::ui::Image>();
    if (auto picture = getStyle("selectionImage").classFactory())
        m_selectionImage->setSource(picture);
    m_selectionImage->setScaleMode(platform::ui::Image::STRETCH);
    m_selectionImage->setWidth(LumacutCameraSettings::HEADER_BUTTON_SIZE);
    m_selectionStrip->addElement(m_gradientImage);
    m_selectionStrip->addElement(m_selectionImage);
    m_selectionStrip->addEventListener(VALIDATED, this, &HeaderView::onStripValidated);
    m_column->addElement(m_selectionStrip);

    // The menu is not added to the header's own elements; it starts hidden and onMenuButtonTap
    // calls its show(). It needs m_menuButton as its owner, so the buttons have to be made first.
    m_menu = std::make_shared<MobileMenuWithOwner>();
    m_menu->setItemRenderer(std::make_shared<platform::ui::ClassFactory>(
        "camera.views.MenuItemRenderer", [] { return std::make_shared<MenuItemRenderer>(); }));
    m_menu->setWidth(LumacutCameraSettings::MENU_WIDTH);
    m_menu->setMenuOwner(m_menuButton);
    m_menu->setVisible(false);
    m_menu->setIncludeInLayout(false);
    m_menu->setFilters({std::make_shared<platform::display::filters::DropShadowFilter>(4, 135, 0x333333, 0.8)});
    auto entries = std::make_shared<platform::core::ObservableList>();
    entries->addItem(MenuItem::make(caption("Home"), [this](platform::core::Event&) { changeView(LumacutCameraConstants::HOME); }));
    entries->addItem(MenuItem::make(caption("SignOut"), [this](platform::core::Event&) { execute(Commands::SIGN_OUT); }));
    entries->addItem(MenuItem::make(caption("Exit"), [this](platform::core::Event&) { execute(Commands::EXIT); }));
    m_menu->setDataProvider(entries);

    // Applies a first state without waiting for an event from the stack.
    updateSelection();
}

// Only asks for the screen. The marker moves later, when the stack's CHANGE event leads to
// updateSelection.
void HeaderView::changeView(int slot)
{
    execute(Commands::CHANGE_VIEW, platform::core::Variant(slot));
}

void HeaderView::onLogoTap(platform::core::Event&)
{
    changeView(LumacutCameraConstants::HOME);
}

// A tap while the menu is visible does nothing here, so show() is not called twice for an open
// menu.
void HeaderView::onMenuButtonTap()
{
    if (m_menu && !m_menu->visible())
        m_menu->show();
}

// The event serves only as a signal; the project is read from the context, and without a project
// the name is cleared.
void HeaderView::onProjectChanged(platform::core::Event&)
{
    auto context = this->context();
    auto project = context ? context->currentProject() : nullptr;
    if (m_projectName)
        m_projectName->setText(project ? project->name() : std::string());
}

void HeaderView::onUploadStateChanged(platform::core::Event&)
{
    auto context = this->context();
    // The member has the type of a plain button, so the cast finds the working state. It gives
    // null before createChildren or for a button of another kind, and the change is then skipped.
    if (auto working = std::dynamic_pointer_cast<projects::cinefoldMobile::components::WorkingButton>(m_uploadProgressButton))
        working->setWorking(context && context->isUploading());
}

void HeaderView::onStackChange(platform::core::Event&)
{
    updateSelection();
}

// Widths are settled only after validation, so the gradient is aligned to the right edge here: a
// strip of 800 and a picture of 300 give x = 500. The marker is set again because the buttons may
// have moved as well.
void HeaderView::onStripValidated(platform::core::Event&)
{
    if (m_gradientImage && m_selectionStrip)
        m_gradientImage->setX(m_selectionStrip->width() - m_gradientImage->width());
    updateSelection();
}

// The stack is held as an event dispatcher and must be cast back to read its index; -1 means that
// it is missing or gone.
int HeaderView::selectedSlot() const
{
    auto stack = std::dynamic_pointer_cast<platform::ui::ViewStack>(m_stack.lock());
    return stack ? stack->selectedIndex() : -1;
}

void HeaderView::updateSelection()
{
    const int slot = selectedSlot();
    const bool shown = slot != LumacutCameraConstants::HOME;
    // The element type is spelled out because the list mixes an image with buttons, from which no
    // common type could be deduced.
    for (const auto& component : std::initializer_list<std::shared_ptr<platform::ui::UIComponent>>{
             m_selectionImage, m_addMediaButton, m_inviteButton, m_uploadProgressButton})
        showInLayout(component, shown);
    // Stays null for a slot without a button of its own, and the marker then keeps its last x.
    std::shared_ptr<platform::ui::Button> under;
    if (slot == LumacutCameraConstants::ADD_MEDIA)
        under = m_addMediaButton;
    else if (slot == LumacutCameraConstants::UPLOAD)
        under = m_uploadProgressButton;
    else if (slot == LumacutCameraConstants::INVITE)
        under = m_inviteButton;
    // The button's x is relative to the top row. It fits the strip unconverted because both fill
    // the width of the same column.
    if (under && m_selectionImage && m_topRow)
        m_selectionImage->setX(under->x());
}

}  // namespace camera::views
