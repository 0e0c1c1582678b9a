#pragma once

#include "platform/files/File.h"
#include "projects/cinefoldMobile/controllers/AbstractCommandablePopupController.h"

#include <memory>
#include <optional>
#include <string>

namespace projects::cinefoldMobile::controllers {
class UploadController;
}
namespace projects::cinefoldMobile::forms {
class NotificationForm;
}
namespace android {
class LumacutComponentsEvent;
}

namespace projects::cinefoldMobile::managers {

// Turns the media-components extension's upload reports into uploads: one file, a list of files, or
// a notice while the video is being trimmed, followed by the trimmed file. Shows the notice for a file
// that the uploader refused. Made with create().
class UploadManager : public controllers::AbstractCommandablePopupController {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.managers::UploadManager", controllers::AbstractCommandablePopupController)
public:
    using UploadControllerPtr = std::shared_ptr<controllers::UploadController>;

    static inline const std::string TRIMMING_TITLE = "Trimming";
    static inline const std::string TRIMMING_MESSAGE =
        "Your video is being trimmed before uploading in order to save time and bandwidth. "
        "Upload will start immediatly after that.";
    static constexpr double TRIMMING_WIDTH = 500;

    // Builds the bridge of type T (UploadManager or a subclass): sets the context, which registers the
    // commands, and starts listening.
    template <class T = UploadManager>
    static std::shared_ptr<T> create(applications::cms::ICMSContextPtr context, UploadControllerPtr uploadController)
    {
        auto manager = std::make_shared<T>(std::move(uploadController));
        manager->setContext(std::move(context));
        static_cast<UploadManager&>(*manager).listen();
        return manager;
    }

    explicit UploadManager(UploadControllerPtr uploadController);
    ~UploadManager() override;

    const UploadControllerPtr& uploadController() const { return m_uploadController; }
    // The device file last handed over as a single file; never reset.
    const std::optional<platform::files::File>& currentFile() const { return m_currentFile; }
    // The trimming notice, once it was first needed.
    const std::shared_ptr<forms::NotificationForm>& trimmingNotice() const { return m_trimmingNotice; }

    std::vector<CommandPtr> commands() override;

    // Registers a publish first when a share is under way (subclass), then hands the file to the upload.
    virtual void handleUpload(const platform::files::File& file);

protected:
    virtual void listen();
    virtual void unlisten();
    virtual void onUpload(android::LumacutComponentsEvent& event);
    virtual void onTrimmed(android::LumacutComponentsEvent& event);
    void onFileInvalid(platform::core::Event& event);

    // The upload of one report: its "path", its "paths", or else the trimming notice.
    void uploadFromResult(const platform::core::Variant& result);
    void showTrimmingNotice();
    void removeTrimmingNotice();
    void setPreventStageEvents(bool value);
    // A device file given as a File or as its path or file URL.
    static std::optional<platform::files::File> fileOf(const platform::core::Variant& value);
    // The device file a result's text field names, if it has that field.
    static std::optional<platform::files::File> fileField(const platform::core::Variant& result, const std::string& key);

private:
    void onUploadEvent(platform::core::Event& event);
    void onTrimmedEvent(platform::core::Event& event);
    void onUploadCommand(const platform::core::Variant& argument);

    UploadControllerPtr m_uploadController;
    std::optional<platform::files::File> m_currentFile;
    std::shared_ptr<forms::NotificationForm> m_trimmingNotice;
};

}  // namespace projects::cinefoldMobile::managers
