#include "kernel/contentModels/ContentModelLoader.h"

#include "foundation/utils/BasicEvent.h"
#include "foundation/utils/StringTools.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/core/Error.h"
#include "platform/core/ErrorEvent.h"
#include "platform/core/EventTypes.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/remoting/AsyncToken.h"
#include "platform/remoting/FaultEvent.h"
#include "platform/runtime/Scheduler.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/enums/ContentTypeConstants.h"
#include "services/rpc/events/ContentItemLoadedEvent.h"

#include <map>

namespace kernel::contentModels {

using foundation::utils::StringTools;
using foundation::utils::logging::CustomLogger;
using platform::core::Event;
using platform::core::EventTypes;
using platform::core::Variant;
using platform::net::URLLoader;
using services::rpc::RPCConnection;
using services::rpc::events::ContentItemLoadedEvent;

namespace {

constexpr const char* LOGGER = "kernel.contentModels::ContentModelLoader";

struct CallbackEntry {
    ContentModelLoader::Callback function;
    Variant parameter;
};

using Token = std::shared_ptr<platform::remoting::AsyncToken>;

// The class-wide settings and the loads by uid under way.
struct LoaderState {
    std::string hostName;
    std::optional<std::string> localURL;
    std::map<Token, std::string> pendingCalls;
    std::map<std::string, std::vector<CallbackEntry>> callbacks;
    std::map<std::string, std::shared_ptr<URLLoader>> httpLoads;
};

LoaderState& state()
{
    static LoaderState instance;
    return instance;
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

std::string checkXML(const std::string& text)
{
    return StringTools::validateXMLAttributes(text, ContentModelLoader::ESCAPED_ELEMENTS());
}

void applyRelativeMediaURL(AbstractMediaModel& model)
{
    const std::string& url = model.mediaURL();
    const std::string& host = state().hostName;
    if (!url.empty() && !contains(url, host) && !contains(url, "://"))
        model.setMediaURL(host + url);
}

// Sets the model's data to the content XML; false when the model cannot read it.
bool handContent(AbstractMediaModel& model, const std::string& contentXML)
{
    try {
        model.setData(Variant(contentXML));
    } catch (const platform::Error& error) {
        CustomLogger::getInstanceNamed(LOGGER).warn(
            "ContentModelLoader could not read the content XML of " + model.uid() + ": " + error.what());
        return false;
    }
    applyRelativeMediaURL(model);
    model.setContentLoaded(true);
    return true;
}

std::optional<platform::xml::XMLDocument> parseChecked(const std::string& text)
{
    auto result = platform::xml::XMLDocument::parse(checkXML(text));
    if (!result.ok())
        return std::nullopt;
    return std::move(result).document();
}

platform::xml::XMLNode firstNamed(const platform::xml::XMLNode& root, const char* name)
{
    if (root.hasName(name))
        return root;
    if (auto child = root.firstElement(name))
        return child;
    return root.firstDescendant(name);
}

void executeCallBack(const std::string& uid)
{
    auto& callbacks = state().callbacks;
    auto found = callbacks.find(uid);
    if (found == callbacks.end()) {
        CustomLogger::getInstanceNamed(LOGGER).warn("ContentModelLoader.executeCallBack found no callback for " + uid);
        return;
    }
    std::vector<CallbackEntry> entries = std::move(found->second);
    callbacks.erase(found);
    for (const auto& entry : entries) {
        if (!entry.function)
            continue;
        entry.function(entry.parameter.toBoolean() ? entry.parameter : Variant());
    }
}

void failLoad(const std::string& uid, const std::string& reason)
{
    if (auto model = dataModel::ObjectFactory::getObjectAs<AbstractMediaModel>(uid))
        model->setContentLoaded(false);
    CustomLogger::getInstanceNamed(LOGGER).warn(
        "ContentModelLoader.loadFullMediaModel could not load " + uid + ": " + reason);
    executeCallBack(uid);
}

// Listens on the connection for the answers and faults of the content-XML calls.
class RemoteAnswers {
public:
    static RemoteAnswers& instance()
    {
        static RemoteAnswers answers;
        return answers;
    }

    void listen(RPCConnection& connection)
    {
        connection.addEventListener(ContentItemLoadedEvent::CONTENT_XML_LOADED, this, &RemoteAnswers::onLoaded);
        connection.addEventListener(RPCConnection::FAULT, this, &RemoteAnswers::onFault);
    }

private:
    std::optional<std::string> take(const Token& token)
    {
        auto& pending = state().pendingCalls;
        auto found = pending.find(token);
        if (found == pending.end())
            return std::nullopt;
        std::string uid = found->second;
        pending.erase(found);
        return uid;
    }

    void onLoaded(Event& event)
    {
        auto* loaded = dynamic_cast<ContentItemLoadedEvent*>(&event);
        if (!loaded)
            return;
        auto uid = take(loaded->tokent());
        if (!uid)
            return;
        auto model = dataModel::ObjectFactory::getObjectAs<AbstractMediaModel>(*uid);
        const Token& token = loaded->tokent();
        if (model && token && token->result().isString()) {
            if (auto document = parseChecked(token->result().asString())) {
                auto revision = firstNamed(document->root(), "liveRevision");
                auto content = revision ? revision.firstElement() : platform::xml::XMLNode();
                if (content)
                    handContent(*model, content.toString());
            }
        }
        executeCallBack(*uid);
    }

    void onFault(Event& event)
    {
        auto* fault = dynamic_cast<platform::remoting::FaultEvent*>(&event);
        if (!fault)
            return;
        if (auto uid = take(fault->token()))
            failLoad(*uid, fault->fault().faultString());
    }
};

// Takes copies: the listener that calls it is dropped on the way.
void onHttpLoadEnded(std::string uid, std::shared_ptr<URLLoader> loader, Event& event)
{
    auto& loads = state().httpLoads;
    auto found = loads.find(uid);
    if (found == loads.end() || found->second != loader)
        return;
    loads.erase(found);
    loader->removeAllEventListeners();
    // The loader is in its own dispatch: let it go on a later turn.
    platform::runtime::Scheduler::callLater([loader] {});

    if (event.type() != EventTypes::COMPLETE) {
        auto* error = dynamic_cast<platform::core::ErrorEvent*>(&event);
        failLoad(uid, error ? error->text() : event.type());
        return;
    }
    if (auto document = parseChecked(loader->text())) {
        auto title = firstNamed(document->root(), "logicalTitle");
        std::string name = title ? title.textContent() : std::string();
        if (!name.empty())
            if (auto model = dataModel::ObjectFactory::getObjectByLogicalNameAs<AbstractMediaModel>(name))
                handContent(*model, checkXML(loader->text()));
    }
    executeCallBack(uid);
}

}  // namespace

const std::vector<std::string>& ContentModelLoader::ESCAPED_ELEMENTS()
{
    static const std::vector<std::string> names = {"creatorFirstName", "creatorLastName", "creatorUserName",
        "creatorEmail", "modifyerFirstName", "modifyerLastName", "modifyerUserName", "modifyerEmail", "title",
        "sourceFileName", "thumbnailURL"};
    return names;
}

const std::string& ContentModelLoader::hostName()
{
    return state().hostName;
}

void ContentModelLoader::setHostName(const std::string& host)
{
    state().hostName = host;
}

const std::optional<std::string>& ContentModelLoader::localURL()
{
    return state().localURL;
}

void ContentModelLoader::setLocalURL(std::optional<std::string> url)
{
    state().localURL = std::move(url);
}

std::shared_ptr<AbstractMediaModel> ContentModelLoader::createMediaModel(const std::string& contentType,
    const std::string& logicalName, const std::string& title, const std::string& xmlUrl,
    const std::string& thumbnailPath, bool, double contentItemId)
{
    using dataModel::ObjectFactory;
    std::shared_ptr<AbstractMediaModel> model;
    if (contains(contentType, "content_video"))
        model = ObjectFactory::create<VideoModel>("", logicalName, title, "", contentType);
    else if (contains(contentType, "content_sound"))
        model = ObjectFactory::create<SoundModel>("", logicalName, title, "", contentType);
    else if (contains(contentType, "content_image"))
        model = ObjectFactory::create<ImageModel>("", logicalName, title, "", contentType);
    else if (contentType == services::rpc::enums::ContentTypeConstants::COMIQO_STRUCTURE)
        model = ObjectFactory::create<AbstractMediaModel>("", logicalName, title, "", contentType);
    if (!model)
        return nullptr;

    const std::string& host = state().hostName;
    if (contentItemId > 0)
        model->setContentItemId(contentItemId);
    if (!thumbnailPath.empty())
        model->setThumbnailURL(host + thumbnailPath);
    if (!xmlUrl.empty())
        model->setXmlUrl(contains(xmlUrl, host) || contains(xmlUrl, "://") ? xmlUrl : host + xmlUrl);
    return model;
}

void ContentModelLoader::loadFullMediaModel(const std::string& uid, Callback callback, const Variant& parameter)
{
    auto model = dataModel::ObjectFactory::getObjectAs<AbstractMediaModel>(uid);
    if (model && !model->proxy()) {
        CustomLogger::getInstanceNamed(LOGGER).warn(
            "ContentModelLoader.loadFullMediaModel " + uid + " is no longer proxy");
        return;
    }
    auto& callbacks = state().callbacks;
    CallbackEntry entry{std::move(callback), parameter};
    if (auto found = callbacks.find(uid); found != callbacks.end()) {
        found->second.push_back(std::move(entry));
        return;
    }
    callbacks[uid].push_back(std::move(entry));
    if (!model) {
        executeCallBack(uid);
        return;
    }

    auto& connection = RPCConnection::getInstance();
    if (connection.isActive() && model->contentItemId() != -1) {
        RemoteAnswers::instance().listen(connection);
        auto token = connection.getContentItemXML(model->contentItemId());
        state().pendingCalls[token] = uid;
        return;
    }
    if (!model->xmlUrl().empty()) {
        auto loader = std::make_shared<URLLoader>();
        std::weak_ptr<URLLoader> weak = loader;
        auto ended = [uid, weak](Event& event) {
            if (auto live = weak.lock())
                onHttpLoadEnded(uid, live, event);
        };
        loader->addEventListener(EventTypes::COMPLETE, ended);
        loader->addEventListener(EventTypes::IO_FAILURE, ended);
        loader->addEventListener(EventTypes::SECURITY_FAILURE, ended);
        try {
            loader->load(platform::net::URLRequest(model->xmlUrl()));
        } catch (const platform::Error& error) {
            failLoad(uid, error.what());
            return;
        }
        state().httpLoads[uid] = loader;
        return;
    }
    executeCallBack(uid);
}

ContentModelLoader::ContentModelLoader(bool) {}

ContentModelLoader::~ContentModelLoader()
{
    dropLoader();
}

void ContentModelLoader::loadResources(const std::vector<ModelPtr>& models)
{
    dropLoader();
    m_resources = std::make_shared<ModelList>(models);
    m_current.reset();
    m_position = 0;
    loadNext();
}

void ContentModelLoader::loadNext()
{
    while (m_position < m_resources->length()) {
        auto model = std::dynamic_pointer_cast<AbstractMediaModel>((*m_resources)[m_position++]);
        if (!model || model->xmlUrl().empty() || model->contentLoaded())
            continue;
        m_current = model;
        const auto& local = state().localURL;
        m_requestingLocal = local.has_value();
        if (m_requestingLocal && request(*local + "/" + model->logicalName() + ".xml"))
            return;
        m_requestingLocal = false;
        if (request(model->xmlUrl()))
            return;
        model->setContentLoaded(false);
    }
    m_current.reset();
    dispatchEvent(foundation::utils::BasicEvent::make(RESOURCES_LOADED, Variant::native(m_resources)));
}

bool ContentModelLoader::request(const std::string& url)
{
    dropLoader();
    m_loader = std::make_shared<URLLoader>();
    m_loader->addEventListener(EventTypes::COMPLETE, this, &ContentModelLoader::onListLoadComplete);
    m_loader->addEventListener(EventTypes::IO_FAILURE, this, &ContentModelLoader::onListLoadFailed);
    m_loader->addEventListener(EventTypes::SECURITY_FAILURE, this, &ContentModelLoader::onListLoadFailed);
    try {
        m_loader->load(platform::net::URLRequest(url));
    } catch (const platform::Error& error) {
        CustomLogger::getInstance(this).warn("ContentModelLoader could not request " + url + ": " + error.what());
        dropLoader();
        return false;
    }
    return true;
}

void ContentModelLoader::onListLoadComplete(Event&)
{
    std::string text = m_loader->text();
    dropLoader();
    finishCurrent(true, text);
}

void ContentModelLoader::onListLoadFailed(Event&)
{
    dropLoader();
    if (m_requestingLocal && m_current) {
        m_requestingLocal = false;
        if (request(m_current->xmlUrl()))
            return;
    }
    finishCurrent(false, {});
}

void ContentModelLoader::finishCurrent(bool loaded, const std::string& text)
{
    if (m_current) {
        if (!loaded || !handContent(*m_current, checkXML(text)))
            m_current->setContentLoaded(false);
    }
    loadNext();
}

void ContentModelLoader::dropLoader()
{
    if (!m_loader)
        return;
    m_loader->removeEventListener(EventTypes::COMPLETE, this, &ContentModelLoader::onListLoadComplete);
    m_loader->removeEventListener(EventTypes::IO_FAILURE, this, &ContentModelLoader::onListLoadFailed);
    m_loader->removeEventListener(EventTypes::SECURITY_FAILURE, this, &ContentModelLoader::onListLoadFailed);
    m_loader->close();
    // It may be dispatching the event that led here.
    platform::runtime::Scheduler::callLater([loader = std::move(m_loader)] {});
}

}  // namespace kernel::contentModels
