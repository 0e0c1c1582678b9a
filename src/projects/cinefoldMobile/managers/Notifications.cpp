/*
 * Posts device notifications for finished uploads and exports and reacts when the user picks one.
 * Each notification goes out under a code whose prefix names its kind, and onChosen reads that
 * prefix back to decide whether the attached data is an address to open. One shared instance owns
 * the platform manager and its listener. On a platform without support that manager stays empty
 * and the notify calls do nothing.
 */
#include "projects/cinefoldMobile/managers/Notifications.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/Text.h"
#include "platform/device/Notifications.h"
#include "platform/device/URLOpener.h"
#include "platform/runtime/RandomNumbers.h"
#include "projects/cinefoldMobile/uploader/ShareFileReferenceTicket.h"

namespace projects::cinefoldMobile::managers {

using foundation::utils::logging::CustomLogger;
using platform::device::Notification;
using platform::device::NotificationEvent;

namespace {
// The function-local static is created on first use. After resetForTests empties it, the next
// instance() call builds a new object, and references taken earlier are no longer valid.
std::unique_ptr<Notifications>& holder()
{
    static std::unique_ptr<Notifications> instance;
    return instance;
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    // Searching backwards from position 0 can match only at the very start, so the rest of the
    // text is not scanned.
    return text.rfind(prefix, 0) == 0;
}
}  // namespace

Notifications& Notifications::instance()
{
    auto& made = holder();
    if (!made)
        made.reset(new Notifications());
    return *made;
}

void Notifications::resetForTests()
{
    holder().reset();
}

Notifications::Notifications()
{
    try {
        m_manager = platform::device::NotificationManager::create();
        m_manager->addEventListener(NotificationEvent::NOTIFICATION_CHOSEN, this, &Notifications::onChosen);
    } catch (const platform::device::ArgumentError&) {
        // Missing support is not fatal: the object stays usable with a null manager, which the
        // other methods test for.
        CustomLogger::getInstance(this).error("The notification native extension has no support for this platform.");
        m_manager.reset();
    }
}

Notifications::~Notifications()
{
    if (m_manager)
        m_manager->removeEventListener(NotificationEvent::NOTIFICATION_CHOSEN, this, &Notifications::onChosen);
}

// The prefix carries the kind of notification for onChosen; the random part keeps notifications of
// the same kind apart.
std::string Notifications::code(const std::string& prefix)
{
    return prefix + platform::core::numberToString(platform::runtime::RandomNumbers::random());
}

void Notifications::notifyUpload(const application::fileUploader::FileReferenceTicketPtr& entry)
{
    if (!m_manager || !entry)
        return;
    // The ticket's runtime type picks the wording: a share ticket reads "shared", any other ticket
    // "uploaded".
    const bool shared = std::dynamic_pointer_cast<uploader::ShareFileReferenceTicket>(entry) != nullptr;
    Notification notification;
    notification.tickerText = notification.title = "Lumacut upload completed";
    notification.body = "'" + entry->name() + "' was succesfully " + (shared ? "shared" : "uploaded") +
                        " to your Lumacut account.";
    notification.actionData = platform::core::Variant::native(entry);
    m_manager->notify(code(UPLOAD_PREFIX), notification);
}

void Notifications::notifyExport(const application::fileUploader::FileReferenceTicketPtr& entry,
    const applications::cinefold::controllers::ExportToken& token)
{
    if (!m_manager)
        return;
    Notification notification;
    std::string prefix;
    // The order sets the priority: a token with both addresses is announced as a YouTube export. A
    // YouTube address made up of blanks counts as none.
    if (!platform::core::trim(token.youtubeURL()).empty()) {
        notification.tickerText = notification.title = "YouTube export completed";
        notification.body = "Click to view it on YouTube";
        notification.actionData = token.youtubeURL();
        prefix = YOUTUBE_EXPORT_PREFIX;
    } else if (!token.vimeoURL().empty()) {
        notification.tickerText = notification.title = "Vimeo export completed";
        notification.body = "Click to view it on Vimeo";
        notification.actionData = token.vimeoURL();
        prefix = VIMEO_EXPORT_PREFIX;
    } else {
        notification.tickerText = notification.title = "Lumacut export completed";
        // The entry may be null here, in which case the token supplies the name.
        notification.body = "'" + (entry ? entry->name() : token.name()) +
                            "' was succesfully exported to your Lumacut account.";
        notification.actionData = platform::core::Variant::native(entry);
        prefix = EXPORT_PREFIX;
    }
    m_manager->notify(code(prefix), notification);
}

void Notifications::onChosen(platform::core::Event& event)
{
    auto* chosen = dynamic_cast<NotificationEvent*>(&event);
    if (!chosen || !m_manager)
        return;
    m_manager->cancel(chosen->code());
    // The prefix is checked before the data is read as an address, because upload and plain export
    // notifications carry a ticket instead. Choosing one of those only cancels the notification.
    if (startsWith(chosen->code(), YOUTUBE_EXPORT_PREFIX) || startsWith(chosen->code(), VIMEO_EXPORT_PREFIX)) {
        // Only web addresses leave for the browser.
        const auto url = chosen->actionData().toString();
        if (!platform::device::URLOpener::open(url))
            CustomLogger::getInstance(this).warn("Not opening an export address that is not a web address");
    }
}

}  // namespace projects::cinefoldMobile::managers
