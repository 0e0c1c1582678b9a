#pragma once

#include "applications/mobile/controllers/IMobileUploadController.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "platform/files/File.h"
#include "projects/cinefoldMobile/managers/ChangeViewManager.h"

#include <memory>
#include <optional>

namespace projects::cinefoldMobile::views {
class TempViewStack;
}

namespace camera::managers {

// The application's navigation over the six-slot screen stack (the first entry of the context's views):
// a slot's screen is built at its first visit, parts of a new screen go to the upload controller, and
// showing HOME forgets the current project. It also turns a device file into the previewed model and clip.
// Made with create() (ChangeViewManager::create<camera::managers::ChangeViewManager>).
class ChangeViewManager : public projects::cinefoldMobile::managers::ChangeViewManager {
    PLATFORM_CLASS_NAME("camera.managers::ChangeViewManager", projects::cinefoldMobile::managers::ChangeViewManager)
public:
    using UploadControllerPtr = std::shared_ptr<applications::mobile::controllers::IMobileUploadController>;

    ChangeViewManager(applications::cms::ICMSContextPtr context, projects::cinefoldMobile::factories::IViewFactoryPtr viewFactory,
        UploadControllerPtr uploadController);
    ~ChangeViewManager() override;

    void handleChangeView(int slot) override;
    // Closes the current form, drops the preview unless a share is under way, then changes the screen.
    void cancelPreview(int slot) override;
    // Closes the current form, drops the preview, cancels the last file's upload, then changes the screen.
    void cancelUploadAndPreview(int slot);
    // The previewed media model of a device file, and its clip as the timeline's active clip; none for
    // no file or a file of no known media kind.
    std::shared_ptr<kernel::contentModels::AbstractMediaModel> handleUpdateCurrentModel(
        const std::optional<platform::files::File>& file);

    std::vector<CommandPtr> commands() override;
    const UploadControllerPtr& uploadController() const { return m_uploadController; }
    // The slot the screen stack shows, -1 before the first change or without a stack.
    int selectedSlot() const;

    // The device file a command's argument carries: a File, or its path or file URL as text.
    static std::optional<platform::files::File> fileOf(const platform::core::Variant& argument);

protected:
    void doChangeView(int slot) override;

private:
    std::shared_ptr<projects::cinefoldMobile::views::TempViewStack> screenStack() const;
    // Replaces the slot's placeholder by its screen; true when it did.
    bool buildScreen(projects::cinefoldMobile::views::TempViewStack& stack, int slot);
    void wireScreen(int slot, const std::shared_ptr<platform::ui::UIComponent>& screen);
    void onUpdateCurrentModel(const platform::core::Variant& file) { handleUpdateCurrentModel(fileOf(file)); }

    UploadControllerPtr m_uploadController;
};

}  // namespace camera::managers
