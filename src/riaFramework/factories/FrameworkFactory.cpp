/*
 * Builds the shared services of the framework and the slides that use them. initialize() calls one
 * create function per service and stores the results; a derived factory changes a part by
 * overriding its function, and several of the versions here return null, so callers must expect a
 * missing service. createSlideData then joins a canvas, a controller and a slide record. The
 * property setters go through change(), which announces real changes to listeners. The factory has
 * to be owned by a shared pointer before it makes slides, because self() depends on that.
 */
#include "riaFramework/factories/FrameworkFactory.h"

#include "foundation/riaFramework/commands/CommandManager.h"
#include "gui/pictureManager/PictureManager.h"
#include "kernel/contentModels/ContentModelFactory.h"
#include "kernel/events/CustomMediaEvent.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/display/PointerEvent.h"
#include "riaFramework/controllers/Controller.h"
#include "riaFramework/controllers/IIndexingController.h"
#include "riaFramework/data/ShapesInventory.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/enums/InteractionConstants.h"
#include "riaFramework/enums/Shortcuts.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/events/SlideEvent.h"
#include "riaFramework/factories/ViewFactory.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/interaction/ActionRegistry.h"
#include "riaFramework/loaders/ContentDrawingLoader.h"
#include "riaFramework/managers/FontManager.h"
#include "riaFramework/managers/IActionManager.h"
#include "riaFramework/managers/IContentManager.h"
#include "riaFramework/managers/IDrawingManager.h"
#include "riaFramework/managers/ISelectionManager.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/serialization/Deserializer.h"
#include "riaFramework/serialization/Serializer.h"
#include "riaFramework/utils/Defaults.h"
#include "riaFramework/views/ArtCanvas.h"

namespace riaFramework::factories {

using platform::core::PropertyChangeEvent;
using platform::core::Variant;

// Sets only the canvas size. The services wait for initialize(), because a virtual call made
// during construction would not reach a derived factory's override.
FrameworkFactory::FrameworkFactory()
    : m_canvasWidth(utils::Defaults::CANVAS_WIDTH())
    , m_canvasHeight(utils::Defaults::CANVAS_HEIGHT())
{
}

FrameworkFactory::~FrameworkFactory() = default;

// Runs its steps once; later calls return at the flag. The order matters: a create function that
// receives the factory finds only the services stored before it. createDrawingManager, for
// example, can reach the slide manager but not yet the font manager.
void FrameworkFactory::initialize()
{
    if (m_initialized)
        return;
    // Set before the create functions run, so a call back into initialize() from one of them
    // returns instead of building everything twice.
    m_initialized = true;
    data::ShapesInventory::instance().init();
    m_serializer = createSerializer(*this);
    m_deserializer = createDeserializer(*this);
    m_commandManager = createCommandManager(*this);
    // Needs the command manager from the step above, just as the action manager further down needs
    // this slide manager.
    m_slideManager = createSlideManager(*this, m_commandManager);
    m_drawingManager = createDrawingManager(*this);
    m_fontManager = createFontManager();
    m_actionManager = createActionManager(m_slideManager);
    m_pictureManager = createPictureManager();
    m_contentModelFactory = createContentModelFactory();
    m_contentManager = createContentManager(*this);
    m_slideLoader = createSlideLoader(*this);
    // Switches every listed shortcut on, including one that was switched off before initialize().
    // Use enableShortcut afterwards.
    for (const auto& name : enums::Shortcuts::names)
        m_shortcuts[name] = true;
}

std::shared_ptr<FrameworkFactory> FrameworkFactory::self()
{
    // Gives null when no shared pointer owns the factory, which includes the time its constructor
    // runs.
    return weak_from_this().lock();
}

std::shared_ptr<serialization::Serializer> FrameworkFactory::createSerializer(FrameworkFactory&)
{
    // No serializer by default, so this factory cannot write documents; EditorFrameworkFactory
    // overrides this to return one.
    return nullptr;
}

std::shared_ptr<serialization::Deserializer> FrameworkFactory::createDeserializer(FrameworkFactory&)
{
    return nullptr;
}

std::shared_ptr<FrameworkFactory::CommandManager> FrameworkFactory::createCommandManager(FrameworkFactory& factory)
{
    // The manager receives a plain pointer, which adds no ownership of the factory and is valid
    // only while the factory lives. createSlideManager does the same.
    return std::make_shared<CommandManager>(&factory);
}

std::shared_ptr<managers::SlideManager> FrameworkFactory::createSlideManager(FrameworkFactory& factory,
    const std::shared_ptr<CommandManager>& commandManager)
{
    return std::make_shared<managers::SlideManager>(&factory, commandManager);
}

std::shared_ptr<managers::IDrawingManager> FrameworkFactory::createDrawingManager(FrameworkFactory&)
{
    return nullptr;
}

std::shared_ptr<managers::FontManager> FrameworkFactory::createFontManager()
{
    return managers::FontManager::create();
}

std::shared_ptr<managers::IActionManager> FrameworkFactory::createActionManager(
    const std::shared_ptr<managers::SlideManager>&)
{
    // No action manager by default. The slide manager is passed in for overrides that need it.
    return nullptr;
}

std::shared_ptr<FrameworkFactory::IAssetManager> FrameworkFactory::createPictureManager()
{
    return std::make_shared<gui::pictureManager::PictureManager>();
}

std::shared_ptr<FrameworkFactory::ContentModelFactory> FrameworkFactory::createContentModelFactory()
{
    return std::make_shared<ContentModelFactory>();
}

std::shared_ptr<managers::IContentManager> FrameworkFactory::createContentManager(FrameworkFactory&)
{
    return nullptr;
}

std::shared_ptr<loaders::ContentDrawingLoader> FrameworkFactory::createSlideLoader(FrameworkFactory&)
{
    return nullptr;
}

std::shared_ptr<views::ArtCanvas> FrameworkFactory::createArtCanvas(double width, double height)
{
    return std::make_shared<views::ArtCanvas>(width, height);
}

std::shared_ptr<controllers::Controller> FrameworkFactory::createController(
    const std::shared_ptr<views::ArtCanvas>& canvas, const std::shared_ptr<FrameworkFactory>& factory)
{
    return controllers::Controller::create(canvas, factory);
}

std::shared_ptr<controllers::IIndexingController> FrameworkFactory::createIndexingController(
    const std::shared_ptr<views::ArtCanvas>&, const std::shared_ptr<FrameworkFactory>&, bool)
{
    return nullptr;
}

std::shared_ptr<managers::ISelectionManager> FrameworkFactory::createSelectionManager(
    const std::shared_ptr<views::ArtCanvas>&)
{
    return nullptr;
}

std::shared_ptr<data::SlideData> FrameworkFactory::createSlideDataInstance(
    const std::shared_ptr<views::ArtCanvas>& canvas, const std::shared_ptr<controllers::Controller>& controller)
{
    return std::make_shared<data::SlideData>(canvas, controller);
}

// Makes a complete slide in a fixed order: the canvas first, then the controller that works on it,
// then the record holding both. The width, height and aspect ratio are those in force at the time
// of the call.
std::shared_ptr<data::SlideData> FrameworkFactory::createSlideData(const std::string& title,
    const std::string& description, const std::string& type)
{
    auto canvas = createArtCanvas(canvasWidth(), canvasHeight());
    // A null canvas skips this setup but is still passed on to the controller and the slide.
    if (canvas) {
        canvas->setAspectRatio(m_aspectRatio);
        // Done before the controller is created, so the controller receives a canvas that already
        // knows its factory.
        canvas->setFactory(self());
    }
    // May be null: EditorFrameworkFactory gives no controller outside normal mode or without a
    // drawing manager. The slide is made all the same.
    auto controller = createController(canvas, self());
    auto slide = createSlideDataInstance(canvas, controller);
    // Used without a check, so an override of createSlideDataInstance must not return null.
    slide->setTitle(title);
    slide->setDescription(description);
    slide->setType(type);
    return slide;
}

std::shared_ptr<ViewFactory> FrameworkFactory::viewFactory() const
{
    // Comes from the Visitor instance and not from a field here, so it is not tied to one
    // framework factory.
    return Visitor::instance()->factory();
}

void FrameworkFactory::enableShortcut(const std::string& name, bool enabled)
{
    // Accepts a name that is not in the list of known shortcuts and adds it.
    m_shortcuts[name] = enabled;
}

bool FrameworkFactory::isShortcutEnabled(const std::string& name) const
{
    auto found = m_shortcuts.find(name);
    // An unknown name counts as disabled, and asking does not add it to the map. Before
    // initialize(), that covers each name not set through enableShortcut.
    return found != m_shortcuts.end() && found->second;
}

// Tells the action registry which event type stands for each trigger. The names come from the
// constants that senders use, so changing a constant's text keeps both sides in step.
void FrameworkFactory::registerActionListeners()
{
    using kernel::events::CustomMediaEvent;
    using platform::display::PointerEvent;
    using Registry = interaction::ActionRegistry;
    auto& registry = Registry::instance();
    registry.registerListener(Registry::TRIGGER_ENTER, events::SlideEvent::SLIDE_ENTER);
    registry.registerListener(Registry::TRIGGER_EXIT, events::SlideEvent::SLIDE_EXIT);
    registry.registerListener(Registry::TRIGGER_SHOW, events::ShapeEvent::SHAPE_VISIBLE);
    registry.registerListener(Registry::TRIGGER_HIDE, events::ShapeEvent::SHAPE_INVISIBLE);
    registry.registerListener(Registry::TRIGGER_MOUSE_OVER, PointerEvent::POINTER_ENTER);
    registry.registerListener(Registry::TRIGGER_MOUSE_OUT, PointerEvent::POINTER_LEAVE);
    registry.registerListener(Registry::TRIGGER_MOUSE_CLICK, PointerEvent::CLICK);
    registry.registerListener(Registry::TRIGGER_MOUSE_DOUBLE_CLICK, PointerEvent::DOUBLE_CLICK);
    // A drag is tied to the press that begins it, not to a movement event.
    registry.registerListener(Registry::TRIGGER_MOUSE_DRAG, PointerEvent::POINTER_DOWN);
    registry.registerListener(Registry::TRIGGER_MEDIA_STARTED, CustomMediaEvent::MEDIA_PLAY);
    registry.registerListener(Registry::TRIGGER_MEDIA_PAUSED, CustomMediaEvent::MEDIA_PAUSE);
    registry.registerListener(Registry::TRIGGER_MEDIA_STOPPED, CustomMediaEvent::MEDIA_STOP);
    registry.registerListener(Registry::TRIGGER_MEDIA_TIME, CustomMediaEvent::MEDIA_POSITION);
    registry.registerListener(Registry::TRIGGER_EVALUATE_INTERACTION, enums::InteractionConstants::ADD_SOUND_FEEDBACK);
}

// Shared body of the property setters. With a width of 800, setting 1024 stores it and sends one
// event with 800 and 1024; setting 1024 again does nothing. The comparison is exact, so for
// doubles even a tiny difference counts as a change.
template <class T>
void FrameworkFactory::change(T& field, const T& value, const std::string& property)
{
    if (field == value)
        return;
    // Taken before the assignment; otherwise the event would report the new value as the old one
    // too.
    Variant oldValue(field);
    field = value;
    // Sent after the assignment, so a listener that reads the property back sees the new value.
    dispatchEvent(PropertyChangeEvent::createUpdateEvent(this, property, oldValue, Variant(value)));
}

void FrameworkFactory::setCanvasWidth(double value)
{
    change(m_canvasWidth, value, "canvasWidth");
}

void FrameworkFactory::setCanvasHeight(double value)
{
    change(m_canvasHeight, value, "canvasHeight");
}

void FrameworkFactory::setSupportsAccessibility(bool value)
{
    change(m_supportsAccessibility, value, "supportsAccessibility");
}

// Slides made by createSlideData afterwards use this ratio. An existing canvas is not touched
// here; its owner can react to the event.
void FrameworkFactory::setAspectRatio(const std::string& value)
{
    change(m_aspectRatio, value, "aspectRatio");
}

void FrameworkFactory::setTransformOptions(int32_t value)
{
    change(m_transformOptions, value, "transformOptions");
}

// Like the two functions below, this has an empty body: at this level a call changes no state and
// sends no event, whatever the arguments.
void FrameworkFactory::updateType(const std::string&) {}

void FrameworkFactory::createInteractionSlideModel(const std::string&, const std::shared_ptr<data::SlideData>&) {}

void FrameworkFactory::correctShapeBranchetPosition(const std::shared_ptr<views::ArtCanvas>&,
    const std::shared_ptr<Branchet::ShapeBranchet>&)
{
}

}  // namespace riaFramework::factories
