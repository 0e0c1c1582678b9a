#pragma once

#include "kernel/integration/StructureExporter.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace platform::core {
class Event;
}
namespace platform::remoting {
class AsyncToken;
}
namespace kernel::dataModel {
class IContentRevision;
}

namespace kernel::integration::cs {

// Stores a structure as a content-structure document with a screenshot, as a new revision of the
// root's content item: "exportDone" once the server answered the store call, "exportFailed" on its
// fault. Only the answer or fault of its own call counts.
class CSExporter : public StructureExporter {
    PLATFORM_CLASS_NAME("kernel.integration.cs::CSExporter", StructureExporter)
public:
    CSExporter() = default;
    ~CSExporter() override;

    void export_(const std::shared_ptr<dataModel::IStructureRoot>& root) override;

protected:
    // Makes every node and target below the root new content, named when it has no name.
    virtual void prepareStructureForSave(dataModel::IStructureRoot& root);
    virtual std::shared_ptr<IStructureSerializer> serializer();
    virtual void prepareResources() {}
    // Sends the store call and begins to wait for its answer.
    virtual void store(dataModel::IStructureRoot& root, const std::string& document);
    virtual void onContentItemStored(platform::core::Event& event);
    virtual void onStoreFailed(platform::core::Event& event);

    virtual int32_t thumbWidth() const { return 350; }
    virtual int32_t thumbHeight() const { return 250; }
    virtual std::string thumbType() const { return "png"; }

    // Starts and ends the wait for the answer to `token`.
    void waitForStore(const std::shared_ptr<platform::remoting::AsyncToken>& token);
    void stopWaiting();
    bool isOwnAnswer(const platform::core::Event& event) const;

    std::shared_ptr<dataModel::IStructureRoot> m_orgModel;

private:
    void resetForSave(const std::string& uid, std::set<std::string>& seen);

    std::shared_ptr<platform::remoting::AsyncToken> m_storeToken;
    services::rpc::RPCConnection* m_listenedConnection = nullptr;
};

}  // namespace kernel::integration::cs
