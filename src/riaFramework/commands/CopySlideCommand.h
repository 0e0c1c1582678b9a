#pragma once

#include "foundation/riaFramework/commands/CommandBase.h"
#include "platform/core/Listener.h"

#include <memory>

namespace riaFramework::data {
class SlideData;
}
namespace riaFramework::managers {
class SlideManager;
}

namespace riaFramework::commands {

// Inserts a copy of a slide (the current one when none is given) at a position, or at the end for -1, once
// the asset manager has nothing queued; undo removes the copy. Redo inserts the same copy again.
class CopySlideCommand : public foundation::riaFramework::commands::CommandBase {
    PLATFORM_CLASS_NAME("riaFramework.commands::CopySlideCommand", foundation::riaFramework::commands::CommandBase)
public:
    using Slide = std::shared_ptr<data::SlideData>;

    explicit CopySlideCommand(int index = -1, Slide slide = nullptr);
    ~CopySlideCommand() override;

    void setFactory(FrameworkFactory* factory) override;

    // Fails when there is no slide to copy.
    bool initialize() override;
    bool execute() override;
    bool unExecute() override;

    const Slide& newSlide() const { return m_newSlide; }
    // Whether the copy waits for the asset manager's queue to run empty.
    bool isWaiting() const { return m_waiting; }

private:
    void insertCopy();
    void onAssetsLoaded();
    void stopWaiting();
    void initializeBubbles();

    int m_index;
    Slide m_copyedSlide;
    Slide m_slide;
    Slide m_newSlide;
    std::shared_ptr<managers::SlideManager> m_slideManager;
    platform::core::Listener m_assetsLoaded;
    bool m_waiting = false;
};

}  // namespace riaFramework::commands
