#pragma once

#include "applications/cinefold/managers/SMILManagerBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace applications::cinefold::views {
class ICompositeMediaPlayer;
}
namespace platform::runtime {
class Timer;
}

namespace app::editor {

// The editor's sequence manager: plays the movie on the composite preview player, one clip of the video layer
// after the other with the drawings of the graphics layers that stand at the time over it, moves the playhead
// as the time goes on and announces each position as "mediaMarkerPosition" (a CustomMediaEvent with the
// movie's position and duration), which the host hands to the editor. A stop goes back to the start.
class EditorSequence : public applications::cinefold::managers::SMILManagerBase {
    PLATFORM_CLASS_NAME("app.editor::EditorSequence", applications::cinefold::managers::SMILManagerBase)
public:
    // How often a playing sequence moves on, in ms.
    static constexpr double TICK_MS = 40;

    EditorSequence();
    ~EditorSequence() override;

    void setPlayer(applications::cinefold::views::ICompositeMediaPlayer* player) { m_player = player; }

    // With "autoPlay" on, plays from the playhead.
    void onLoadingFinished(foundation::utils::BasicEvent& event) override;
    void playSeq() override;
    void pauseSeq() override;
    void stopSeq() override;
    void pauseSeqForScrub() override { pauseSeq(); }
    void cleanMediaPlayer(bool flag = false) override;
    // -1 the clip before the time, 1 the clip after it, 0 and 2 the frame at the time.
    void updateVideoFrame(int mode, double time = std::numeric_limits<double>::quiet_NaN(),
        const std::shared_ptr<::gui::controls::IMediaContainer>& container = nullptr, bool first = false,
        bool second = true) override;

    // The playback position in ms.
    int64_t position() const { return m_position; }

private:
    void onTick(platform::core::Event& event);
    // Shows the video-layer clip at the time in the player, at its media time.
    void show(int64_t time, bool play);
    // While playing: the canvas layers of the graphics clips at the time, shown over the video at their
    // own times; the others hidden.
    void composeDrawings(int64_t time);
    // Moves the playhead to the position.
    void movePlayhead();
    kernel::content::MediaClipPtr videoClipAt(int64_t time);
    std::vector<kernel::content::MediaClipPtr> videoClips() const;
    void announcePosition();
    void stopTicking();

    applications::cinefold::views::ICompositeMediaPlayer* m_player = nullptr;
    std::unique_ptr<platform::runtime::Timer> m_timer;
    int64_t m_position = 0;
    int64_t m_startedAt = 0;  // the clock when playback last started
    int64_t m_startedFrom = 0;  // the position it started from
    std::weak_ptr<kernel::content::MediaClip> m_shown;
    std::vector<std::string> m_drawingsShown;  // the canvas layers composed over the video
};

}  // namespace app::editor
