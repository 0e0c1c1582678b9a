/*
 * Rearranges a project's pages for saving, stores the document as a new revision and lets only
 * answers to its own store call reach the base class. Preparation gathers the pages before the
 * project page, plus one item page per file resource, under a system node. store() registers the
 * call's token for this object. Both answer handlers then use takeOwnAnswer, which accepts a
 * registered token once and removes it.
 */
#include "applications/cinefold/modules/CinefoldExporter.h"

#include "applications/cinefold/controls/comiqoImporter/ComiqoImports.h"

#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/ImageModel.h"
#include "platform/display/BitmapData.h"
#include "kernel/contentModels/ManifestPageModel.h"
#include "kernel/dataModel/IStructureRoot.h"
#include "kernel/dataModel/Node.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/remoting/FaultEvent.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/TokenRegistry.h"
#include "services/rpc/events/RPCEvent.h"
#include "services/rpc/models/FlexApplicationContext.h"

#include <limits>
#include <vector>

namespace applications::cinefold::modules {

using kernel::contentModels::AbstractMediaModel;
using kernel::contentModels::ManifestPageModel;
using kernel::dataModel::Node;
using kernel::dataModel::ObjectFactory;
using services::rpc::RPCConnection;
using services::rpc::TokenRegistry;

namespace {

const std::string SMIL_CONTENT_TYPE = "content_xml_smil";

}  // namespace

CinefoldExporter::~CinefoldExporter()
{
    // The registry files the token under this object's address, so the entry must not outlive the
    // object.
    if (m_ownToken)
        TokenRegistry::instance().uncacheToken(this, m_ownToken);
}

void CinefoldExporter::prepareStructureForSave(kernel::dataModel::IStructureRoot& rootRevision)
{
    auto* root = dynamic_cast<Node*>(&rootRevision);
    // A root that is not a Node has no children to rearrange here, so only the base step applies.
    if (!root) {
        CSExporter::prepareStructureForSave(rootRevision);
        return;
    }

    // The pages before the project page, then one item page per file resource of the project.
    std::vector<std::shared_ptr<ManifestPageModel>> collected;
    // Kept apart from `collected` because only these pages are children of the root and have to be
    // removed from it. The item pages are new.
    std::vector<std::shared_ptr<ManifestPageModel>> movedPages;
    for (const auto& uid : root->children()) {
        auto page = ObjectFactory::getObjectAs<ManifestPageModel>(uid);
        if (!page)
            continue;
        auto resource = page->resource();
        // The project page is recognised by its content type and ends the loop, so pages after it
        // stay where they are.
        if (resource && resource->contentType() == SMIL_CONTENT_TYPE) {
            if (resource->fileResources()) {
                for (const auto& [name, model] : *resource->fileResources()) {
                    if (!model)
                        continue;
                    // Only images receive a thumbnail, looked up by the resource's name; without
                    // one the model keeps what it has.
                    if (std::dynamic_pointer_cast<kernel::contentModels::ImageModel>(model))
                        if (auto thumbnail = controls::comiqoImporter::ComiqoImports::getThumbnail(name))
                            model->setThumbnailBitmapData(thumbnail);
                    auto item = ObjectFactory::create<ManifestPageModel>(ITEM_OBJECT_TYPE);
                    item->setResourceUId(model->uid());
                    collected.push_back(item);
                }
            }
            break;
        }
        // The system node must not be collected, or it would later be added to itself.
        if (page->isSystemNode())
            continue;
        collected.push_back(page);
        movedPages.push_back(page);
    }

    std::shared_ptr<ManifestPageModel> systemNode;
    for (const auto& uid : root->children()) {
        auto page = ObjectFactory::getObjectAs<ManifestPageModel>(uid);
        if (!page || !page->isSystemNode())
            continue;
        // Emptied so that items from an earlier save are not listed twice. If there are several
        // system nodes, all are emptied and the last one receives the pages.
        page->setChildren({});
        systemNode = page;
    }
    if (!systemNode) {
        systemNode = ObjectFactory::create<ManifestPageModel>("", "", SYSTEM_NODE_TITLE);
        systemNode->setIsSystemNode(true);
        root->addChild(*systemNode);
    }

    // Done after both loops over the root's children, so the list is not changed while it is being
    // walked. A root of A, project, B with files x and y ends as project, B, system node, with A,
    // x and y under the system node.
    for (const auto& page : movedPages)
        root->removeChildById(page->uid());
    for (const auto& page : collected)
        systemNode->addChild(*page);

    // The base step runs last, so it works on the rearranged tree.
    CSExporter::prepareStructureForSave(rootRevision);
}

void CinefoldExporter::store(kernel::dataModel::IStructureRoot& root, const std::string& document)
{
    auto& connection = m_rpcConnection ? *m_rpcConnection : RPCConnection::getInstance();
    // NaN marks the absence of a target folder when there is no application context.
    const double folderId =
        m_applicationContext ? m_applicationContext->targetFolderId() : std::numeric_limits<double>::quiet_NaN();
    auto token = connection.storeNewContentRevisionWithItemProperties(root.contentItemId(), root.title(),
        root.description(), root.contentType(), "xml", folderId, document, std::nullopt, m_screenshot, thumbWidth(),
        thumbHeight(), thumbType(), m_itemPropertiesToSave);
    // Only the newest store is tracked: once its token is dropped, a late answer to an earlier
    // call is ignored.
    if (m_ownToken)
        TokenRegistry::instance().uncacheToken(this, m_ownToken);
    m_ownToken = TokenRegistry::instance().cacheToken(this, token, root.uid());
    m_rpcConnection = &connection;
    waitForStore(token);
}

bool CinefoldExporter::takeOwnAnswer(platform::core::Event& event)
{
    std::shared_ptr<platform::remoting::AsyncToken> token;
    if (auto* answer = dynamic_cast<services::rpc::events::RPCEvent*>(&event))
        token = answer->tokent();
    else if (auto* fault = dynamic_cast<platform::remoting::FaultEvent*>(&event))
        token = fault->token();
    // Events of other types carry no token here and are refused, as are answers to calls made by
    // others.
    if (!token || !TokenRegistry::instance().tokenCached(this, token))
        return false;
    // Removed at once, so the same answer can't pass a second time. Resetting m_ownToken keeps the
    // destructor and the next store from removing it again.
    TokenRegistry::instance().uncacheToken(this, token);
    m_ownToken.reset();
    // A re-sent call answers under its new token: the base waits for that one from now on.
    if (!isOwnAnswer(event))
        waitForStore(token);
    return true;
}

void CinefoldExporter::onContentItemStored(platform::core::Event& event)
{
    if (takeOwnAnswer(event))
        CSExporter::onContentItemStored(event);
}

void CinefoldExporter::onStoreFailed(platform::core::Event& event)
{
    if (takeOwnAnswer(event))
        CSExporter::onStoreFailed(event);
}

}  // namespace applications::cinefold::modules
