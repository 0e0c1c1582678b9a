#pragma once

#include "projects/cinefoldMobile/managers/ISaveManager.h"
#include "projects/cinefoldMobile/managers/Serializer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::core {
class Event;
}
namespace services::rpc {
class RPCConnection;
}
namespace kernel::dataModel {
class IStructureRoot;
}
namespace applications::cinefold::modules {
class CinefoldExporter;
}

namespace projects::cinefoldMobile::managers {

// Stores a share as a one-clip movie project (the clip, the theme's music and the theme id) in the
// project's productions folder, and completes the share token with the stored project's id. Several
// saves may be under way at once; each finds its token through its structure root.
class SaveManager : public ISaveManager {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.managers::SaveManager")
public:
    static inline const std::string TIMELINE_LENGTH_MILLIS = "timelineLengthMillis";
    static constexpr uint32_t PICTURE_LENGTH_MS = 5000;
    static constexpr int JPEG_QUALITY = 50;

    // Makes the four layers of a one-clip movie the layer list and "video" the project kind.
    SaveManager();
    ~SaveManager() override;

    void saveShare(const models::ShareTokenPtr& token) override;

private:
    using ExporterPtr = std::shared_ptr<applications::cinefold::modules::CinefoldExporter>;

    void onExportDone(platform::core::Event& event);
    void onExportFailed(platform::core::Event& event);
    // The token stored for the event's exporter, forgotten, with the stored root's id; the exporter is
    // no longer listened to and goes on a later turn.
    models::ShareTokenPtr takeToken(platform::core::Event& event, double& savedEditId);

    std::shared_ptr<Serializer> m_serializer;
    services::rpc::RPCConnection* m_rpcConnection;
    std::map<const kernel::dataModel::IStructureRoot*, models::ShareTokenPtr> m_tokens;
    std::vector<ExporterPtr> m_exporters;
};

}  // namespace projects::cinefoldMobile::managers
