#pragma once

#include "applications/cms/models/IDashboardState.h"

#include "platform/core/Variant.h"
#include "platform/xml/XMLDocument.h"
#include "services/rpc/AbstractRPCManager.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::runtime {
class Timer;
}

namespace applications::cms::models {

class AbstractCMSContext;
class CMSFile;
class Folder;

// The user's last location and help flags, kept as a small XML document ("dS") in the user's item
// property "cinefoldDashboardState" and optionally in the local store of that name.
class DashboardState : public services::rpc::AbstractRPCManager, public IDashboardState {
    PLATFORM_CLASS_NAME("applications.cms.models::DashboardState", services::rpc::AbstractRPCManager)
public:
    using Document = platform::xml::XMLDocument;
    using DocumentPtr = std::shared_ptr<Document>;
    // Where the workspace context comes from; by default the application root's. Null while there is none.
    using ContextProvider = std::function<std::shared_ptr<AbstractCMSContext>()>;

    static inline const std::string PROPERTY_NAME = "cinefoldDashboardState";
    static inline const std::string LOCAL_STORE_NAME = "cinefoldDashboardState";
    static inline const std::string LOCAL_KEY_PREFIX = "dS";
    static inline const std::string MAP_DIRTY = "mapDirty";
    static constexpr double SYNC_INTERVAL = 20000;

    // Built on first use on the connection's instance.
    static DashboardState& getInstance();

    explicit DashboardState(services::rpc::RPCConnection& connection);
    ~DashboardState() override;

    void setContextProvider(ContextProvider provider) { m_contextProvider = std::move(provider); }

    bool dirty() const { return m_dirty; }
    void setDirty(bool value) { m_dirty = value; }
    bool mapDirty() const { return m_mapDirty; }
    // True, once a document has been taken in, dispatches "mapDirty".
    void setMapDirty(bool value);
    double lastEditId() const { return m_lastEditId; }
    void setLastEditId(double value) { m_lastEditId = value; }
    double lastProjectId() const { return m_lastProjectId; }
    void setLastProjectId(double value) { m_lastProjectId = value; }
    double lastProjectFolderId() const { return m_lastProjectFolderId; }
    void setLastProjectFolderId(double value) { m_lastProjectFolderId = value; }
    const DocumentPtr& dashboardState() const { return m_document; }
    void setDashboardState(DocumentPtr document) { m_document = std::move(document); }
    bool enableLocalStoring() const { return m_enableLocalStoring; }
    void setEnableLocalStoring(bool value) { m_enableLocalStoring = value; }
    bool enableRemoteStoring() const { return m_enableRemoteStoring; }
    void setEnableRemoteStoring(bool value) { m_enableRemoteStoring = value; }
    const std::vector<std::string>& path() const { return m_path; }
    // Updates and stores the document.
    void setPath(std::vector<std::string> value);
    const std::vector<std::string>& persist() const { return m_persist; }
    void setPersist(std::vector<std::string> value) { m_persist = std::move(value); }
    double serverTimestamp() const { return m_serverTimestamp; }

    // Remembers the user and asks the server for the current user's document.
    void fetchDashboardState(double userId);
    // Takes in a document from the server (or the newer local copy) and dispatches "dashboardUpdated".
    void setDashboardState(const std::string& text, double userId);
    void updateDashboardState();
    void updateAndStoreDashboardState();
    // Ignored while a loaded location is being restored.
    void updatePath(const std::shared_ptr<CMSFile>& file);

    void start() override;
    void stop() override;
    bool timerRunning() const;

    void setSetting(const std::string& key, const platform::core::Variant& value);
    // Undefined when the key has no value.
    platform::core::Variant getSetting(const std::string& key) const;
    void setFlag(const std::string& key, bool flag) { setSetting(key, platform::core::Variant(flag)); }
    bool getFlag(const std::string& key) const;
    // Empties the state in memory and the local copy, and writes "<dS />" as the user's item property.
    void clearState();

    // The location of a node as folder ids below the root, ending at the node.
    static std::vector<std::string> locationOf(const std::shared_ptr<CMSFile>& file);

private:
    static std::vector<std::string> fullPath(const std::shared_ptr<Folder>& folder);
    static std::optional<double> readTimestamp(const std::string& text, DocumentPtr* document);
    std::string localKey() const;
    std::optional<std::string> readLocalCopy() const;
    void takeIn(const Document& document);
    void writeToServer();
    void writeLocalCopy();
    bool persisted(const std::string& key) const;

    void onDashboardState(platform::core::Event& event);
    void onItemPropertySet(platform::core::Event& event);
    void onTick(platform::core::Event& event);

    // Remembers the user; another user than the one before starts from defaults.
    void switchUser(double userId);
    // The fields, the settings and the document back to their defaults.
    void resetState();

    ContextProvider m_contextProvider;
    bool m_dirty = false;
    bool m_mapDirty = false;
    std::map<std::string, platform::core::Variant, std::less<>> m_settings;
    double m_lastEditId = -1;
    double m_lastProjectId = -1;
    double m_lastProjectFolderId = -1;
    DocumentPtr m_document;
    bool m_takenIn = false;
    double m_serverTimestamp = 0;
    std::optional<double> m_userId;
    bool m_enableLocalStoring = false;
    bool m_enableRemoteStoring = true;
    std::vector<std::string> m_path;
    std::vector<std::string> m_persist;
    std::unique_ptr<platform::runtime::Timer> m_timer;
};

}  // namespace applications::cms::models
