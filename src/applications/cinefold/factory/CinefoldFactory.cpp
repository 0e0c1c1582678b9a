/*
 * Assembles the movie editor's parts by overriding the framework factory's creation hooks, and
 * manages the process-wide settings that this changes. The first live factory saves the settings
 * before anything is built, later ones just raise a count, and the disposal that brings the count
 * back to zero restores them. Initialization and disposal must stay balanced, which two flags in
 * each factory ensure.
 */
#include "applications/cinefold/factory/CinefoldFactory.h"

#include "applications/cinefold/controllers/timeline/CinefoldController.h"
#include "applications/cinefold/factory/CinefoldDeserializer.h"
#include "applications/cinefold/managers/TransitionManager.h"
#include "applications/cinefold/managers/timeline/MovieContentDrawingLoader.h"
#include "applications/cinefold/managers/timeline/MovieFontManager.h"
#include "applications/cinefold/managers/timeline/MovieSlideManager.h"
#include "kernel/filters/FilterManager.h"
#include "riaFramework/managers/DrawingManager.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/views/shapes/ShapeViewBackground.h"
#include "riaFramework/views/shapes/ShapeViewTLFEditor.h"

namespace applications::cinefold::factory {

using riaFramework::managers::FontManager;
using riaFramework::views::shapes::ShapeViewBackground;
using riaFramework::views::shapes::ShapeViewTLFEditor;

namespace {

// The values that movie factories change for the whole process, as they were before the first of the live
// ones was built.
struct ProcessState {
    // Counts factories that were initialized and not yet disposed; the saved values below mean
    // something just while it is above zero.
    int liveFactories = 0;
    bool useBottomPadding = true;
    bool updateContentFromShape = true;
    bool firstSlideIsLoaded = false;
    // Null if no font manager existed at the time of saving. Held here so that the earlier one
    // stays alive while a movie font manager stands in for it.
    std::shared_ptr<FontManager> fontManager;
};

ProcessState& processState()
{
    static ProcessState state;
    return state;
}

}  // namespace

std::shared_ptr<CinefoldFactory> CinefoldFactory::create()
{
    return FrameworkFactory::create<CinefoldFactory>();
}

CinefoldFactory::CinefoldFactory() = default;

CinefoldFactory::~CinefoldFactory()
{
    dispose();
}

void CinefoldFactory::initialize()
{
    if (isInitialized())
        return;
    // The old count is tested: the first factory finds 0 and saves, a second finds 1 and doesn't.
    // Saving again would record the movie's own values as the ones to restore.
    auto& state = processState();
    if (state.liveFactories++ == 0) {
        state.useBottomPadding = ShapeViewTLFEditor::USE_BOTTOM_PADDING;
        state.updateContentFromShape = ShapeViewBackground::UPDATE_CONTENT_FROM_SHAPE;
        state.firstSlideIsLoaded = FontManager::FIRST_SLIDE_IS_LOADED;
        state.fontManager = FontManager::existingInstance();
    }
    // Set before the framework is built, so that if a later step throws, the destructor still
    // takes this factory out of the count.
    m_holdsProcessState = true;

    // Must come after the saving above, because the framework creates its parts through the hooks
    // here, and the font manager among them replaces the process-wide one.
    FrameworkFactory::initialize();
    m_isDashboarEditor = false;
    m_filterManager = createFilterManager();
    m_transitionManager = createTransitionManager();
    ShapeViewTLFEditor::USE_BOTTOM_PADDING = false;
    ShapeViewBackground::UPDATE_CONTENT_FROM_SHAPE = false;
}

void CinefoldFactory::dispose()
{
    if (m_disposed)
        return;
    // Marked even for a factory that was never initialized; such a factory leaves the count alone.
    m_disposed = true;
    if (!m_holdsProcessState)
        return;
    m_holdsProcessState = false;
    auto& state = processState();
    // With two live factories the first disposal takes the count from 2 to 1 and stops here, so
    // the other keeps its settings; the second reaches 0 and restores.
    if (--state.liveFactories > 0)
        return;
    ShapeViewTLFEditor::USE_BOTTOM_PADDING = state.useBottomPadding;
    ShapeViewBackground::UPDATE_CONTENT_FROM_SHAPE = state.updateContentFromShape;
    FontManager::FIRST_SLIDE_IS_LOADED = state.firstSlideIsLoaded;
    // A font manager made since by someone else stays.
    if (std::dynamic_pointer_cast<managers::MovieFontManager>(FontManager::existingInstance()))
        FontManager::setInstance(state.fontManager);
    // The saved state is static, so keeping this pointer would hold the old manager until the
    // process ends.
    state.fontManager.reset();
}

std::shared_ptr<CinefoldFactory::Controller> CinefoldFactory::createController(
    const std::shared_ptr<ArtCanvas>& canvas, const std::shared_ptr<FrameworkFactory>& factory)
{
    // The type is fixed here without looking at the editor mode.
    return Controller::create<controllers::CinefoldController>(canvas, factory);
}

std::shared_ptr<riaFramework::serialization::Deserializer> CinefoldFactory::createDeserializer(FrameworkFactory&)
{
    return std::make_shared<serialization::CinefoldDeserializer>();
}

std::shared_ptr<riaFramework::managers::SlideManager> CinefoldFactory::createSlideManager(
    FrameworkFactory& factory, const std::shared_ptr<CommandManager>& commandManager)
{
    return std::make_shared<managers::MovieSlideManager>(&factory, commandManager);
}

std::shared_ptr<riaFramework::managers::IDrawingManager> CinefoldFactory::createDrawingManager(FrameworkFactory& factory)
{
    return std::make_shared<riaFramework::managers::DrawingManager>(factory);
}

std::shared_ptr<FontManager> CinefoldFactory::createFontManager()
{
    // Goes through FontManager::create rather than make_shared, unlike the hooks around it,
    // because the manager also has to become the process-wide instance.
    return FontManager::create<managers::MovieFontManager>();
}

std::shared_ptr<riaFramework::loaders::ContentDrawingLoader> CinefoldFactory::createSlideLoader(FrameworkFactory& factory)
{
    return std::make_shared<managers::MovieContentDrawingLoader>(factory);
}

std::shared_ptr<kernel::filters::IFilterManager> CinefoldFactory::createFilterManager()
{
    return std::make_shared<kernel::filters::FilterManager>();
}

std::shared_ptr<kernel::transitions::ITransitionManager> CinefoldFactory::createTransitionManager()
{
    return std::make_shared<managers::TransitionManager>();
}

}  // namespace applications::cinefold::factory
