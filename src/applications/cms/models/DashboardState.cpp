#include "applications/cms/models/DashboardState.h"

#include "applications/cms/CMSApplication.h"
#include "applications/cms/events/DashboardStateEvent.h"
#include "applications/cms/models/AbstractCMSContext.h"
#include "applications/cms/models/CMSFile.h"
#include "applications/cms/models/Folder.h"
#include "applications/cms/models/Project.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/Text.h"
#include "platform/remoting/AsyncToken.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/TimerEvent.h"
#include "platform/store/LocalStore.h"
#include "platform/xml/XMLParseResult.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/events/ItemPropertyEvent.h"
#include "services/rpc/events/RPCEvent.h"

#include <algorithm>
#include <cmath>

namespace applications::cms::models {

using foundation::utils::logging::CustomLogger;
using platform::core::Event;
using platform::core::Variant;
using platform::core::numberToString;
using platform::xml::XMLDocument;
using platform::xml::XMLNode;
using services::rpc::events::ItemPropertyEvent;
using services::rpc::events::RPCEvent;

namespace {

// The first child element of that name, appended when missing.
XMLNode childElement(XMLDocument& document, XMLNode parent, const std::string& name)
{
    if (auto existing = parent.firstElement(name))
        return existing;
    return parent.appendChild(document.createElement(name));
}

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> out;
    std::string::size_type begin = 0;
    while (true) {
        auto end = text.find(separator, begin);
        out.push_back(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos)
            return out;
        begin = end + 1;
    }
}

std::string settingText(const Variant& value)
{
    if (value.isBoolean())
        return value.asBoolean() ? "true" : "false";
    return value.toString();
}

}  // namespace

DashboardState& DashboardState::getInstance()
{
    static auto instance = std::make_shared<DashboardState>(services::rpc::RPCConnection::getInstance());
    return *instance;
}

DashboardState::DashboardState(services::rpc::RPCConnection& connection)
    : AbstractRPCManager(connection), m_contextProvider([] { return CMSApplication::context(); }),
      m_timer(std::make_unique<platform::runtime::Timer>(SYNC_INTERVAL))
{
    connection.addEventListener(RPCEvent::DASHBOARD_STATE, this, &DashboardState::onDashboardState);
    connection.addEventListener(ItemPropertyEvent::ITEM_PROPERTY_SET, this, &DashboardState::onItemPropertySet);
    m_timer->addEventListener(platform::runtime::TimerEvent::TICK, this, &DashboardState::onTick);
}

DashboardState::~DashboardState()
{
    m_timer->stop();
    m_timer->removeEventListener(platform::runtime::TimerEvent::TICK, this, &DashboardState::onTick);
    rpcConnection().removeEventListener(RPCEvent::DASHBOARD_STATE, this, &DashboardState::onDashboardState);
    rpcConnection().removeEventListener(
        ItemPropertyEvent::ITEM_PROPERTY_SET, this, &DashboardState::onItemPropertySet);
}

void DashboardState::setMapDirty(bool value)
{
    m_mapDirty = value;
    if (value && m_takenIn)
        dispatchEvent(Event::make(MAP_DIRTY));
}

void DashboardState::setPath(std::vector<std::string> value)
{
    m_path = std::move(value);
    updateAndStoreDashboardState();
}

void DashboardState::switchUser(double userId)
{
    const bool same = m_userId && (*m_userId == userId || (std::isnan(*m_userId) && std::isnan(userId)));
    if (m_userId && !same) {
        // Another user: nothing of the previous user's state may reach the new user's record.
        resetState();
        m_takenIn = false;
        m_serverTimestamp = 0;
    }
    m_userId = userId;
}

void DashboardState::resetState()
{
    m_document.reset();
    m_path.clear();
    m_settings.clear();
    m_lastEditId = -1;
    m_lastProjectId = -1;
    m_lastProjectFolderId = -1;
    m_dirty = false;
    m_mapDirty = false;
}

void DashboardState::fetchDashboardState(double userId)
{
    switchUser(userId);
    auto context = m_contextProvider ? m_contextProvider() : nullptr;
    if (!context || !context->users() || !context->users()->currentUser()) {
        CustomLogger::getInstance(this).debug("* No current user. Dashboard state not fetched.");
        return;
    }
    rpcConnection().getItemPropertyOffParty(context->users()->currentUser()->id(), PROPERTY_NAME);
}

void DashboardState::onDashboardState(Event& event)
{
    auto* answer = dynamic_cast<RPCEvent*>(&event);
    if (!answer || !answer->tokent())
        return;
    const Variant& result = answer->tokent()->result();
    std::string text = result.isString() ? result.asString() : result.isNullOrUndefined() ? "" : result.toString();
    setDashboardState(text, m_userId.value_or(std::nan("")));
}

std::optional<double> DashboardState::readTimestamp(const std::string& text, DocumentPtr* document)
{
    auto parsed = XMLDocument::parse(text);
    if (!parsed.ok() || !parsed.document().root())
        return std::nullopt;
    double timestamp = platform::core::parseLeadingInt(parsed.document().root().attribute("timestamp").value(), 10);
    if (document)
        *document = std::make_shared<XMLDocument>(std::move(parsed.document()));
    return std::isnan(timestamp) ? 0 : timestamp;
}

std::string DashboardState::localKey() const
{
    return LOCAL_KEY_PREFIX + (m_userId ? numberToString(*m_userId) : std::string("undefined"));
}

std::optional<std::string> DashboardState::readLocalCopy() const
{
    auto value = platform::store::LocalStore::getLocal(LOCAL_STORE_NAME)->get(localKey());
    if (!value.isString())
        return std::nullopt;
    return value.asString();
}

void DashboardState::setDashboardState(const std::string& text, double userId)
{
    switchUser(userId);
    DocumentPtr serverDocument;
    if (auto timestamp = readTimestamp(text, &serverDocument))
        m_serverTimestamp = *timestamp;
    else
        CustomLogger::getInstance(this).debug("[ERROR] server DashboardState invalid or timestamp invalid: " + text);

    DocumentPtr localDocument;
    double localTimestamp = 0;
    if (m_enableLocalStoring) {
        if (auto local = readLocalCopy()) {
            if (auto timestamp = readTimestamp(*local, &localDocument))
                localTimestamp = *timestamp;
            else
                CustomLogger::getInstance(this).debug(
                    "[ERROR] local DashboardState invalid or timestamp invalid: " + *local);
        }
    }

    DocumentPtr chosen = localDocument && localTimestamp > m_serverTimestamp ? localDocument : serverDocument;
    if (chosen) {
        m_document = chosen;
        if (!m_takenIn)
            takeIn(*chosen);
    }
    dispatchEvent(std::make_shared<events::DashboardStateEvent>(events::DashboardStateEvent::DASHBOARD_UPDATED));
}

void DashboardState::takeIn(const Document& document)
{
    m_takenIn = true;
    XMLNode root = document.root();
    XMLNode pathElement = root.firstElement("path");
    m_path = split(pathElement ? pathElement.text() : std::string(), '/');
    auto readId = [&](const char* name, double& field) {
        if (XMLNode element = root.firstElement(name)) {
            double value = platform::core::parseNumber(platform::core::trim(element.text()));
            if (value > 0)
                field = value;
        }
    };
    readId("lEId", m_lastEditId);
    readId("lPId", m_lastProjectId);
    readId("lPFId", m_lastProjectFolderId);
    for (const auto& element : root.elements("value")) {
        std::string text = element.text();
        Variant value = text == "true" ? Variant(true) : text == "false" ? Variant(false) : Variant(text);
        m_settings[element.attribute("key").value()] = value;
    }
    m_dirty = !m_path.empty() && !m_path.front().empty();
    setMapDirty(true);
    writeLocalCopy();
    start();
}

void DashboardState::updateDashboardState()
{
    bool blank = !m_document || !m_document->root() || platform::core::trim(m_document->toString()).empty();
    if (blank) {
        m_document = std::make_shared<XMLDocument>();
        m_document->setRoot(m_document->createElement("dS"));
    }
    XMLDocument& document = *m_document;
    XMLNode root = document.root();
    if (!m_path.empty() && !m_path.front().empty()) {
        std::string joined;
        for (std::size_t i = 0; i < m_path.size(); ++i)
            joined += (i ? "/" : "") + m_path[i];
        childElement(document, root, "path").setText(joined);
    }
    auto writeId = [&](const char* name, double value) {
        if (value > 0)
            childElement(document, root, name).setText(numberToString(value));
    };
    writeId("lEId", m_lastEditId);
    writeId("lPId", m_lastProjectId);
    writeId("lPFId", m_lastProjectFolderId);
    for (const auto& [key, value] : m_settings) {
        if (!persisted(key))
            continue;
        XMLNode existing;
        for (const auto& element : root.elements("value"))
            if (element.attribute("key").value() == key) {
                existing = element;
                break;
            }
        if (existing) {
            existing.setText(settingText(value));
        } else {
            XMLNode element = root.appendChild(document.createElement("value"));
            element.setAttribute("key", key);
            element.setText(settingText(value));
        }
    }
    root.setAttribute("timestamp", numberToString(std::floor(platform::runtime::Clock::wallClock())));
}

void DashboardState::updateAndStoreDashboardState()
{
    updateDashboardState();
    if (m_enableLocalStoring)
        writeLocalCopy();
    else
        writeToServer();
}

void DashboardState::writeToServer()
{
    if (!m_enableRemoteStoring)
        return;
    DocumentPtr toSend = m_document;
    if (m_enableLocalStoring) {
        DocumentPtr local;
        if (auto text = readLocalCopy(); text && readTimestamp(*text, &local))
            toSend = local;
    }
    auto context = m_contextProvider ? m_contextProvider() : nullptr;
    if (!toSend || !toSend->root() || !context) {
        CustomLogger::getInstance(this).debug("* Dashboard state is null. Nothing to save.");
        return;
    }
    std::string text = toSend->toString();
    double userId = m_userId.value_or(std::nan(""));
    CustomLogger::getInstance(this).debug(
        "* Storing DashboardState to server: " + text + " for userId = " + numberToString(userId));
    auto token = rpcConnection().setItemProperty(userId, PROPERTY_NAME, text);
    if (token)
        cacheToken(token, Variant(text));
}

void DashboardState::onItemPropertySet(Event& event)
{
    auto* answer = dynamic_cast<RPCEvent*>(&event);
    if (!answer || !answer->tokent() || !tokenCached(answer->tokent()))
        return;
    Variant sent = uncacheToken(answer->tokent());
    auto timestamp = sent.isString() ? readTimestamp(sent.asString(), nullptr) : std::nullopt;
    m_serverTimestamp = timestamp.value_or(0);
    CustomLogger::getInstance(this).debug(
        "* DashboardState was succesfully stored on the server > " + numberToString(m_serverTimestamp));
}

void DashboardState::writeLocalCopy()
{
    if (!m_enableLocalStoring || !m_document)
        return;
    std::string text = m_document->toString();
    auto result = platform::store::LocalStore::getLocal(LOCAL_STORE_NAME)->set(localKey(), Variant(text));
    if (!result.ok()) {
        CustomLogger::getInstance(this).warn(
            "Could not set local state in cookies. Cookies are probably not allowed.");
        return;
    }
    CustomLogger::getInstance(this).debug("* DashboardState stored locally: " + text);
}

void DashboardState::start()
{
    if (!m_enableLocalStoring)
        return;
    m_timer->start();
}

void DashboardState::stop()
{
    if (m_timer->running())
        m_timer->stop();
}

bool DashboardState::timerRunning() const
{
    return m_timer->running();
}

void DashboardState::onTick(Event&)
{
    if (!m_document || !m_document->root())
        return;
    double timestamp = platform::core::parseLeadingInt(m_document->root().attribute("timestamp").value(), 10);
    if (std::isnan(timestamp))
        timestamp = 0;
    if (timestamp > m_serverTimestamp)
        writeToServer();
}

bool DashboardState::persisted(const std::string& key) const
{
    return std::find(m_persist.begin(), m_persist.end(), key) != m_persist.end();
}

void DashboardState::setSetting(const std::string& key, const Variant& value)
{
    auto it = m_settings.find(key);
    if (it != m_settings.end() && Variant::strictEquals(it->second, value))
        return;
    m_settings[key] = value;
    setMapDirty(true);
    if (persisted(key))
        updateAndStoreDashboardState();
}

Variant DashboardState::getSetting(const std::string& key) const
{
    auto it = m_settings.find(key);
    return it == m_settings.end() ? Variant() : it->second;
}

bool DashboardState::getFlag(const std::string& key) const
{
    auto it = m_settings.find(key);
    if (it == m_settings.end() || it->second.isNullOrUndefined())
        return false;
    const Variant& value = it->second;
    if (value.isBoolean())
        return value.asBoolean();
    if (value.isString())
        return !value.asString().empty();
    return true;
}

void DashboardState::clearState()
{
    // Cleared where the state lives, and in memory, so that the next update does not bring it back.
    resetState();
    m_document = std::make_shared<XMLDocument>();
    m_document->setRoot(m_document->createElement("dS"));
    writeLocalCopy();
    if (!m_enableRemoteStoring || !m_userId)
        return;
    const std::string text = "<dS />";
    if (auto token = rpcConnection().setItemProperty(*m_userId, PROPERTY_NAME, text))
        cacheToken(token, Variant(text));
}

std::vector<std::string> DashboardState::fullPath(const std::shared_ptr<Folder>& folder)
{
    if (!folder || !folder->parent())
        return {};
    auto out = fullPath(folder->parent());
    out.push_back(numberToString(folder->data()->contentItemId()));
    return out;
}

std::vector<std::string> DashboardState::locationOf(const std::shared_ptr<CMSFile>& file)
{
    if (!file)
        return {};
    auto out = fullPath(file->parent());
    if (auto project = std::dynamic_pointer_cast<Project>(file))
        out.push_back("project" + numberToString(project->collaborationSpaceId()));
    else
        out.push_back(numberToString(file->data()->contentItemId()));
    return out;
}

void DashboardState::updatePath(const std::shared_ptr<CMSFile>& file)
{
    if (m_dirty)
        return;
    setPath(locationOf(file));
}

}  // namespace applications::cms::models
