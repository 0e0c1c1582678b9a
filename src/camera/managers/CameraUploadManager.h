#pragma once

#include "projects/cinefoldMobile/managers/UploadManager.h"
#include "projects/cinefoldMobile/models/ShareToken.h"

#include <string>

namespace camera::models {
class ICMSContext;
}

namespace camera::managers {

// The application's bridge: every upload report opens the upload list first; "Style & share" starts a
// share request that the themes screen previews, whose file is registered for publishing; the request
// ends with "clearPublish". Made with UploadManager::create<CameraUploadManager>().
class CameraUploadManager : public projects::cinefoldMobile::managers::UploadManager {
    PLATFORM_CLASS_NAME("camera.managers::CameraUploadManager", projects::cinefoldMobile::managers::UploadManager)
public:
    using UploadManager::UploadManager;
    ~CameraUploadManager() override;

    std::vector<CommandPtr> commands() override;

    void handleUpload(const platform::files::File& file) override;
    // Starts a share request for the named file: the thumbnail becomes the previewed clip and the
    // themes screen opens.
    void handleShare(const std::string& fileName, const std::string& snapshotUrl, const platform::files::File& thumbnail);
    // Ends the share request: the token goes to the upload controller, the upload list shows.
    void clearPublish(const projects::cinefoldMobile::models::ShareTokenPtr& token);

protected:
    void listen() override;
    void unlisten() override;
    void onUpload(android::LumacutComponentsEvent& event) override;
    void onTrimmed(android::LumacutComponentsEvent& event) override;
    void onShare(android::LumacutComponentsEvent& event);

private:
    camera::models::ICMSContext* appContext() const;
    void execute(const std::string& command, const platform::core::Variant& argument = {});
    void onShareEvent(platform::core::Event& event);
    void onShareCommand(const platform::core::Variant& argument);
    void onClearPublishCommand(const platform::core::Variant& argument);
};

}  // namespace camera::managers
