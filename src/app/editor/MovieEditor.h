#pragma once

#include "app/editor/EditorOptions.h"
#include "app/editor/ProjectFiles.h"

#include "platform/core/EventDispatcher.h"
#include "platform/runtime/CallHandle.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace applications::cinefold::factory {
class CinefoldFactory;
}
namespace applications::cinefold::serialization {
class Serializer;
}
namespace applications::cinefold::views {
class BaseResourceViewer;
}
namespace foundation::riaFramework::commands {
class CommandBase;
}
namespace gui::controls {
class PreloaderBase;
}
namespace applications::cms::session {
class SessionManager;
}
namespace kernel::contentModels {
class ContentModelLoader;
}
namespace platform::net {
class URLLoader;
}
namespace platform::ui {
class Label;
}
namespace projects::cinefoldMobile::views {
class MobileMediaPlayer;
}

namespace app::editor {

class EditorRoot;
class EditorSequence;
class EditorScreen;

// The editor program's host: builds the timeline editor in the order its parts need, opens a project file or,
// signed in, a stored project, and saves on Ctrl+S. What cannot be read is logged as one error line and shown
// in the window; the rest opens and the editor stays usable. A stored project that cannot be loaded can be
// asked for again; Ctrl+Q and the window's close ask first while edits are unsaved.
class MovieEditor : public platform::core::EventDispatcher, public std::enable_shared_from_this<MovieEditor> {
    PLATFORM_CLASS_NAME("app.editor::MovieEditor", platform::core::EventDispatcher)
public:
    // Raised when a project has been read into the editor, and when a save has ended.
    static inline const std::string PROJECT_OPENED = "projectOpened";
    static inline const std::string PROJECT_SAVED = "projectSaved";
    static inline const std::string SAVE_FAILED = "saveFailed";
    static constexpr uint32_t KEY_S = 83;
    static constexpr uint32_t KEY_Q = 81;
    static inline const std::string TRY_AGAIN = "Try again";
    // An open that lasts longer shows the preloader; a document of this size shows it at once and is read
    // on the frame after it was drawn.
    static constexpr double PRELOADER_DELAY_MS = 500;
    static constexpr std::size_t LARGE_DOCUMENT_BYTES = std::size_t(1) << 20;
    // The clips go to the tracks in slices of this many milliseconds, one a turn of the event loop.
    static constexpr double OPEN_SLICE_MS = 25;

    explicit MovieEditor(EditorOptions options);
    ~MovieEditor() override;
    MovieEditor(const MovieEditor&) = delete;
    MovieEditor& operator=(const MovieEditor&) = delete;

    // The host's steps, the root's content and the keys; the root must be on the stage.
    void build(const std::shared_ptr<EditorRoot>& root);
    // Opens the project file, or shows the sign-in form and then opens the stored project.
    void start();
    // Reads a project into the editor, replacing what it shows.
    void open(ProjectFiles::Project project);
    // Writes the project into the out folder; empty on success, else the reason (also logged and shown).
    // With no project read there is nothing to write.
    std::string save();
    // Whether the edit history moved since the project was opened or last saved.
    bool hasUnsavedEdits() const;
    // Whether the program may end now. With unsaved edits it asks first (save, discard, cancel) and says
    // no: Save ends it once the save succeeded, Discard ends it, Cancel keeps the window and the edits.
    // An open under way is cancelled: nothing of it is kept or saved.
    bool requestClose();
    // Whether a project has been read, so that a save has something to write.
    bool hasProject() const { return m_hasProject; }

    // What the last open could not read, and the last save's failure, one line each.
    const std::vector<std::string>& problems() const { return m_problems; }
    // What the last open's read repaired, changed or could not find, one line each.
    const std::vector<std::string>& notices() const { return m_notices; }
    const std::string& message() const { return m_message; }
    bool opening() const { return m_opening; }
    // Whether the preloader that says the project is opening is up.
    bool preloaderShown() const;

    const std::shared_ptr<EditorSequence>& sequence() const { return m_sequence; }
    const std::shared_ptr<applications::cinefold::factory::CinefoldFactory>& factory() const { return m_factory; }
    const std::shared_ptr<projects::cinefoldMobile::views::MobileMediaPlayer>& player() const { return m_player; }
    const std::shared_ptr<EditorScreen>& screen() const { return m_screen; }
    const std::shared_ptr<applications::cinefold::serialization::Serializer>& serializer() const { return m_serializer; }

private:
    void signIn();
    void onSignedIn();
    void onApplicationContext(platform::core::Event& event);
    void loadStoredProject();
    void onStoredProjectLoaded(platform::core::Event& event);
    void forgetLoader(platform::net::URLLoader& loader);
    // Reads the document once the models of its transitions are in.
    // Reads the document, taking over its tree where the file's read has parsed it.
    void read(std::string document, std::shared_ptr<platform::xml::XMLDocument> parsed);
    void onTransitionsLoaded(platform::core::Event& event);
    void onReadFinished(platform::core::Event& event);
    // The preloader over the window while an open runs, and the end of an open however it ends.
    void showOpening();
    void endOpening();
    // Stops an open under way where it stands.
    void cancelOpening();
    void onKeyDown(platform::core::Event& event);
    void onTracksChanged(platform::core::Event& event);
    // Ends a text edit on the current drawing, so that a save holds it.
    void finishTextEditing();
    void onCommandInvoked(platform::core::Event& event);
    void onSequencePosition(platform::core::Event& event);
    void report(const std::string& line);
    void show(const std::string& text);
    // The stored project could not be loaded: the reason, and the question that loads it again.
    void failLoad(const std::string& line);
    // The program's window is about to close.
    void onExiting(platform::core::Event& event);
    // The history as it is now counts as saved.
    void markSaved();
    void endProgram();

    class Questions;

    EditorOptions m_options;
    std::shared_ptr<Questions> m_questions;
    std::weak_ptr<EditorRoot> m_root;
    std::shared_ptr<EditorSequence> m_sequence;
    std::shared_ptr<applications::cinefold::factory::CinefoldFactory> m_factory;
    std::shared_ptr<projects::cinefoldMobile::views::MobileMediaPlayer> m_player;
    std::shared_ptr<EditorScreen> m_screen;
    std::weak_ptr<applications::cinefold::views::BaseResourceViewer> m_tracks;
    std::shared_ptr<applications::cinefold::serialization::Serializer> m_serializer;
    std::shared_ptr<applications::cms::session::SessionManager> m_session;
    std::shared_ptr<platform::net::URLLoader> m_projectLoader;
    std::shared_ptr<kernel::contentModels::ContentModelLoader> m_transitionLoader;
    std::string m_pendingDocument;
    std::shared_ptr<platform::xml::XMLDocument> m_pendingParsed;  // the pending document's tree, if parsed
    std::weak_ptr<platform::core::IEventDispatcher> m_keyTarget;
    std::string m_projectName;
    std::vector<std::filesystem::path> m_inputs;
    std::vector<std::string> m_problems;
    std::vector<std::string> m_notices;
    std::string m_message;
    bool m_opening = false;
    uint64_t m_openSerial = 0;  // counts the opens, so that a late call of an earlier one does nothing
    std::shared_ptr<gui::controls::PreloaderBase> m_preloader;
    platform::runtime::CallHandle m_preloaderCall;
    bool m_listensForContext = false;
    bool m_hasProject = false;
    bool m_listensForExit = false;
    bool m_ending = false;
    // The newest command of the history at the last open or save, and whether there was one.
    std::weak_ptr<foundation::riaFramework::commands::CommandBase> m_savedCommand;
    bool m_savedHadCommand = false;
    double m_loadStarted = 0;
};

}  // namespace app::editor
