/*
 * Collects a name, a message and export targets for the current share and hands them over for
 * publishing. The options come from onContextInitialized and the controls from createChildren;
 * addRows joins the two, whichever is ready last. Each change of an option goes through
 * refreshFor, which updates the message box, the other options and the publish button. Captured
 * snapshots arrive from the context through showSnapshot. onPublish finally writes everything into
 * the share and runs the command with it.
 */
#include "camera/views/ShareView.h"

#include "applications/cms/ICMSContext.h"
#include "applications/cms/commands/Commands.h"
#include "projects/cinefoldMobile/utils/LumacutCameraConstants.h"
#include "camera/models/CMSContext.h"
#include "camera/models/ICMSContext.h"
#include "camera/views/ExportOptionItemRenderer.h"
#include "exportIds/ExportTypes.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/core/Text.h"
#include "platform/display/BitmapData.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/Graphics.h"
#include "platform/text/TextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/HorizontalAlign.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Spacer.h"
#include "platform/ui/TextArea.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/VerticalAlign.h"
#include "platform/ui/VerticalLayout.h"
#include "projects/cinefoldMobile/components/Dots.h"
#include "projects/cinefoldMobile/components/WizardButton.h"
#include "projects/cinefoldMobile/models/ShareToken.h"
#include "projects/cinefoldMobile/utils/Commands.h"

#include <cmath>

namespace camera::views {

using projects::cinefoldMobile::utils::LumacutCameraConstants;

using applications::cms::models::connections::Connection;
using foundation::kernel::captions::CaptionManager;
using platform::core::PropertyChangeEvent;
using platform::core::Variant;
using platform::display::FocusEvent;
using platform::ui::Button;
using platform::ui::Group;
using projects::cinefoldMobile::components::WizardButton;

namespace {

constexpr double POINTER_WIDTH = 30;
constexpr double POINTER_HEIGHT = 15;
constexpr double POINTER_INSET = 50;

// An option without a connection, or with an inactive one, counts as not connected.
bool connected(const ExportOption& option)
{
    return option.connection() && option.connection()->active();
}

// Callers that pass false for vertical may cast the group's layout to HorizontalLayout, as
// createChildren does; that cast is unchecked, so the two must agree.
std::shared_ptr<Group> box(bool vertical, double gap)
{
    auto group = std::make_shared<Group>();
    if (vertical) {
        auto layout = std::make_shared<platform::ui::VerticalLayout>();
        layout->setGap(gap);
        group->setLayout(layout);
    } else {
        auto layout = std::make_shared<platform::ui::HorizontalLayout>();
        layout->setGap(gap);
        group->setLayout(layout);
    }
    return group;
}

// Looks for the share interface on the same object. A null context or one without the interface
// gives null, so callers check the result; the raw pointer does not keep the context alive.
camera::models::ICMSContext* shareContext(const std::shared_ptr<applications::cms::models::ICMSContextM>& context)
{
    return dynamic_cast<camera::models::ICMSContext*>(context.get());
}

}  // namespace

// The default message is kept because later code compares the box's text with it to tell whether
// the user has written anything. The picture is made here and joins the layout in createChildren.
ShareView::ShareView()
    : m_defaultMessage(CaptionManager::getCaption("FacebookAndTwitterExportMessage"))
    , m_picture(std::make_shared<platform::ui::Image>())
{
}

ShareView::~ShareView()
{
    // The entries are null if the context was never initialized. Options are shared with their
    // rows and may outlive the view, so the listener is removed explicitly.
    for (const auto& option : m_options)
        if (option)
            option->removeEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this, &ShareView::onOptionChange);
    if (auto listened = m_listenedContext.lock())
        listened->removeEventListener(camera::models::CMSContext::SNAPSHOT_CAPTURED, this, &ShareView::onSnapshotCaptured);
    if (m_messageBox) {
        m_messageBox->removeEventListener(FocusEvent::FOCUS_IN, this, &ShareView::onMessageFocusIn);
        m_messageBox->removeEventListener(FocusEvent::FOCUS_OUT, this, &ShareView::onMessageFocusOut);
    }
    if (m_back)
        m_back->removeEventListener(Button::CLICK, this, &ShareView::onBack);
    if (m_publish)
        m_publish->removeEventListener(Button::CLICK, this, &ShareView::onPublish);
}

void ShareView::onContextInitialized(platform::core::Event* notice)
{
    CustomNavigatorContent::onContextInitialized(notice);
    execute(applications::cms::commands::Commands::REFRESH_SOCIAL_CONNECTIONS, Variant(true));
    // The options read their connections from the context, so they can be built only now that
    // there is one. They must also exist before addRows below.
    buildOptions();
    if (auto workspace = cmsContext()) {
        // Kept so that the destructor removes the listener from this very context without
        // extending its life.
        m_listenedContext = workspace;
        workspace->addEventListener(camera::models::CMSContext::SNAPSHOT_CAPTURED, this, &ShareView::onSnapshotCaptured);
    }
    addRows();
}

void ShareView::buildOptions()
{
    auto* social = shareContext(context());
    // Calls the given getter on the context, or yields null without one, so that the options are
    // still built but have no connection.
    auto connection = [social](auto getter) { return social ? (social->*getter)() : nullptr; };
    using Social = applications::cms::models::ISocialConnectionContext;
    // Facebook and Twitter share a link to a video, so besides their own connection they need a
    // chosen YouTube or Vimeo export that is not private. The rule reads this view's state each
    // time it is called.
    auto publicVideo = [this](const ExportOption& option) { return connected(option) && publicVideoChosen(); };
    // This option has neither a connection nor a rule, so it does not depend on any account.
    m_options[LUMACUT] = std::make_shared<ExportOption>(
        "lumacut", CaptionManager::getCaption("ExportToLumacut"), false, true, nullptr, nullptr);
    m_options[YOUTUBE] = std::make_shared<ExportOption>(
        "youtube", "Export to YouTube ", true, false, connection(&Social::youtube), connected);
    m_options[VIMEO] = std::make_shared<ExportOption>(
        "vimeo", "Export to Vimeo ", true, false, connection(&Social::vimeo), connected);
    m_options[FACEBOOK] = std::make_shared<ExportOption>(
        "facebook", "Share export on Facebook ", false, false, connection(&Social::facebook), publicVideo);
    m_options[TWITTER] = std::make_shared<ExportOption>(
        "twitter", "Share export on Twitter ", false, false, connection(&Social::twitter), publicVideo);
    // Listening starts once all options are in place, since a change in one makes refreshFor read
    // the others.
    for (const auto& option : m_options)
        option->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this, &ShareView::onOptionChange);
}

bool ShareView::chosen(OptionIndex index) const
{
    // Before the options are built, nothing counts as chosen.
    return m_options[index] && m_options[index]->chosen();
}

bool ShareView::publicVideoChosen() const
{
    // One public video is enough: a private YouTube export with a public Vimeo one gives true, a
    // private YouTube export alone gives false.
    return (chosen(YOUTUBE) && !m_options[YOUTUBE]->isPrivate()) || (chosen(VIMEO) && !m_options[VIMEO]->isPrivate());
}

void ShareView::createChildren()
{
    CustomNavigatorContent::createChildren();
    auto layout = std::make_shared<platform::ui::VerticalLayout>();
    layout->setGap(0);
    layout->setPaddingLeft(PADDING);
    layout->setPaddingRight(PADDING);
    layout->setPaddingBottom(10);
    setLayout(layout);

    auto top = box(false, 20);
    top->setPercentWidth(100);
    top->setMaxHeight(TOP_ROW_MAX_HEIGHT);

    auto left = box(true, 0);
    // The left column takes 30 percent of the row for message and picture, the right one 70 for
    // name and options.
    left->setPercentWidth(30);
    left->setPercentHeight(100);
    m_messageBox = std::make_shared<platform::ui::TextArea>();
    m_messageBox->setPercentWidth(100);
    m_messageBox->setHeight(MESSAGE_HEIGHT);
    m_messageBox->setText(m_defaultMessage);
    m_messageBox->addEventListener(FocusEvent::FOCUS_IN, this, &ShareView::onMessageFocusIn);
    m_messageBox->addEventListener(FocusEvent::FOCUS_OUT, this, &ShareView::onMessageFocusOut);
    m_pointer = std::make_shared<platform::ui::Spacer>();
    m_pointer->setPercentWidth(100);
    m_pointer->setHeight(POINTER_HEIGHT);
    // A small triangle under the message box pointing at the picture: the box reads as a speech bubble.
    auto& g = m_pointer->graphics();
    g.beginFill(BUBBLE_COLOR);
    // The corners are (50, 0), (80, 0) and (65, 15), so the tip sits in the middle of the base and
    // touches the spacer's lower edge.
    g.moveTo(POINTER_INSET, 0);
    g.lineTo(POINTER_INSET + POINTER_WIDTH, 0);
    g.lineTo(POINTER_INSET + POINTER_WIDTH / 2, POINTER_HEIGHT);
    g.lineTo(POINTER_INSET, 0);
    g.endFill();
    m_picture->setPercentWidth(100);
    m_picture->setPercentHeight(100);
    m_picture->setScaleMode(platform::ui::Image::LETTERBOX);
    m_picture->setVerticalAlign(platform::ui::VerticalAlign::TOP);
    left->addElement(m_messageBox);
    left->addElement(m_pointer);
    left->addElement(m_picture);

    auto right = box(true, 0);
    right->setPercentWidth(70);
    auto nameRow = box(false, 0);
    nameRow->setPercentWidth(100);
    std::static_pointer_cast<platform::ui::HorizontalLayout>(nameRow->layout())->setVerticalAlign(platform::ui::VerticalAlign::MIDDLE);
    m_nameLabel = std::make_shared<platform::ui::Label>();
    m_nameLabel->setText(CaptionManager::getCaption("PublishName"));
    m_nameLabel->setPercentWidth(100);
    m_nameInput = std::make_shared<platform::ui::TextInput>();
    m_nameInput->setPercentWidth(100);
    nameRow->addElement(m_nameLabel);
    nameRow->addElement(m_nameInput);
    // The list stays empty here; addRows fills it once there are options.
    m_optionList = box(true, 0);
    m_optionList->setPercentWidth(100);
    right->addElement(nameRow);
    right->addElement(m_optionList);

    top->addElement(left);
    top->addElement(right);
    addElement(top);

    auto spacer = std::make_shared<platform::ui::Spacer>();
    // This spacer takes the free height and so pushes the button row to the bottom of the view.
    spacer->setPercentHeight(100);
    addElement(spacer);

    auto bottom = box(false, 0);
    bottom->setPercentWidth(100);
    std::static_pointer_cast<platform::ui::HorizontalLayout>(bottom->layout())->setVerticalAlign(platform::ui::VerticalAlign::MIDDLE);
    m_back = std::make_shared<WizardButton>();
    m_back->setLabel(CaptionManager::getCaption("Back"));
    m_back->addEventListener(Button::CLICK, this, &ShareView::onBack);
    m_dots = std::make_shared<projects::cinefoldMobile::components::Dots>(2, 2);
    m_dots->setPercentWidth(100);
    m_publish = std::make_shared<WizardButton>();
    m_publish->setLabel(CaptionManager::getCaption("Publish"));
    m_publish->addEventListener(Button::CLICK, this, &ShareView::onPublish);
    bottom->addElement(m_back);
    bottom->addElement(m_dots);
    bottom->addElement(m_publish);
    addElement(bottom);

    // If the context came first, the rows are added now; otherwise this call returns at once and
    // onContextInitialized makes the rows.
    addRows();
    if (m_options[LUMACUT])
        m_options[LUMACUT]->refresh();
    // No source and no property name stand for a full update, in which no option is skipped.
    refreshFor(nullptr, {});
    // A snapshot taken before the controls existed was passed over by showSnapshot, so it is
    // picked up here.
    showSnapshot();
}

// The rows come once both the options (with the context) and the list (with the children) exist.
void ShareView::addRows()
{
    // Both createChildren and onContextInitialized call this. The first two checks wait for the
    // later of them, and the last keeps rows from being added twice.
    if (!m_optionList || !m_options[LUMACUT] || m_rows[LUMACUT])
        return;
    for (int i = 0; i < OPTION_COUNT; ++i) {
        m_rows[i] = std::make_shared<ExportOptionItemRenderer>();
        m_rows[i]->setPercentWidth(100);
        // The row index equals the option index, and the rows appear in the order of OptionIndex.
        m_rows[i]->setData(m_options[i]);
        m_optionList->addElement(m_rows[i]);
    }
}

void ShareView::refresh()
{
    refreshFor(nullptr, {});
}

void ShareView::onOptionChange(platform::core::Event& event)
{
    auto* change = dynamic_cast<PropertyChangeEvent*>(&event);
    if (!change)
        return;
    // The changed option is passed along so that refreshFor does not refresh the one that has just
    // reported.
    refreshFor(dynamic_cast<const ExportOption*>(event.target()), change->property());
}

void ShareView::refreshFor(const ExportOption* source, const std::string& change)
{
    // The message goes only with a Facebook or Twitter post, so without either there is nothing to
    // write.
    if (m_messageBox)
        m_messageBox->setEnabled(chosen(FACEBOOK) || chosen(TWITTER));
    // Choosing a video target or making it private can change what the rule for Facebook and
    // Twitter allows, so the others are checked again. A change of any other property updates only
    // the message box and the publish button.
    if (change.empty() || change == "selected" || change == "private") {
        // The video targets come before Facebook and Twitter, whose rule depends on them.
        for (OptionIndex index : {YOUTUBE, VIMEO, FACEBOOK, TWITTER, LUMACUT})
            if (m_options[index] && m_options[index].get() != source)
                m_options[index]->refresh();
    }
    // Evaluated after the refreshes, which may have changed what is chosen. Facebook and Twitter
    // do not count, as they only announce a video exported elsewhere.
    if (m_publish)
        m_publish->setEnabled(chosen(LUMACUT) || chosen(YOUTUBE) || chosen(VIMEO));
}

void ShareView::onSnapshotCaptured(platform::core::Event&)
{
    showSnapshot();
}

void ShareView::showSnapshot()
{
    // The message box and the name input are made in the same createChildren call, so this check
    // covers both.
    if (!m_nameInput)
        return;
    auto* shareContext = camera::views::shareContext(context());
    if (!shareContext)
        return;
    const Variant& snapshot = shareContext->snapshot();
    // A snapshot can be pixels or a string that the image takes as its source; anything else,
    // including no snapshot, empties the picture so that an old one does not remain.
    if (auto pixels = snapshot.asNative<platform::display::BitmapData>())
        m_picture->setSource(pixels);
    else if (snapshot.isString())
        m_picture->setSource(snapshot.asString());
    else
        m_picture->clearSource();
    const auto& share = shareContext->currentShare();
    m_nameInput->setText(share ? share->name : std::string());
    // A new share starts from the default message; the same share keeps what the user typed.
    if (!share || share != m_messageShare.lock()) {
        // Held weakly, so the view does not keep a finished share alive. If the old share is gone,
        // lock gives null, which differs from any new share and brings the default message back.
        m_messageShare = share;
        m_messageBox->setText(m_defaultMessage);
    }
}

bool ShareView::fromMessageField(const platform::core::Event& event) const
{
    // Focus lands on the inner text display when the box has one, otherwise on the box itself.
    // Both are brought to the dispatcher type so that the event's target can be compared with
    // either.
    const platform::core::IEventDispatcher* field = m_messageBox->textDisplay().get();
    return event.target() == (field ? field : static_cast<const platform::core::IEventDispatcher*>(m_messageBox.get()));
}

void ShareView::onMessageFocusIn(platform::core::Event& event)
{
    // Only the untouched default is removed, so text the user wrote earlier survives a return to
    // the field. A disabled box keeps showing the default.
    if (fromMessageField(event) && m_messageBox->enabled() && m_messageBox->text() == m_defaultMessage)
        m_messageBox->setText("");
}

void ShareView::onMessageFocusOut(platform::core::Event& event)
{
    // Text of blanks alone counts as empty and gives way to the default message.
    if (fromMessageField(event) && platform::core::trim(m_messageBox->text()).empty())
        m_messageBox->setText(m_defaultMessage);
}

void ShareView::onBack(platform::core::Event&)
{
    // Going back writes nothing to the share; the name and options reach it only through
    // onPublish.
    execute(projects::cinefoldMobile::utils::Commands::CHANGE_VIEW, Variant(static_cast<int32_t>(LumacutCameraConstants::THEMES)));
}

void ShareView::onPublish(platform::core::Event&)
{
    auto* shareContext = camera::views::shareContext(context());
    auto share = shareContext ? shareContext->currentShare() : nullptr;
    // Without a current share there is nothing to write to, so the click ends in a warning and no
    // command runs.
    if (!share) {
        foundation::utils::logging::CustomLogger::getInstance(this).warn("Publish without a share under way");
        return;
    }
    auto token = std::make_shared<applications::cinefold::controllers::ExportToken>("", 0);
    // The destinations start empty, so the token lists just the targets chosen below.
    token->clearDestinations();
    if (chosen(LUMACUT))
        token->addDestination(exportIds::ExportTypes::Lumacut, false);
    // YouTube and Vimeo each carry their own private setting, so one may be private while the
    // other is public.
    if (chosen(YOUTUBE))
        token->addDestination(exportIds::ExportTypes::YouTube, m_options[YOUTUBE]->isPrivate());
    if (chosen(VIMEO))
        token->addDestination(exportIds::ExportTypes::Vimeo, m_options[VIMEO]->isPrivate());
    // Facebook and Twitter are flags on the token and not destinations, because they receive a
    // post rather than the video.
    token->shareOnFacebook = chosen(FACEBOOK);
    token->shareOnTwitter = chosen(TWITTER);
    const std::string message = m_messageBox->text();
    // An unchanged default is passed on as an empty message, so the token carries only text the
    // user wrote.
    token->shareMessage = message == m_defaultMessage ? std::string() : message;
    share->exportToken = token;
    // The share holds the same token object, so this setting still reaches it after the assignment
    // above. A themeId of 3 turns the theme on; 0 or a negative one leaves it off.
    token->useTheme = share->themeId > 0;
    share->name = m_nameInput->text();
    share->enabled = true;
    // The share is complete before this call, because the command is handed that share and may
    // read it at once.
    execute(projects::cinefoldMobile::utils::Commands::CLEAR_PUBLISH, Variant::native(share));
}

}  // namespace camera::views
