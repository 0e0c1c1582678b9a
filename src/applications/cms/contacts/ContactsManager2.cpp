/*
 * Sends user searches and project invitations over the RPC connection and turns the answers into
 * events or project changes. Each request puts up a loading text, sends its call and files the
 * call's token with that text and, for invitations, the project. The answer handlers take the
 * filed value back by token, use the result and remove the same text; a fault goes through
 * onCallFailed instead. Text put up by a request must therefore equal the text filed with it, or
 * the blocker would stay.
 */
#include "applications/cms/contacts/ContactsManager2.h"

#include "applications/cms/contacts/UserSearchEvent.h"
#include "applications/cms/models/Project.h"

#include "platform/core/Text.h"
#include "platform/remoting/AsyncToken.h"
#include "platform/runtime/Clock.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/events/CollaborationSpaceEvent.h"
#include "services/rpc/events/RPCEvent.h"
#include "services/rpc/models/User.h"
#include "services/rpc/utils/ReplyValues.h"

namespace applications::cms::contacts {

using platform::core::ObservableList;
using platform::core::Variant;
using services::rpc::events::CollaborationSpaceEvent;
using services::rpc::events::RPCEvent;
using services::rpc::models::User;
using services::rpc::utils::ReplyValues;

namespace {

// A missing child reads as an empty string, so a hit without a role, for example, still gives a
// user.
std::string childText(const platform::xml::XMLNode& element, std::string_view name)
{
    auto child = element.firstElement(name);
    return child ? child.stringValue() : std::string();
}

}  // namespace

// The listeners stay on for the manager's whole life. They also hear answers to calls made by
// others on this connection, which is why each handler checks the token before it does anything
// else.
ContactsManager2::ContactsManager2(services::rpc::RPCConnection& rpcConnection) : CMSRPCManager(rpcConnection)
{
    rpcConnection.addEventListener(RPCEvent::SEARCH_RESULTS, this, &ContactsManager2::onSearchResults);
    rpcConnection.addEventListener(RPCEvent::USER_SEARCH_RESULTS, this, &ContactsManager2::onUserSearchResults);
    rpcConnection.addEventListener(
        CollaborationSpaceEvent::INVITATION_URL_CREATED, this, &ContactsManager2::onInvitationUrlCreated);
    rpcConnection.addEventListener(
        CollaborationSpaceEvent::INVITATION_EMAIL_SENT, this, &ContactsManager2::onInvitationEmailSent);
}

// The connection is held by reference and can outlive the manager, so the same four pairs of type
// and handler must come off here. A listener added in the constructor needs its counterpart in
// this list.
ContactsManager2::~ContactsManager2()
{
    auto& connection = rpcConnection();
    connection.removeEventListener(RPCEvent::SEARCH_RESULTS, this, &ContactsManager2::onSearchResults);
    connection.removeEventListener(RPCEvent::USER_SEARCH_RESULTS, this, &ContactsManager2::onUserSearchResults);
    connection.removeEventListener(
        CollaborationSpaceEvent::INVITATION_URL_CREATED, this, &ContactsManager2::onInvitationUrlCreated);
    connection.removeEventListener(
        CollaborationSpaceEvent::INVITATION_EMAIL_SENT, this, &ContactsManager2::onInvitationEmailSent);
}

void ContactsManager2::searchUsers(const std::string& term)
{
    block(SEARCH_USERS);
    fileCall(rpcConnection().performUserSearchGetXML(term), SEARCH_USERS);
}

void ContactsManager2::searchUsersSafe(const std::string& term)
{
    // Both searches share one loading text but are answered by different event types, so each has
    // its own handler and parser.
    block(SEARCH_USERS);
    fileCall(rpcConnection().performUserSearchGetObject(term), SEARCH_USERS);
}

void ContactsManager2::createInvitationUrl(const ProjectPtr& project)
{
    if (!project)
        return;
    block(FETCH_INVITATION_URL);
    // The server gets a moment, not a duration: with the clock at 1000000000000 the link expires
    // at 1002592000000.
    double expiry = platform::runtime::Clock::wallClock() + INVITATION_LIFETIME_MS;
    // The project is filed with the call because the answer's handler needs it to know where the
    // URL belongs.
    fileCall(rpcConnection().createCollaborationSpaceInvitationURL(
                 project->collaborationSpaceId(), INVITATION_COUNT, expiry),
        FETCH_INVITATION_URL, Variant::native(project));
}

void ContactsManager2::sendInvitationUrl(const ProjectPtr& project, const std::vector<std::string>& emails,
    const std::vector<double>& userIds, const std::string& targetPage)
{
    if (!project)
        return;
    block(SEND_INVITATIONS);
    fileCall(rpcConnection().sendCollaborationSpaceInvitation(project->collaborationSpaceId(), emails, userIds,
                 targetPage),
        SEND_INVITATIONS, Variant::native(project));
}

void ContactsManager2::fileCall(const Token& token, const std::string& message, Variant subject)
{
    // The filed value has the form {message, subject}. The message is what onCallFailed unblocks,
    // and the subject stays undefined for searches.
    cacheToken(token, Variant::object({{CALL_MESSAGE, message}, {CALL_SUBJECT, std::move(subject)}}));
}

void ContactsManager2::onCallFailed(const Variant& value)
{
    // A value without a message string has no loading text to take off.
    Variant message = value.get(CALL_MESSAGE);
    if (message.isString())
        unblock(message.asString());
}

void ContactsManager2::onSearchResults(platform::core::Event& event)
{
    // An undefined value means that the token was not filed by this manager, so neither the list
    // nor the blocker may be touched.
    if (uncacheEventToken(event).isUndefined())
        return;
    // A reply that is not a string is read as empty text and gives an empty list, so listeners
    // still hear that the search has ended.
    const Variant& reply = static_cast<RPCEvent&>(event).tokent()->result();
    dispatchUsers(usersFromSearchXML(reply.isString() ? reply.asString() : std::string()));
    unblock(SEARCH_USERS);
}

void ContactsManager2::onUserSearchResults(platform::core::Event& event)
{
    if (uncacheEventToken(event).isUndefined())
        return;
    dispatchUsers(usersFromSearchObjects(static_cast<RPCEvent&>(event).tokent()->result()));
    unblock(SEARCH_USERS);
}

void ContactsManager2::onInvitationUrlCreated(platform::core::Event& event)
{
    Variant call = uncacheEventToken(event);
    if (call.isUndefined())
        return;
    // The loading text comes off below even when the filed subject gives no project.
    if (auto project = call.get(CALL_SUBJECT).asNative<models::Project>())
        project->setInvitationURL(ReplyValues::text(static_cast<RPCEvent&>(event).tokent()->result()));
    unblock(FETCH_INVITATION_URL);
}

void ContactsManager2::onInvitationEmailSent(platform::core::Event& event)
{
    if (uncacheEventToken(event).isUndefined())
        return;
    unblock(SEND_INVITATIONS);
}

void ContactsManager2::dispatchUsers(std::shared_ptr<ObservableList> users)
{
    dispatchEvent(std::make_shared<UserSearchEvent>(UserSearchEvent::USERS, std::move(users)));
}

std::shared_ptr<ObservableList> ContactsManager2::usersFromSearchXML(const std::string& reply)
{
    auto users = std::make_shared<ObservableList>();
    // XML allows one root element only. The wrapper lets a reply with several elements side by
    // side, or with none, parse as one document.
    auto parsed = platform::xml::XMLDocument::parse("<root>" + reply + "</root>");
    if (!parsed)
        return users;
    for (const auto& group : parsed.document().root().elements("users")) {
        // Hits count at any depth below a "users" element, while that element itself must stand
        // directly under the wrapper.
        for (const auto& hit : group.descendants("hit")) {
            users->addItem(Variant::native(User::createContact(childText(hit, "email"), "", false,
                platform::core::parseLeadingInt(childText(hit, "objectid"), 10), childText(hit, "firstname"),
                childText(hit, "lastname"), "", childText(hit, "username"), childText(hit, "role"))));
        }
    }
    return users;
}

std::shared_ptr<ObservableList> ContactsManager2::usersFromSearchObjects(const Variant& reply)
{
    auto users = std::make_shared<ObservableList>();
    if (!reply.isArray() && !reply.isList())
        return users;
    for (const auto& entry : reply.asArray()) {
        // The arguments follow the order used for the XML reply. Email stays blank and no role is
        // passed, but the thumbnail, blank there, is filled here.
        users->addItem(Variant::native(User::createContact("", "", false, ReplyValues::number(entry, "userId"),
            ReplyValues::text(entry, "firstName"), ReplyValues::text(entry, "lastName"),
            ReplyValues::text(entry, "thumbnailURL"), ReplyValues::text(entry, "userName"))));
    }
    return users;
}

}  // namespace applications::cms::contacts
