#pragma once

#include "applications/cinefold/controllers/timeline/ITimelineControllerViewer.h"
#include "applications/cinefold/views/timeline/ITimelineEditorProvider.h"
#include "applications/cinefold/views/timeline/TimelineButton.h"
#include "applications/cinefold/views/timeline/TimelinePlayPauseButton.h"
#include "platform/ui/SkinnableContainer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace foundation::riaFramework::commands {
class CommandManager;
}
namespace foundation::utils {
template <class T>
class IList;
}
namespace gui::controls {
class ITimeCounter;
}
namespace platform::core {
class Event;
}
namespace platform::display {
class Stage;
}
namespace platform::ui {
class Group;
}
namespace applications::cinefold::controllers {
class ITimelineController;
}
namespace applications::cinefold::data {
class ModelLocator;
class ThemeData;
}

namespace applications::cinefold::views {

class ICompositeMediaContainer;
class ICompositeMediaControllerViewer;

// The controls bar: turns its buttons and a small keyboard map into calls on the timeline controller, and
// enables its buttons when the controller tells it to. It carries no layout: a host subclass makes the
// buttons, hands them over, connects their clicks to the handlers, defines the view states and calls
// onCreationComplete. Keys act wherever the focus is, except in a text field or under a modal popup.
class TimelineControllerViewerBase : public platform::ui::SkinnableContainer,
                                     public controllers::ITimelineControllerViewer,
                                     public ITimelineEditorProvider {
    PLATFORM_CLASS_NAME("applications.cinefold.views::TimelineControllerViewerBase", platform::ui::SkinnableContainer)
public:
    // View states.
    static inline const std::string EDITOR = "Editor";
    static inline const std::string EDITOR_STANDALONE = "EditorStandalone";
    static inline const std::string EDITOR_MOBILE = "EditorMobile";
    static inline const std::string PLAYER = "Player";
    // Event types for hosts; the bar neither raises nor handles them.
    static inline const std::string LOAD_ERROR = "loadError";
    static inline const std::string MARKER_EDITED = "markerEdited";
    static inline const std::string PAUSE_FETCHING = "pauseFetching";
    static inline const std::string RESUME_FETCHING = "resumeFetching";

    TimelineControllerViewerBase();
    ~TimelineControllerViewerBase() override;

    // Edit buttons (split, delete, edit clip, undo, redo, record audio) by the active clip, the playhead and
    // the history. No effect in "Player".
    void enableButtons(bool value) override;
    // Transport buttons.
    void enablePlaybackButtons(bool value) override;

    std::shared_ptr<timeline::ITimelineEditor> timelineEditor() const override { return m_timelineEditor.lock(); }
    void setTimelineEditor(const std::shared_ptr<timeline::ITimelineEditor>& value) override { m_timelineEditor = value; }
    // Follows the controller's "playStateChanged".
    std::shared_ptr<controllers::ITimelineController> timelineController() const { return m_timelineController.lock(); }
    void setTimelineController(const std::shared_ptr<controllers::ITimelineController>& value);

    const std::shared_ptr<ICompositeMediaContainer>& mediaContainer() const { return m_mediaContainer; }
    void setMediaContainer(std::shared_ptr<ICompositeMediaContainer> value);
    const std::shared_ptr<ICompositeMediaControllerViewer>& mediaControllerViewer() const
    {
        return m_mediaControllerViewer;
    }
    void setMediaControllerViewer(std::shared_ptr<ICompositeMediaControllerViewer> value);

#define TIMELINE_BAR_PART(Type, name, Setter)                                 \
    const std::shared_ptr<Type>& name() const { return m_##name; }            \
    void Setter(std::shared_ptr<Type> value) { m_##name = std::move(value); }
    TIMELINE_BAR_PART(TimelinePlayPauseButton, playButton, setPlayButton)
    TIMELINE_BAR_PART(TimelineButton, gotoStartButton, setGotoStartButton)
    TIMELINE_BAR_PART(TimelineButton, gotoEndButton, setGotoEndButton)
    TIMELINE_BAR_PART(TimelineButton, previousButton, setPreviousButton)
    TIMELINE_BAR_PART(TimelineButton, nextButton, setNextButton)
    TIMELINE_BAR_PART(TimelineButton, fullScreenButton, setFullScreenButton)
    TIMELINE_BAR_PART(TimelineButton, splitButton, setSplitButton)
    TIMELINE_BAR_PART(TimelineButton, deleteButton, setDeleteButton)
    TIMELINE_BAR_PART(TimelineButton, clipEditButton, setClipEditButton)
    TIMELINE_BAR_PART(TimelineButton, undoButton, setUndoButton)
    TIMELINE_BAR_PART(TimelineButton, redoButton, setRedoButton)
    TIMELINE_BAR_PART(TimelineButton, recordAudioButton, setRecordAudioButton)
    TIMELINE_BAR_PART(TimelineButton, recordVideoButton, setRecordVideoButton)
    TIMELINE_BAR_PART(TimelineButton, previousMarkerButton, setPreviousMarkerButton)
    TIMELINE_BAR_PART(TimelineButton, nextMarkerButton, setNextMarkerButton)
    // The host's row of marker controls and its marker list.
    TIMELINE_BAR_PART(platform::ui::Group, markerControls, setMarkerControls)
    TIMELINE_BAR_PART(platform::ui::UIComponent, markerCombo, setMarkerCombo)
    TIMELINE_BAR_PART(::gui::controls::ITimeCounter, timeCounter, setTimeCounter)
#undef TIMELINE_BAR_PART

    // Switches the marker keys off.
    bool markersDisabled() const { return m_markersDisabled; }
    void setMarkersDisabled(bool value);
    // The host layout's switch between a progress bar and the plain counter.
    bool useProgressBar() const { return m_useProgressBar; }
    void setUseProgressBar(bool value);
    // The bar keeps no marker selection and no themes.
    int32_t selectedMarkerIndex() const { return 0; }
    void setMarkersVisible(bool) {}
    std::shared_ptr<foundation::utils::IList<std::shared_ptr<data::ThemeData>>> themesList() const { return nullptr; }

protected:
    // Installs the keys on the top-level display; in an editor state undo and redo follow the tracks view's
    // history from here on, in any other the transport buttons are enabled.
    void onCreationComplete(platform::core::Event* event = nullptr);

    void onPlayButtonClick(platform::core::Event* event = nullptr);
    void onStopButtonClick(platform::core::Event* event = nullptr);
    void onGotoEndButtonClick(platform::core::Event* event = nullptr);
    void onPreviousButtonClick(platform::core::Event* event = nullptr);
    void onNextButtonClick(platform::core::Event* event = nullptr);
    void onFullScreenClick(platform::core::Event* event = nullptr);
    void onSplitButtonClick(platform::core::Event* event = nullptr);
    void onDeleteButtonClick(platform::core::Event* event = nullptr);
    void onClipEditButtonClick(platform::core::Event* event = nullptr);
    void onUndoButtonClick(platform::core::Event* event = nullptr);
    void onRedoButtonClick(platform::core::Event* event = nullptr);
    void onRecordAudioClick(platform::core::Event* event = nullptr);
    void onRecordVideoClick(platform::core::Event* event = nullptr);

    bool inEditorState() const;

private:
    std::shared_ptr<foundation::riaFramework::commands::CommandManager> commandManager() const;
    void updateUndoRedo();
    void updateSplitButton();
    void onAfterCommandInvoke(platform::core::Event& event);
    void onPlayStateChanged(platform::core::Event& event);
    void onMarkerPositionChange(platform::core::Event& event);
    void onEnteredStage(platform::core::Event& event);
    void listenToKeys();
    void onKeyDown(platform::core::Event& event);
    void announce(const std::string& property, bool oldValue, bool newValue);

    std::weak_ptr<timeline::ITimelineEditor> m_timelineEditor;
    std::weak_ptr<controllers::ITimelineController> m_timelineController;
    std::shared_ptr<ICompositeMediaContainer> m_mediaContainer;
    std::shared_ptr<ICompositeMediaControllerViewer> m_mediaControllerViewer;

    std::shared_ptr<TimelinePlayPauseButton> m_playButton;
    std::shared_ptr<TimelineButton> m_gotoStartButton, m_gotoEndButton, m_previousButton, m_nextButton,
        m_fullScreenButton, m_splitButton, m_deleteButton, m_clipEditButton, m_undoButton, m_redoButton,
        m_recordAudioButton, m_recordVideoButton, m_previousMarkerButton, m_nextMarkerButton;
    std::shared_ptr<platform::ui::Group> m_markerControls;
    std::shared_ptr<platform::ui::UIComponent> m_markerCombo;
    std::shared_ptr<::gui::controls::ITimeCounter> m_timeCounter;

    bool m_markersDisabled = false;
    bool m_useProgressBar = false;
    // The edit buttons follow the active clip (the last enableButtons was with true, outside "Player").
    bool m_editButtonsOn = false;
    data::ModelLocator* m_modelLocator = nullptr;
    std::weak_ptr<foundation::riaFramework::commands::CommandManager> m_history;
    std::weak_ptr<platform::display::DisplayObject> m_keyTarget;
    bool m_waitingForStage = false;
};

using TimelineControllerViewerBasePtr = std::shared_ptr<TimelineControllerViewerBase>;

}  // namespace applications::cinefold::views
