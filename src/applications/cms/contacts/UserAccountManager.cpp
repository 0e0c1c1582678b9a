/*
 * Turns account requests into RPC calls and reports their outcome as events. A request adds its
 * answer listener if none is on, puts up a loading text, sends the call and files the token with
 * the kind of call. An answer or a fault removes the listener and the text; an answer then
 * dispatches the matching event. Adding and editing share one answer type, so m_pending tells them
 * apart, while m_deleting tracks deletion separately.
 */
#include "applications/cms/contacts/UserAccountManager.h"

#include "applications/cms/contacts/AddOrEditUserConstants.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/codecs/MD5.h"
#include "platform/remoting/AsyncToken.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/events/UserRPCEvent.h"
#include "services/rpc/models/FlexApplicationContext.h"
#include "services/rpc/utils/ReplyValues.h"

#include <cmath>
#include <limits>

namespace applications::cms::contacts {

using foundation::kernel::captions::CaptionManager;
using platform::core::Variant;
using services::rpc::events::RPCEvent;
using services::rpc::events::UserRPCEvent;
using services::rpc::utils::ReplyValues;

namespace {

const std::string ACCOUNT_CALL = "accountCall";
const std::string ADDING = "add";
const std::string EDITING = "edit";
const std::string DELETING = "delete";

// The three readers give a missing field a neutral value instead of failing: empty text, NaN or
// false.
std::string text(const IUserAccountManager::Fields& fields, const std::string& name)
{
    auto found = fields.find(name);
    return found == fields.end() ? std::string() : ReplyValues::text(found->second);
}

double number(const IUserAccountManager::Fields& fields, const std::string& name)
{
    auto found = fields.find(name);
    return found == fields.end() ? std::numeric_limits<double>::quiet_NaN() : ReplyValues::number(found->second);
}

bool flag(const IUserAccountManager::Fields& fields, const std::string& name)
{
    auto found = fields.find(name);
    return found != fields.end() && found->second.toBoolean();
}

}  // namespace

// The caption is looked up on the first call, not during static initialization, and then kept.
// Blocking and unblocking thus use the same text.
const std::string& UserAccountManager::CREATING_USER()
{
    static const std::string caption = CaptionManager::getCaption("CreatingUserMessage");
    return caption;
}

const std::string& UserAccountManager::DELETING_USER()
{
    static const std::string caption = CaptionManager::getCaption("DeletingUserMessage");
    return caption;
}

const std::string& UserAccountManager::EDITING_USER()
{
    static const std::string caption = CaptionManager::getCaption("EditingUserMessage");
    return caption;
}

UserAccountManager::UserAccountManager(services::rpc::RPCConnection& rpcConnection)
    : ContactsManager2(rpcConnection)
{
}

// Takes off listeners of calls still unanswered, so that a late answer cannot reach a destroyed
// manager. Both helpers do nothing when no listener is on.
UserAccountManager::~UserAccountManager()
{
    stopCreatedOrEdited();
    stopDeleted();
}

void UserAccountManager::addUser(const Fields& fields)
{
    sendUser(fields, true);
}

void UserAccountManager::editUser(const Fields& fields)
{
    sendUser(fields, false);
}

void UserAccountManager::sendUser(const Fields& fields, bool isNew)
{
    // Without a workspace or application context the marketplace id goes out as NaN and the
    // employer name empty. An edit sends the name empty in either case.
    double marketplaceId = std::numeric_limits<double>::quiet_NaN();
    std::string employerName;
    auto workspace = context();
    if (workspace && workspace->applicationContext()) {
        marketplaceId = workspace->applicationContext()->marketplaceId();
        if (isNew)
            employerName = workspace->applicationContext()->userEmployerName();
    }

    std::string password = text(fields, "password");
    bool passwordIsDigestOrEmpty = true;
    // There are three cases. A new user's password is sent as its MD5 hash with the flag true. An
    // edit that still holds the placeholder "********" sends an empty password with the flag true,
    // which keeps the old one. An edit with other text, such as "abc", sends that text with the
    // flag false.
    if (isNew) {
        password = platform::codecs::MD5::hashText(password);
    } else if (password == AddOrEditUserConstants::DUMMY_PASSWORD) {
        password.clear();
    } else {
        passwordIsDigestOrEmpty = false;
    }

    // The listener goes on only when no add or edit is pending, and this test must come before
    // m_pending is set below.
    if (m_pending == Pending::NONE)
        rpcConnection().addEventListener(
            UserRPCEvent::USER_CREATED_OR_EDITED, this, &UserAccountManager::onUserCreatedOrEdited);
    m_pending = isNew ? Pending::ADD : Pending::EDIT;
    block(isNew ? CREATING_USER() : EDITING_USER());

    auto token = rpcConnection().editOrCreateUser(marketplaceId, isNew ? -1 : number(fields, "userId"),
        text(fields, "firstName"), text(fields, "lastName"), employerName, text(fields, "userName"), password, "",
        text(fields, "email"), "", "", "", "", isNew ? false : flag(fields, "acceptsSpam"), passwordIsDigestOrEmpty,
        -1, number(fields, "userProfileImageId"));
    // Filed only so that a failed call takes its loading text off.
    fileCall(token, isNew ? CREATING_USER() : EDITING_USER(), Variant::object({{ACCOUNT_CALL, isNew ? ADDING : EDITING}}));
}

void UserAccountManager::deleteUser(double first, double second, bool flag)
{
    // The flag is tested before it is set, so the listener is added only if it is not on yet.
    if (!m_deleting)
        rpcConnection().addEventListener(UserRPCEvent::USER_DELETED, this, &UserAccountManager::onUserDeleted);
    m_deleting = true;
    block(DELETING_USER());
    fileCall(rpcConnection().deleteUser(first, second, flag), DELETING_USER(),
        Variant::object({{ACCOUNT_CALL, DELETING}}));
}

void UserAccountManager::onUserCreatedOrEdited(platform::core::Event& event)
{
    // Copied first, because stopCreatedOrEdited resets m_pending and the branch below still needs
    // to know which call was answered.
    Pending pending = m_pending;
    auto* rpcEvent = dynamic_cast<RPCEvent*>(&event);
    uncacheEventToken(event);
    // The state is cleared before any event goes out, so a listener can start the next account
    // call from its own handler.
    stopCreatedOrEdited();
    if (pending == Pending::EDIT) {
        // The outcome fields are filled and "userModifiedOnServer" is dispatched before
        // "userEdited", so listeners of the latter can read them.
        isUserModifiedOnServer(rpcEvent && rpcEvent->tokent() ? rpcEvent->tokent()->result() : Variant());
        unblock(EDITING_USER());
        dispatchEvent(USER_EDITED);
    } else {
        unblock(CREATING_USER());
        dispatchEvent(USER_ADDED);
    }
}

void UserAccountManager::onUserDeleted(platform::core::Event& event)
{
    uncacheEventToken(event);
    stopDeleted();
    unblock(DELETING_USER());
    dispatchEvent(USER_DELETED);
}

void UserAccountManager::onCallFailed(const Variant& value)
{
    // Only account calls carry a kind. Failures of other calls leave the account listeners alone
    // and go straight to the base class, which removes the loading text for both.
    Variant kind = value.get(CALL_SUBJECT).get(ACCOUNT_CALL);
    if (kind.isString()) {
        if (kind.asString() == DELETING)
            stopDeleted();
        else
            stopCreatedOrEdited();
    }
    ContactsManager2::onCallFailed(value);
}

void UserAccountManager::stopCreatedOrEdited()
{
    // Called from the answer, the fault and the destructor, so a repeated call must do no harm.
    if (m_pending == Pending::NONE)
        return;
    m_pending = Pending::NONE;
    rpcConnection().removeEventListener(
        UserRPCEvent::USER_CREATED_OR_EDITED, this, &UserAccountManager::onUserCreatedOrEdited);
}

void UserAccountManager::stopDeleted()
{
    if (!m_deleting)
        return;
    m_deleting = false;
    rpcConnection().removeEventListener(UserRPCEvent::USER_DELETED, this, &UserAccountManager::onUserDeleted);
}

void UserAccountManager::isUserModifiedOnServer(const Variant& reply)
{
    // Reset first, so that a reply that cannot be parsed leaves false and no image URL rather than
    // the values of an earlier edit.
    m_userCouldBeModifiedOnServer = false;
    m_userProfileImageURL.reset();
    auto parsed = platform::xml::XMLDocument::parse(ReplyValues::text(reply));
    if (parsed) {
        auto root = parsed.document().root();
        bool refused = false;
        // The edit counts as refused when a "couldnotbemodified" element directly under the root
        // names an email or username. With <email>x</email> inside it the result is false; with
        // both children empty or absent it is true.
        for (const auto& refusal : root.elements("couldnotbemodified")) {
            for (const char* field : {"email", "username"}) {
                auto child = refusal.firstElement(field);
                if (child && !child.stringValue().empty())
                    refused = true;
            }
        }
        m_userCouldBeModifiedOnServer = !refused;
        // The image URL is read even from a refused edit, and it may stand at any depth.
        if (auto image = root.firstDescendant("newProfileImageURL"))
            m_userProfileImageURL = image.stringValue();
    }
    // Dispatched for unreadable replies too, so listeners must check the fields.
    dispatchEvent(USER_MODIFIED_ON_SERVER);
}

}  // namespace applications::cms::contacts
