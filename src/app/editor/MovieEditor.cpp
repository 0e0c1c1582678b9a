/*
 * Builds the editor's parts in a fixed order, then takes a project from a local file or the server
 * through open, a load of missing transition models, read and onReadFinished. m_opening is true
 * while an open is under way, and m_openSerial tells a delayed call whether it still belongs to
 * the present one. Unsaved edits are found by comparing the history's last command with the one
 * noted by markSaved. Forms and delayed calls hold the editor weakly, and the destructor takes
 * back what build put in place.
 */
#include "app/editor/MovieEditor.h"

#include "app/editor/EditorRoot.h"
#include "app/editor/EditorScreen.h"
#include "app/editor/EditorSequence.h"
#include "app/editor/EditorTimeline.h"

#include "applications/cinefold/factory/CinefoldFactory.h"
#include "applications/cinefold/managers/LayerManager.h"
#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "applications/cinefold/managers/timeline/MovieSlideManager.h"
#include "applications/cinefold/managers/timeline/SVGVideoManager.h"
#include "applications/cinefold/serialization/SerializationEvent.h"
#include "applications/cinefold/serialization/Serializer.h"
#include "applications/cinefold/timeline/UsedClipsManager.h"
#include "applications/cinefold/views/timeline/BaseResourceViewer.h"
#include "applications/cms/controllers/CMSPopupController.h"
#include "applications/cms/session/SessionManager.h"
#include "foundation/riaFramework/commands/CommandBase.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "foundation/riaFramework/events/CommandEvent.h"
#include "foundation/utils/BasicEvent.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/controls/PreloaderBase.h"
#include "kernel/contentModels/ContentModelLoader.h"
#include "kernel/contentModels/SVGModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/events/CustomMediaEvent.h"
#include "projects/cinefoldMobile/views/MobileMediaPlayer.h"
#include "riaFramework/controllers/EditorController.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/managers/SlideManager.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/events/RPCEvent.h"
#include "services/rpc/utils/CommonServlets.h"

#include "platform/core/EventTypes.h"
#include "platform/core/Text.h"
#include "platform/display/Stage.h"
#include "platform/core/Error.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/Scheduler.h"

#include <utility>

namespace app::editor {

using applications::cinefold::serialization::SerializationEvent;
using foundation::utils::logging::CustomLogger;

namespace {

// A drawing's data may be bytes or a string; a value of another kind gives an empty text.
std::string textOf(const platform::core::Variant& data)
{
    if (data.isBytes())
        return std::string(data.asBytes().begin(), data.asBytes().end());
    return data.isString() ? data.asString() : std::string();
}

// Seconds as the window names them: a whole number without a fraction.
std::string secondsText(double milliseconds)
{
    // For example, 30000 gives 30 and 2500 gives 2.5.
    return platform::core::Variant(milliseconds / 1000).toString();
}

}  // namespace

// The editor's questions: one at a time, over the root, through the application's popup manager.
class MovieEditor::Questions : public applications::cms::controllers::CMSPopupController {
public:
    using CMSPopupController::popup;
};

MovieEditor::MovieEditor(EditorOptions options)
    : m_options(std::move(options)), m_questions(std::make_shared<Questions>())
{
}

MovieEditor::~MovieEditor()
{
    // The open question and the delayed preloader end first, then the listeners are taken back,
    // since their dispatchers may outlive the editor. Members that build or a load fills in are
    // tested before use, so an editor that was never built can be destroyed too.
    m_questions->handleCancelAnyForm();
    m_preloaderCall.cancel();
    if (m_preloader)
        m_preloader->unblockAll(m_preloader->loadingTitle());
    if (m_listensForExit)
        platform::runtime::Application::getInstance().removeEventListener(
            platform::runtime::Application::APP_EXITING, this, &MovieEditor::onExiting);
    // The key listener was added once for each phase, so it is removed once for each phase.
    if (auto target = m_keyTarget.lock())
        for (const bool capture : {true, false})
            target->removeEventListener(platform::runtime::KeyboardEvent::KEY_DOWN, this, &MovieEditor::onKeyDown, capture);
    if (m_sequence)
        m_sequence->removeEventListener(
            kernel::events::CustomMediaEvent::MEDIA_MARKER_POSITION, this, &MovieEditor::onSequencePosition);
    if (auto tracks = m_tracks.lock())
        tracks->removeEventListener(
            applications::cinefold::views::BaseResourceViewer::DATA_CHANGE, this, &MovieEditor::onTracksChanged);
    if (m_serializer) {
        // The listener goes before clean(), so an event sent during the cleaning could not reach
        // an editor that is being destroyed.
        m_serializer->removeEventListener(SerializationEvent::SERIALIZATION_FINISHED, this, &MovieEditor::onReadFinished);
        m_serializer->clean();
    }
    if (m_listensForContext)
        services::rpc::RPCConnection::getInstance().removeEventListener(
            services::rpc::events::RPCEvent::APPLICATION_CONTEXT, this, &MovieEditor::onApplicationContext);
    if (m_projectLoader)
        forgetLoader(*m_projectLoader);
    if (m_transitionLoader)
        m_transitionLoader->removeEventListener(
            kernel::contentModels::ContentModelLoader::RESOURCES_LOADED, this, &MovieEditor::onTransitionsLoaded);
    // What the host put in place for the editor's parts goes again, in the reverse order.
    if (auto root = m_root.lock(); root && m_screen)
        root->removeElement(m_screen);
    if (m_factory) {
        if (auto history = m_factory->commandManager())
            history->removeEventListener(foundation::riaFramework::events::CommandEvent::AFTER_COMMAND_INVOKE, this,
                &MovieEditor::onCommandInvoked);
        // The used-clips register, the slide manager and the sequence let go of the factory's
        // objects before dispose() ends the factory itself.
        applications::cinefold::timeline::UsedClipsManager::getInstance().setFactory(nullptr);
        if (auto bridge = std::dynamic_pointer_cast<applications::cinefold::managers::MovieSlideManager>(m_factory->slideManager())) {
            bridge->removeAllLayers();
            bridge->clear();
        }
        if (m_sequence)
            m_sequence->setFactory(nullptr);
        m_factory->dispose();
    }
    // The registry is emptied only while it still names this editor's sequence; one that was set
    // there since stays.
    auto& registry = applications::cinefold::managers::SMILManagerRegistry::instance();
    if (m_sequence && registry.smil() == m_sequence)
        registry.setSmil(nullptr);
    applications::cinefold::managers::SVGVideoManager::setInstance(nullptr);
}

// Takes back the listeners that loadStoredProject adds. One handler serves all three outcomes, so
// the list of event types here has to match the list there.
void MovieEditor::forgetLoader(platform::net::URLLoader& loader)
{
    for (const auto* type : {&platform::core::EventTypes::COMPLETE, &platform::core::EventTypes::IO_FAILURE,
             &platform::core::EventTypes::SECURITY_FAILURE})
        loader.removeEventListener(*type, this, &MovieEditor::onStoredProjectLoaded);
}

void MovieEditor::build(const std::shared_ptr<EditorRoot>& root)
{
    using applications::cinefold::managers::SMILManagerRegistry;
    // The root is held weakly: the editor does not keep it alive, and the destructor leaves out
    // the removal of the screen when the root has gone.
    m_root = root;
    // 1. The sequence manager, before any part that copies it.
    m_sequence = std::make_shared<EditorSequence>();
    SMILManagerRegistry::instance().setSmil(m_sequence);
    m_sequence->addEventListener(
        kernel::events::CustomMediaEvent::MEDIA_MARKER_POSITION, this, &MovieEditor::onSequencePosition);
    // 2. The movie factory.
    m_factory = applications::cinefold::factory::CinefoldFactory::create();
    // 3. The player, shown so that its surface exists, takes the factory (and makes the canvas's slide); so
    // does the sequence manager.
    m_player = std::make_shared<projects::cinefoldMobile::views::MobileMediaPlayer>();
    m_player->initializeController();
    m_screen = std::make_shared<EditorScreen>();
    m_screen->setPercentWidth(100);
    m_screen->setPercentHeight(100);
    m_screen->setPlayer(m_player);
    root->addElement(m_screen);
    root->validateNow();
    m_player->setFactory(m_factory);
    m_sequence->setFactory(m_factory);
    // The sequence gets a plain pointer, so m_player has to keep the player alive for as long as
    // the sequence uses it.
    m_sequence->setPlayer(m_player.get());
    // 4. The used-clips register.
    auto& usedClips = applications::cinefold::timeline::UsedClipsManager::getInstance();
    usedClips.setFactory(m_factory);
    usedClips.initialize();
    // 5 to 8, 10: the editor container with its parts, on the screen.
    m_screen->buildTimeline(m_player, m_factory);
    // The sequence manager keeps the tracks' clip list after every edit: what plays and what is saved.
    auto tracks = m_screen->timeline()->baseResourceViewer();
    m_tracks = tracks;
    tracks->addEventListener(
        applications::cinefold::views::BaseResourceViewer::DATA_CHANGE, this, &MovieEditor::onTracksChanged);
    // 9. The project reader hands every clip to the container.
    m_serializer = std::make_shared<applications::cinefold::serialization::Serializer>();
    m_serializer->setFactory(m_factory);
    // The serializer stores this callback, so it holds the screen weakly; a clip read after the
    // screen has gone is dropped.
    std::weak_ptr<EditorScreen> screen = m_screen;
    m_serializer->createInstances = [screen](const kernel::content::MediaClipPtr& clip) {
        if (auto live = screen.lock())
            live->createInstances(clip);
    };
    m_serializer->addEventListener(SerializationEvent::SERIALIZATION_FINISHED, this, &MovieEditor::onReadFinished);
    m_serializer->setSliceMs(OPEN_SLICE_MS);

    // One line for each edit, undo and redo: what the walk-through waits for.
    if (auto history = m_factory->commandManager())
        history->addEventListener(foundation::riaFramework::events::CommandEvent::AFTER_COMMAND_INVOKE, this,
            &MovieEditor::onCommandInvoked);

    if (auto* stage = root->stage()) {
        auto target = stage->shared_from_this();
        // In the capture phase too: a text being edited stops every key that reaches it.
        target->addEventListener(platform::runtime::KeyboardEvent::KEY_DOWN, this, &MovieEditor::onKeyDown, true);
        target->addEventListener(platform::runtime::KeyboardEvent::KEY_DOWN, this, &MovieEditor::onKeyDown);
        m_keyTarget = target;
    }
    // Closing the window asks first while edits are not saved.
    platform::runtime::Application::getInstance().addEventListener(
        platform::runtime::Application::APP_EXITING, this, &MovieEditor::onExiting);
    // The destructor reads this flag, so that it removes the exit listener only if build has added
    // it.
    m_listensForExit = true;
    CustomLogger::getInstance(this).info("Editor built");
}

void MovieEditor::start()
{
    // A project file named in the options is opened without a sign-in. Otherwise the way leads to
    // loadStoredProject, which reads m_options.projectId, so that must be set when no file is
    // given.
    if (!m_options.projectFile.empty()) {
        open(ProjectFiles::readFile(m_options.projectFile, m_options.fileLimits));
        return;
    }
    signIn();
}

void MovieEditor::signIn()
{
    auto& connection = services::rpc::RPCConnection::getInstance();
    auto root = m_root.lock();
    m_session = std::make_shared<applications::cms::session::SessionManager>(
        connection, root ? root->context() : nullptr, nullptr, true);
    // shared_from_this needs an editor that a shared_ptr already owns, so start() cannot be called
    // on one that lives on the stack or from the constructor.
    std::weak_ptr<MovieEditor> weak = shared_from_this();
    m_session->setResumeCallback([weak] {
        if (auto self = weak.lock())
            self->onSignedIn();
    });
    m_session->setCancelCallback([weak] {
        if (auto self = weak.lock())
            self->report("Sign-in cancelled: the stored project is not opened");
    });
    m_session->showLoginForm("", true, true, false);
    CustomLogger::getInstance(this).info("Login form shown");
}

void MovieEditor::onSignedIn()
{
    CustomLogger::getInstance(this).info("Signed in");
    // A sign-in after a session fault, or after the context request failed and the form came back: the
    // context asked for by the resume goes on to the project, once.
    if (m_listensForContext || m_projectLoader || m_opening || m_hasProject)
        return;
    // The flag and the listener are in place before the request goes out: an answer that comes at
    // once is not missed, and a second resume in the meantime turns back at the test above.
    m_listensForContext = true;
    auto& connection = services::rpc::RPCConnection::getInstance();
    connection.addEventListener(
        services::rpc::events::RPCEvent::APPLICATION_CONTEXT, this, &MovieEditor::onApplicationContext);
    connection.getApplicationContext();
}

void MovieEditor::onApplicationContext(platform::core::Event&)
{
    auto& connection = services::rpc::RPCConnection::getInstance();
    // The listener goes first, so a later context event does not load the project a second time.
    connection.removeEventListener(
        services::rpc::events::RPCEvent::APPLICATION_CONTEXT, this, &MovieEditor::onApplicationContext);
    m_listensForContext = false;
    if (auto root = m_root.lock())
        if (auto context = root->context())
            context->setApplicationContext(connection.applicationContext());
    loadStoredProject();
}

void MovieEditor::loadStoredProject()
{
    const std::string id = std::to_string(*m_options.projectId);
    m_projectLoader = std::make_shared<platform::net::URLLoader>();
    // The start time lets onStoredProjectLoaded tell a server that kept silent from a connection
    // that failed early.
    m_loadStarted = static_cast<double>(platform::runtime::Clock::getTimer());
    for (const auto* type : {&platform::core::EventTypes::COMPLETE, &platform::core::EventTypes::IO_FAILURE,
             &platform::core::EventTypes::SECURITY_FAILURE})
        m_projectLoader->addEventListener(*type, this, &MovieEditor::onStoredProjectLoaded);
    const std::string address =
        services::rpc::utils::CommonServlets::servletLocation() + "content?contentItemId=" + id + "&getBinaryContent=1";
    CustomLogger::getInstance(this).info("Loading the stored project " + id);
    // load() can throw before it sends any event. The catch then does the tidying that the event
    // handler would have done and ends in the same question to the user.
    try {
        m_projectLoader->load(platform::net::URLRequest(address));
    } catch (const platform::Error& error) {
        forgetLoader(*m_projectLoader);
        m_projectLoader.reset();
        failLoad("Cannot ask for the stored project " + id + ": " + error.what());
    }
}

void MovieEditor::onStoredProjectLoaded(platform::core::Event& event)
{
    const std::string id = std::to_string(*m_options.projectId);
    // Moving the loader out empties the member before anything else runs, so a retry from failLoad
    // can put a new loader there and onSignedIn does not take this load for one still under way.
    auto loader = std::move(m_projectLoader);
    forgetLoader(*loader);
    // The loader is still dispatching: it goes after this turn.
    platform::runtime::Scheduler::callLater([loader] {});
    if (event.type() != platform::core::EventTypes::COMPLETE) {
        const int status = loader->status();
        const double waited = static_cast<double>(platform::runtime::Clock::getTimer()) - m_loadStarted;
        // A status of 400 or more is the server's own answer. Status 0 counts as a timeout only
        // once the whole idle time has passed: with an idle timeout of 30000 ms, a failure after
        // 30010 ms names 30 s, while one after 200 ms is put down to the connection.
        const std::string why = status >= 400 ? "the server answered with status " + std::to_string(status)
            : status == 0 && waited >= loader->idleTimeout()
            ? "the server did not answer within " + secondsText(loader->idleTimeout()) + " s"
            : "the connection to the server failed";
        failLoad("Cannot load the stored project " + id + ": " + why);
        return;
    }
    auto project = ProjectFiles::readStructure(loader->text(), "project " + id);
    // Asked before the project is moved away. The failure itself is reported after open(), because
    // open() clears the message and the list of problems and would wipe it out.
    const bool readable = project.opened();
    open(std::move(project));
    if (!readable)
        failLoad("Cannot open the stored project " + id + ": the server's answer holds no project");
}

// Reports the failure and, when the application can supply a confirmation form, offers another
// try. Without a form the line in the window is all the user gets.
void MovieEditor::failLoad(const std::string& line)
{
    report(line);
    auto factory = Questions::formFactory();
    auto form = factory ? factory->confirmationForm() : nullptr;
    if (!form)
        return;
    form->setMessage(line);
    form->setOkCaption(TRY_AGAIN);
    std::weak_ptr<MovieEditor> weak = weak_from_this();
    m_questions->popup(form, [weak](const platform::core::Variant&) {
        auto self = weak.lock();
        if (!self)
            return;
        // The answered form is closed before the new load starts, since that load may fail at once
        // and bring up the next question.
        self->m_questions->handleCancelAnyForm();
        CustomLogger::getInstance(self.get()).info("Trying the stored project again");
        self->show("");
        self->loadStoredProject();
    });
}

void MovieEditor::open(ProjectFiles::Project project)
{
    // A new open replaces one under way, which is stopped before its state is reset. From here
    // until onReadFinished m_hasProject is false, so save() cannot write a project that is only
    // partly read.
    cancelOpening();
    m_hasProject = false;
    m_problems.clear();
    m_notices.clear();
    m_message.clear();
    show("");
    for (const auto& line : project.problems)
        report(line);
    m_projectName = project.name;
    m_inputs = project.inputs;
    applications::cinefold::serialization::Serializer::FileResources resources;
    for (const auto& [name, text] : project.drawings) {
        // A drawing model already registered under the name is reused and given the new data, so
        // the name keeps leading to one object.
        auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::SVGModel>(name);
        if (!model) {
            model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::SVGModel>(
                "", name, "", "", ProjectFiles::DRAWING_TYPE);
            model->setTitle(name);
        }
        // The text is kept as bytes here, and textOf turns it back into a string when the project
        // is saved.
        model->setData(platform::core::Variant::bytes(platform::core::Variant::Bytes(text.begin(), text.end())));
        resources[name] = model;
    }
    m_serializer->setFileResources(std::move(resources));
    m_screen->clear();
    m_opening = true;
    // Each delayed call of this open carries this number. One that runs after a cancel or a newer
    // open finds a different m_openSerial and does nothing.
    const uint64_t serial = ++m_openSerial;
    // The tracks take no input while they fill; a long open says so after a while.
    m_screen->setMouseChildren(false);
    std::weak_ptr<MovieEditor> weak = weak_from_this();
    m_preloaderCall = platform::runtime::Scheduler::callAfter(PRELOADER_DELAY_MS, [weak, serial] {
        if (auto self = weak.lock(); self && self->m_opening && self->m_openSerial == serial)
            self->showOpening();
    });
    if (!project.opened()) {
        // A project that could not be opened still completes the open: the layers are emptied,
        // input comes back and PROJECT_OPENED is sent. m_hasProject stays false, so a later save
        // is refused.
        applications::cinefold::managers::LayerManager::getInstance().setLayers({});
        endOpening();
        m_screen->invalidate();
        dispatchEvent(PROJECT_OPENED);
        return;
    }
    // A transition is read as one only when its model, which names its effect, is known before the read.
    std::vector<kernel::contentModels::ContentModelLoader::ModelPtr> transitions;
    // The project's own list of transitions is used when it brings one; otherwise the clips are
    // looked up in the document.
    const auto transitionClips = project.transitions
        ? std::move(*project.transitions)
        : ProjectFiles::clipsOfType(project.document, ProjectFiles::TRANSITION_TYPE);
    for (const auto& named : transitionClips) {
        // A transition whose name is already registered needs no load. The others are asked for by
        // content id when it is above 0, and by logical name otherwise, encoded because it becomes
        // part of the address.
        if (kernel::dataModel::ObjectFactory::getObjectByLogicalName(named.logicalName))
            continue;
        const std::string address = named.contentItemId > 0
            ? "/content/xml?contentItemId=" + std::to_string(static_cast<long long>(named.contentItemId))
            : "/content/xml?logicalName=" + platform::core::encodeURIComponent(named.logicalName);
        if (auto model = kernel::contentModels::ContentModelLoader::createMediaModel(
                ProjectFiles::TRANSITION_TYPE, named.logicalName, "", address, "", false, named.contentItemId))
            transitions.push_back(model);
    }
    if (transitions.empty()) {
        read(std::move(project.document), std::move(project.parsed));
        return;
    }
    // The document waits in these members until RESOURCES_LOADED. If the open is cancelled first,
    // endOpening empties them.
    m_pendingDocument = std::move(project.document);
    m_pendingParsed = std::move(project.parsed);
    m_transitionLoader = std::make_shared<kernel::contentModels::ContentModelLoader>();
    m_transitionLoader->addEventListener(
        kernel::contentModels::ContentModelLoader::RESOURCES_LOADED, this, &MovieEditor::onTransitionsLoaded);
    m_transitionLoader->loadResources(transitions);
}

void MovieEditor::onTransitionsLoaded(platform::core::Event&)
{
    // Moved out so that a cancel from now on finds no transition loader to stop. The loader is
    // still dispatching this event, so the local copy is handed to a later turn and released
    // there.
    auto loader = std::move(m_transitionLoader);
    loader->removeEventListener(
        kernel::contentModels::ContentModelLoader::RESOURCES_LOADED, this, &MovieEditor::onTransitionsLoaded);
    platform::runtime::Scheduler::callLater([loader] {});
    // The exchange empties both members before read() runs, since read() fills them again when it
    // puts off a long document.
    read(std::exchange(m_pendingDocument, {}), std::exchange(m_pendingParsed, nullptr));
}

void MovieEditor::read(std::string document, std::shared_ptr<platform::xml::XMLDocument> parsed)
{
    // A long document is read once the preloader has been drawn: its first step takes a while.
    if (document.size() >= LARGE_DOCUMENT_BYTES && !preloaderShown()) {
        showOpening();
        std::weak_ptr<MovieEditor> weak = weak_from_this();
        const uint64_t serial = m_openSerial;
        m_pendingDocument = std::move(document);
        m_pendingParsed = std::move(parsed);
        // Two nested frame calls leave time for a frame with the preloader to be drawn before the
        // parsing holds up the program. The second call to read() then finds the preloader shown
        // and goes on to the serializer.
        platform::runtime::Scheduler::callNextFrame([weak, serial] {
            platform::runtime::Scheduler::callNextFrame([weak, serial] {
                if (auto self = weak.lock(); self && self->m_opening && self->m_openSerial == serial)
                    self->read(std::exchange(self->m_pendingDocument, {}), std::exchange(self->m_pendingParsed, nullptr));
            });
        });
        return;
    }
    // A read that succeeds is completed by SERIALIZATION_FINISHED, not by the return of this call.
    // An error thrown here completes the open at once, with m_hasProject still false.
    try {
        m_serializer->deSerialize(document, std::move(parsed));
    } catch (const platform::Error& error) {
        endOpening();
        report(std::string("The project document cannot be read: ") + error.what());
        m_screen->invalidate();
        dispatchEvent(PROJECT_OPENED);
    }
}

void MovieEditor::onReadFinished(platform::core::Event&)
{
    endOpening();
    // The project flag and the saved mark are set before PROJECT_OPENED goes out, so a listener
    // can save or ask about unsaved edits right away. The mark takes whatever command the history
    // holds now as the unedited state.
    m_hasProject = true;
    markSaved();
    // What the read repaired, changed or could not find: named once, beside what the open reported.
    m_notices = m_serializer->notices();
    if (!m_notices.empty()) {
        // The message still holds the last problem reported, and the notices follow it: problem A
        // with notices B and C shows as A; B; C.
        std::string text = m_message;
        for (const auto& line : m_notices) {
            CustomLogger::getInstance(this).warn(line);
            text += (text.empty() ? "" : "; ") + line;
        }
        show(text);
    }
    m_screen->invalidate();
    CustomLogger::getInstance(this).info("Project opened: " + m_projectName + ", " +
                                         std::to_string(applications::cinefold::managers::LayerManager::getInstance().layers().size()) +
                                         " layers");
    dispatchEvent(PROJECT_OPENED);
}

bool MovieEditor::preloaderShown() const
{
    // The preloader object is kept from one open to the next, so its existence alone says nothing;
    // it is shown while a block is registered with it.
    return m_preloader && m_preloader->registeredCount() > 0;
}

void MovieEditor::showOpening()
{
    if (preloaderShown())
        return;
    if (!m_preloader)
        m_preloader = std::make_shared<gui::controls::PreloaderBase>();
    // endOpening releases the block by this same title, so the title must not change while the
    // block stands. The return above sees to that.
    m_preloader->setLoadingTitle("Opening " + m_projectName);
    m_preloader->block(m_preloader->loadingTitle());
    CustomLogger::getInstance(this).info("Opening " + m_projectName + ": the preloader is shown");
}

// The common end of an open, whether it was read, failed or was cancelled. It drops the waiting
// document and the delayed preloader and gives the tracks their input back, but sends no event:
// PROJECT_OPENED is left to the callers.
void MovieEditor::endOpening()
{
    m_opening = false;
    m_preloaderCall.cancel();
    m_pendingDocument.clear();
    m_pendingParsed.reset();
    if (m_preloader)
        m_preloader->unblockAll(m_preloader->loadingTitle());
    if (m_screen)
        m_screen->setMouseChildren(true);
}

void MovieEditor::cancelOpening()
{
    // Without an open under way there is nothing to undo. A cancelled open sends no
    // PROJECT_OPENED.
    if (!m_opening)
        return;
    // Raised first, so that calls already scheduled for this open no longer match.
    ++m_openSerial;
    if (m_transitionLoader) {
        m_transitionLoader->removeEventListener(
            kernel::contentModels::ContentModelLoader::RESOURCES_LOADED, this, &MovieEditor::onTransitionsLoaded);
        auto loader = std::move(m_transitionLoader);
        // Released on a later turn, in case the cancel comes while the loader is dispatching.
        platform::runtime::Scheduler::callLater([loader] {});
    }
    if (m_serializer)
        m_serializer->cancelRead();
    endOpening();
    CustomLogger::getInstance(this).info("Open of " + m_projectName + " cancelled");
}

void MovieEditor::finishTextEditing()
{
    // The factory, the slide manager, the slide or an EditorController may be missing; then no
    // text is finished and the call has no effect.
    auto slides = m_factory ? m_factory->slideManager() : nullptr;
    auto slide = slides ? slides->currentSlide() : nullptr;
    if (auto controller = slide ? std::dynamic_pointer_cast<riaFramework::controllers::EditorController>(slide->controller()) : nullptr)
        controller->finishEditingSelectedText();
}

// Returns an empty string once the files are written and the reason otherwise; the close question
// ends the program only on an empty one. Each way out sends either PROJECT_SAVED or SAVE_FAILED.
std::string MovieEditor::save()
{
    std::string reason;
    // This reason skips the serializing and the writing below and comes out through the common
    // failure report.
    if (m_opening)
        reason = "the project is still being read";
    if (reason.empty() && !m_hasProject) {
        // Nothing was read: an empty project must not take the place of one on disk.
        const std::string line = "Nothing to save: no project is open";
        CustomLogger::getInstance(this).warn(line);
        show(line);
        dispatchEvent(SAVE_FAILED);
        return "no project is open";
    }
    std::map<std::string, std::string> drawings;
    std::string document;
    if (reason.empty()) {
        // The drawings are gathered after serialize() from the serializer's own list, and an entry
        // without a model is left out. write() receives them together with the document and the
        // inputs noted at the open, and gives back an empty reason on success.
        document = m_serializer->serialize();
        for (const auto& [name, model] : m_serializer->fileResources())
            if (model)
                drawings[name] = textOf(model->data());
        reason = ProjectFiles::write(m_options.outFolder, m_projectName, document, drawings, m_inputs);
    }
    if (!reason.empty()) {
        report("Cannot save the project: " + reason);
        dispatchEvent(SAVE_FAILED);
        return reason;
    }
    // The window names the folder; the log line gives the whole path.
    markSaved();
    show("Saved to " + m_options.outFolder.filename().string() + "/");
    CustomLogger::getInstance(this).info("Project saved to " + m_options.outFolder.string());
    dispatchEvent(PROJECT_SAVED);
    return {};
}

void MovieEditor::onCommandInvoked(platform::core::Event& event)
{
    auto* invoked = dynamic_cast<foundation::riaFramework::events::CommandEvent*>(&event);
    if (!invoked)
        return;
    // A reset of the history names no command.
    if (!invoked->command()) {
        CustomLogger::getInstance(this).info("Edit history cleared");
        return;
    }
    // An event without an operation name is logged as execute, so each edit line has the same
    // three parts.
    const std::string operation = invoked->operation().empty() ? "execute" : invoked->operation();
    CustomLogger::getInstance(this).info("Edit " + operation + ": " + std::string(invoked->command()->className()));
}

void MovieEditor::onKeyDown(platform::core::Event& event)
{
    // A key on its way to a child is taken while it goes down; one at the stage itself, at its target.
    if (event.eventPhase() == platform::core::Event::BUBBLING_PHASE)
        return;
    auto* key = dynamic_cast<platform::runtime::KeyboardEvent*>(&event);
    if (key && key->ctrlKey() && key->keyCode() == KEY_S) {
        // The text being typed is finished first, so that its last words are in the document that
        // gets saved.
        finishTextEditing();
        save();
    } else if (key && key->ctrlKey() && key->keyCode() == KEY_Q) {
        // False means that the close was refused or a question is now open. In the second case the
        // form's callbacks end the program themselves.
        if (requestClose())
            endProgram();
    }
}

bool MovieEditor::hasUnsavedEdits() const
{
    auto history = m_factory ? m_factory->commandManager() : nullptr;
    if (!history || !m_hasProject)
        return false;
    // If the save came after command B, undoing B makes an earlier command the last one and the
    // project counts as edited; redoing B makes the two equal again.
    const auto last = history->getLastCommand();
    // When the history was empty at the save, a single command is enough to count as an edit, and
    // undoing back to none takes that away.
    if (!m_savedHadCommand)
        return last != nullptr;
    // The saved state is gone once its command left both lists, or is elsewhere in them.
    const auto saved = m_savedCommand.lock();
    return !saved || saved != last;
}

void MovieEditor::markSaved()
{
    auto history = m_factory ? m_factory->commandManager() : nullptr;
    auto last = history ? history->getLastCommand() : nullptr;
    m_savedCommand = last;
    // An expired weak pointer looks like one that was never set. The flag keeps a history that was
    // empty at the save apart from a saved command that has since been dropped.
    m_savedHadCommand = last != nullptr;
}

// True lets the caller close now. False keeps the window, either with the question open or with a
// message that tells the user to save.
bool MovieEditor::requestClose()
{
    if (m_ending)
        return true;
    // An open under way has nothing to save: it stops, and the window may close.
    if (m_opening) {
        cancelOpening();
        return true;
    }
    // Finishing the text may add a command to the history, so it has to come before the test for
    // unsaved edits.
    finishTextEditing();
    if (!hasUnsavedEdits())
        return true;
    auto factory = Questions::formFactory();
    auto form = factory ? factory->extendedConfirmationForm() : nullptr;
    if (!form) {
        report("The project has edits that are not saved: save them with Ctrl+S before closing");
        return false;
    }
    form->setMessage("The project has edits that are not saved. Save them before closing?");
    std::weak_ptr<MovieEditor> weak = weak_from_this();
    // The three answers part here: this one drops the edits and ends the program, the first
    // callback given to popup saves and then ends it, and the second only closes the question.
    form->setNo([weak](const platform::core::Variant&) {
        if (auto self = weak.lock()) {
            self->m_questions->handleCancelAnyForm();
            CustomLogger::getInstance(self.get()).info("Edits discarded");
            self->endProgram();
        }
    });
    m_questions->popup(form,
        [weak](const platform::core::Variant&) {
            auto self = weak.lock();
            if (!self)
                return;
            self->m_questions->handleCancelAnyForm();
            // A failed save keeps the window, with its reason shown.
            if (self->save().empty())
                self->endProgram();
        },
        [weak](const platform::core::Variant&) {
            if (auto self = weak.lock()) {
                self->m_questions->handleCancelAnyForm();
                CustomLogger::getInstance(self.get()).info("Close cancelled");
            }
        });
    CustomLogger::getInstance(this).info("Close asked: the project has unsaved edits");
    return false;
}

void MovieEditor::onExiting(platform::core::Event& event)
{
    // Only a close that may still be refused asks; an exit already decided goes ahead.
    if (event.cancelable() && !requestClose())
        event.preventDefault();
}

void MovieEditor::endProgram()
{
    // Set before exit(), because the exit may come back through onExiting to requestClose, which
    // then agrees without asking again.
    m_ending = true;
    CustomLogger::getInstance(this).info("Editor closing");
    platform::runtime::Application::getInstance().exit(0);
}

// Edits and positions travel in opposite directions: a change of the tracks goes to the sequence
// here, and onSequencePosition passes the sequence's position on to the screen.
void MovieEditor::onTracksChanged(platform::core::Event& event)
{
    if (auto* change = dynamic_cast<foundation::utils::BasicEvent*>(&event); change && m_sequence)
        m_sequence->onUpdate(*change);
}

void MovieEditor::onSequencePosition(platform::core::Event& event)
{
    if (auto* position = dynamic_cast<kernel::events::CustomMediaEvent*>(&event))
        m_screen->onPositionChange(*position);
}

void MovieEditor::report(const std::string& line)
{
    CustomLogger::getInstance(this).error(line);
    // The list keeps each problem until the next open, while the window shows only the latest
    // line, since show() replaces the text.
    m_problems.push_back(line);
    show(line);
}

void MovieEditor::show(const std::string& text)
{
    // The text is kept even while there is no screen, and onReadFinished later adds its notices to
    // it.
    m_message = text;
    if (m_screen)
        m_screen->setMessage(text);
}

}  // namespace app::editor
