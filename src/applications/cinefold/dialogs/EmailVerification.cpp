/*
 * Shows a dialog asking the user to verify an email address, to accept mailings, or both, and
 * sends the matching command on a click. setUser() picks a set of caption keys from the user's two
 * flags and stores the resolved texts. The texts live in fields as well as in labels, so the user
 * can be set before or after createChildren() builds the labels.
 */
#include "applications/cinefold/dialogs/EmailVerification.h"

#include "applications/cms/CMSApplication.h"
#include "applications/cms/commands/Commands.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/display/PointerEvent.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/Label.h"
#include "platform/ui/VerticalAlign.h"

namespace applications::cinefold::dialogs {

using foundation::kernel::captions::CaptionManager;

namespace {

// The caption keys of the four texts for one combination of the user's flags.
struct Texts {
    const char* header;
    const char* text;
    const char* linkHint;
    const char* send;
};

// Returns null when the address is verified and mailings are accepted, as nothing is left to ask.
// The result points to static data, so the caller may keep it and must not free it.
const Texts* textsFor(bool emailVerified, bool acceptsSpam)
{
    static const Texts both{"EmailAndSpamVerificationHeader", "EmailAndSpamVerificationText",
        "EmailAndSpamVerificationLinkHint", "SendVerificationEmailAndAcceptSpam"};
    static const Texts email{
        "EmailVerificationHeader", "EmailVerificationText", "EmailVerificationLinkHint", "SendVerificationEmail"};
    static const Texts spam{"SpamVerificationHeader", "SpamVerificationText", "SpamVerificationLinkHint", "AcceptSpam"};
    // An unverified address with mailings accepted asks for the verification alone; with neither,
    // one text set covers both.
    if (!emailVerified)
        return acceptsSpam ? &email : &both;
    return acceptsSpam ? nullptr : &spam;
}

// A small warning sign: an amber triangle with an exclamation mark.
std::shared_ptr<platform::ui::UIComponent> warningIcon()
{
    auto icon = std::make_shared<platform::ui::UIComponent>();
    icon->setWidth(18);
    icon->setHeight(16);
    auto& g = icon->graphics();
    g.beginFill(0xF0A30A);
    // The outline runs from the top centre to both bottom corners and back, filling the whole 18
    // by 16 area.
    g.moveTo(9, 0);
    g.lineTo(18, 16);
    g.lineTo(0, 16);
    g.lineTo(9, 0);
    g.endFill();
    g.beginFill(0xFFFFFF);
    // Bar and dot are 2 wide from x = 8, which centres them on the tip at x = 9; the gap from y =
    // 11 to 12 separates them.
    g.drawRect(8, 5, 2, 6);
    g.drawRect(8, 12, 2, 2);
    g.endFill();
    return icon;
}

}  // namespace

EmailVerification::EmailVerification() = default;
EmailVerification::~EmailVerification() = default;

// With no user, or one who has nothing left to confirm, all four texts become empty.
void EmailVerification::setUser(std::shared_ptr<User> user)
{
    m_user = std::move(user);
    const Texts* keys = m_user ? textsFor(m_user->emailVerified(), m_user->acceptsSpam()) : nullptr;
    // Takes a pointer to a member of Texts, so one lambda can fetch the caption for each of the
    // four fields.
    auto caption = [keys](const char* Texts::*field) {
        return keys ? CaptionManager::getCaption(keys->*field) : std::string();
    };
    setHeaderText(caption(&Texts::header));
    setText(caption(&Texts::text));
    setLinkHint(caption(&Texts::linkHint));
    setSendText(caption(&Texts::send));
}

void EmailVerification::show(const std::shared_ptr<platform::ui::Label>& label, const std::string& text)
{
    // Labels do not exist before createChildren(); until then the text is only kept in its field.
    if (label)
        label->setText(text);
}

void EmailVerification::setHeaderText(const std::string& value)
{
    m_headerText = value;
    show(m_headerLabel, value);
}

void EmailVerification::setText(const std::string& value)
{
    m_text = value;
    show(m_textLabel, value);
}

void EmailVerification::setLinkHint(const std::string& value)
{
    m_linkHint = value;
    show(m_linkHintLabel, value);
}

void EmailVerification::setSendText(const std::string& value)
{
    m_sendText = value;
    show(m_sendLabel, value);
}

// A wrapping label takes the full width, which gives its text a limit to break at; other labels
// keep their natural width unless the caller sets one.
std::shared_ptr<platform::ui::Label> EmailVerification::makeLabel(const std::string& text, bool wrap)
{
    auto label = std::make_shared<platform::ui::Label>();
    label->setStyleName(STYLE_NAME);
    label->setText(text);
    if (wrap) {
        label->setPercentWidth(100);
        label->setWordWrap(true);
    }
    return label;
}

// Adds the rows from top to bottom: icon with header, explanation, link hint, then the clickable
// send text. Each label starts with the text stored so far, and later setter calls update it
// through show().
void EmailVerification::createChildren()
{
    // The base class goes first, before its layout component is fetched and filled.
    VerificationDialog::createChildren();
    const auto& content = layoutComponent();

    auto row = std::make_shared<platform::ui::Group>();
    auto rowLayout = std::make_shared<platform::ui::HorizontalLayout>();
    rowLayout->setVerticalAlign(platform::ui::VerticalAlign::MIDDLE);
    row->setLayout(rowLayout);
    row->setPercentWidth(100);
    row->addElement(warningIcon());
    m_headerLabel = makeLabel(m_headerText, false);
    m_headerLabel->setStyle("fontWeight", std::string("bold"));
    row->addElement(m_headerLabel);
    content->addElement(row);

    m_textLabel = makeLabel(m_text, true);
    content->addElement(m_textLabel);
    m_linkHintLabel = makeLabel(m_linkHint, true);
    content->addElement(m_linkHintLabel);
    m_sendLabel = makeLabel(m_sendText, false);
    // Full width without wrapping, so the click area spans the row and not just the words.
    m_sendLabel->setPercentWidth(100);
    m_sendLabel->setStyle("textDecoration", std::string("underline"));
    m_sendLabel->setUseHandCursor(true);
    m_sendLabel->addEventListener(platform::display::PointerEvent::CLICK, this, &EmailVerification::onSendClick);
    content->addElement(m_sendLabel);
}

void EmailVerification::onSendClick(platform::core::Event&)
{
    // Without an application context or a command manager the click does nothing. The same command
    // is sent whichever text set is shown.
    auto context = cms::CMSApplication::context();
    if (context && context->commandManager())
        context->commandManager()->execute(cms::commands::Commands::SEND_VERIFICATION_EMAIL);
}

}  // namespace applications::cinefold::dialogs
