/*
 * Checks which parts a movie factory builds, what it hands out per canvas, and what it leaves in
 * the process once disposed. A recording subclass passes each creation hook on to the real factory
 * and notes the hook name with the dynamic type of the result, so a single list proves both the
 * order and the chosen variants. The later tests read static flags and the current font manager
 * while factories come and go. Those values are shared by the whole process, so the tests rely on
 * the fixture resetting them before and after each case.
 */
#include "applications/cinefold/timeline/factory/FactoryFixture.h"

#include "applications/cinefold/controllers/timeline/CinefoldController.h"
#include "applications/cinefold/managers/timeline/MovieFontManager.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "gui/pictureManager/IAssetManager.h"
#include "kernel/contentModels/ContentModelFactory.h"
#include "kernel/filters/IFilterManager.h"
#include "kernel/transitions/ITransitionManager.h"
#include "riaFramework/enums/Shortcuts.h"
#include "riaFramework/factories/EditorFrameworkFactory.h"
#include "riaFramework/loaders/ContentDrawingLoader.h"
#include "riaFramework/managers/IActionManager.h"
#include "riaFramework/managers/IContentManager.h"
#include "riaFramework/managers/IDrawingManager.h"
#include "riaFramework/managers/SelectionManager.h"
#include "riaFramework/serialization/Deserializer.h"
#include "riaFramework/serialization/Serializer.h"

#include <gmock/gmock.h>

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

using namespace factorytest;
using riaFramework::factories::FrameworkFactory;
using testing::ElementsAre;
using testing::Pair;

// The dynamic type of what a hook gave, fully qualified; "none" for nothing.
template <class T>
std::string kindOf(const std::shared_ptr<T>& made)
{
    // Has to come first: the typeid below dereferences the pointer, and some hooks give nothing.
    if (!made)
        return "none";
    int status = 0;
    // Dereferencing inside typeid asks for the object's own type, not for the declared T. With a
    // null buffer the demangler allocates the name itself, so it belongs to this function.
    char* name = abi::__cxa_demangle(typeid(*made).name(), nullptr, nullptr, &status);
    // Copies the name before it is freed. On failure the demangler returns null, so the raw type
    // name is used instead, and freeing null does nothing.
    std::string text = status == 0 ? name : typeid(*made).name();
    std::free(name);
    return text;
}

// The movie factory noting each creation hook it runs and what the hook gave, in order.
class RecordingFactory : public CinefoldFactory {
public:
    // Filled while create() runs, so it is complete by the time a test holds the factory. Its size
    // also reveals a hook that ran a second time.
    std::vector<std::pair<std::string, std::string>> hooks;

protected:
    // Gives the object back unchanged, so the factory works with exactly what it would have had
    // without the recording. The base hook runs as an argument of this call and has therefore
    // finished before its entry is added; a hook that called another one would be listed after it.
    template <class T>
    std::shared_ptr<T> note(const char* hook, std::shared_ptr<T> made)
    {
        hooks.emplace_back(hook, kindOf(made));
        return made;
    }
    // Like the overrides below, this names CinefoldFactory explicitly. An unqualified call would
    // dispatch back to the override and recurse without end.
    std::shared_ptr<riaFramework::serialization::Serializer> createSerializer(FrameworkFactory& f) override
    {
        return note("createSerializer", CinefoldFactory::createSerializer(f));
    }
    std::shared_ptr<riaFramework::serialization::Deserializer> createDeserializer(FrameworkFactory& f) override
    {
        return note("createDeserializer", CinefoldFactory::createDeserializer(f));
    }
    std::shared_ptr<CommandManager> createCommandManager(FrameworkFactory& f) override
    {
        return note("createCommandManager", CinefoldFactory::createCommandManager(f));
    }
    // The command manager arrives as an argument, which ties this hook to a place after
    // createCommandManager.
    std::shared_ptr<riaFramework::managers::SlideManager> createSlideManager(
        FrameworkFactory& f, const std::shared_ptr<CommandManager>& commands) override
    {
        return note("createSlideManager", CinefoldFactory::createSlideManager(f, commands));
    }
    std::shared_ptr<riaFramework::managers::IDrawingManager> createDrawingManager(FrameworkFactory& f) override
    {
        return note("createDrawingManager", CinefoldFactory::createDrawingManager(f));
    }
    std::shared_ptr<riaFramework::managers::FontManager> createFontManager() override
    {
        return note("createFontManager", CinefoldFactory::createFontManager());
    }
    // Takes the slide manager, so it can only follow createSlideManager. The movie factory gives
    // null here, which is recorded as "none".
    std::shared_ptr<riaFramework::managers::IActionManager> createActionManager(
        const std::shared_ptr<riaFramework::managers::SlideManager>& slides) override
    {
        return note("createActionManager", CinefoldFactory::createActionManager(slides));
    }
    std::shared_ptr<IAssetManager> createPictureManager() override
    {
        return note("createPictureManager", CinefoldFactory::createPictureManager());
    }
    std::shared_ptr<ContentModelFactory> createContentModelFactory() override
    {
        return note("createContentModelFactory", CinefoldFactory::createContentModelFactory());
    }
    std::shared_ptr<riaFramework::managers::IContentManager> createContentManager(FrameworkFactory& f) override
    {
        return note("createContentManager", CinefoldFactory::createContentManager(f));
    }
    std::shared_ptr<riaFramework::loaders::ContentDrawingLoader> createSlideLoader(FrameworkFactory& f) override
    {
        return note("createSlideLoader", CinefoldFactory::createSlideLoader(f));
    }
    std::shared_ptr<kernel::filters::IFilterManager> createFilterManager() override
    {
        return note("createFilterManager", CinefoldFactory::createFilterManager());
    }
    std::shared_ptr<kernel::transitions::ITransitionManager> createTransitionManager() override
    {
        return note("createTransitionManager", CinefoldFactory::createTransitionManager());
    }
};

class CinefoldFactoryTest : public MovieFactoryTest {};

// Uses the recording factory in place of the fixture's own, so this test also has to dispose it.
TEST_F(CinefoldFactoryTest, BuildsTheMovieVariantsInTheFrameworkOrderThenItsTwoManagers)
{
    auto recording = FrameworkFactory::create<RecordingFactory>();
    // ElementsAre wants the same entries in the same order and no others, so a hook that is added,
    // dropped or moved fails here. The names are the full demangled ones; renaming a class or
    // moving it to another namespace changes them.
    EXPECT_THAT(recording->hooks,
        ElementsAre(Pair("createSerializer", "riaFramework::serialization::Serializer"),
            Pair("createDeserializer", "applications::cinefold::serialization::CinefoldDeserializer"),
            Pair("createCommandManager", "foundation::riaFramework::commands::CommandManager"),
            Pair("createSlideManager", "applications::cinefold::managers::MovieSlideManager"),
            Pair("createDrawingManager", "riaFramework::managers::DrawingManager"),
            Pair("createFontManager", "applications::cinefold::managers::MovieFontManager"),
            Pair("createActionManager", "none"),
            Pair("createPictureManager", "gui::pictureManager::PictureManager"),
            Pair("createContentModelFactory", "kernel::contentModels::ContentModelFactory"),
            Pair("createContentManager", "none"),
            Pair("createSlideLoader", "applications::cinefold::managers::MovieContentDrawingLoader"),
            Pair("createFilterManager", "kernel::filters::FilterManager"),
            Pair("createTransitionManager", "applications::cinefold::managers::TransitionManager")));

    // Building runs once; the two managers stay the same objects.
    const auto filters = recording->filterManager();
    const auto transitions = recording->transitionManager();
    // create() has already built everything, as the list above shows. This second call must
    // therefore add no entry and replace no manager.
    recording->initialize();
    // 13 is the number of pairs expected above; change both together.
    EXPECT_EQ(recording->hooks.size(), 13u);
    EXPECT_EQ(recording->filterManager(), filters);
    EXPECT_EQ(recording->transitionManager(), transitions);

    // Everything else keeps the drawing framework's defaults.
    EXPECT_EQ(recording->canvasWidth(), 800);
    EXPECT_EQ(recording->canvasHeight(), 600);
    EXPECT_EQ(recording->aspectRatio(), "normal");
    EXPECT_EQ(recording->transformOptions(), 255);
    EXPECT_EQ(recording->editorMode(), "normal");
    EXPECT_EQ(recording->slidesOrientation(), "horizontal");
    EXPECT_FALSE(recording->isDashboardEditor());
    EXPECT_FALSE(recording->supportsAccessibility());
    for (const auto& name : riaFramework::enums::Shortcuts::names)
        EXPECT_TRUE(recording->isShortcutEnabled(name)) << name;
    // The slide loader completes a load by its own count.
    EXPECT_TRUE(recording->slideLoader()->hackFor1LayerVisibleAtATime());
    // Held in a local, out of reach of the fixture's TearDown, so it is disposed here.
    recording->dispose();
}

// The mode changes on one living factory, and each pass makes a new slide under the mode just set.
TEST_F(CinefoldFactoryTest, EveryEditorModeGetsTheMovieControllerAndEachCanvasItsOwnSelection)
{
    // Kept in the fixture's member so that TearDown clears its slides and disposes it.
    factory = CinefoldFactory::create();
    // The last entry is an arbitrary word: a mode with no meaning of its own must lead to the same
    // controller as the named ones.
    for (const std::string mode : {"normal", "indexing", "player", "anything"}) {
        SCOPED_TRACE(mode);
        factory->setEditorMode(mode);
        auto slide = factory->createSlideData();
        auto controller = std::dynamic_pointer_cast<applications::cinefold::controllers::CinefoldController>(
            slide->controller());
        // The cast gives null for any other controller type, and the lines below dereference it,
        // so the test stops here in that case.
        ASSERT_TRUE(controller);
        EXPECT_EQ(controller->canvas(), slide->view());
        EXPECT_EQ(controller->factory(), factory);
        ASSERT_TRUE(controller->selection());
        EXPECT_FALSE(controller->selection()->isMovingShapeViewImageOnDeselection());
    }
    // Accessibility is switched on first to show that a selection manager of the framework's type
    // still comes out.
    factory->setSupportsAccessibility(true);
    auto canvas = factory->createArtCanvas(800, 600);
    auto first = factory->createSelectionManager(canvas);
    auto second = factory->createSelectionManager(canvas);
    ASSERT_TRUE(std::dynamic_pointer_cast<riaFramework::managers::SelectionManager>(first));
    // Both calls name the same canvas, yet the objects differ: nothing is cached per canvas, and a
    // caller that needs one selection must keep the one it got.
    EXPECT_NE(first, second);
}

// What building and disposing movie factories leaves in the process.
struct ProcessValues {
    bool usePadding;
    bool updateContent;
    bool firstSlide;
    // Shares ownership, so a font manager stays alive as long as the snapshot does and no later
    // one can take its address and pass for it.
    std::shared_ptr<riaFramework::managers::FontManager> fonts;

    // Copies the values, so a snapshot does not follow later changes. The initialisers are matched
    // to the fields by position; keep both in the same order.
    static ProcessValues now()
    {
        return {riaFramework::views::shapes::ShapeViewTLFEditor::USE_BOTTOM_PADDING,
            riaFramework::views::shapes::ShapeViewBackground::UPDATE_CONTENT_FROM_SHAPE,
            riaFramework::managers::FontManager::FIRST_SLIDE_IS_LOADED,
            riaFramework::managers::FontManager::existingInstance()};
    }
};

// Follows the values through two overlapping factories: set by the first, kept while the second
// lives, given back with the last.
TEST_F(CinefoldFactoryTest, DisposingTheLastMovieFactoryGivesTheDrawingEditorItsValuesBack)
{
    // Made before any movie factory, so this is the instance that has to be current again at the
    // end.
    auto editorFonts = FontManager::create();

    auto first = CinefoldFactory::create();
    const ProcessValues built = ProcessValues::now();
    EXPECT_FALSE(built.usePadding);
    EXPECT_FALSE(built.updateContent);
    EXPECT_TRUE(built.firstSlide);
    EXPECT_EQ(built.fonts, first->fontManager());
    EXPECT_TRUE(std::dynamic_pointer_cast<applications::cinefold::managers::MovieFontManager>(built.fonts));

    // A second movie factory: disposing the first leaves what the second needs.
    auto second = CinefoldFactory::create();
    // Disposes and then destroys the first factory, so neither step may restore anything while the
    // second is still in use.
    first->dispose();
    first.reset();
    EXPECT_FALSE(ProcessValues::now().usePadding);
    EXPECT_FALSE(ProcessValues::now().updateContent);
    EXPECT_TRUE(ProcessValues::now().firstSlide);
    EXPECT_EQ(ProcessValues::now().fonts, second->fontManager());

    // The last one gives back what the drawing editor had, once.
    second->dispose();
    const ProcessValues after = ProcessValues::now();
    EXPECT_TRUE(after.usePadding);
    EXPECT_TRUE(after.updateContent);
    EXPECT_FALSE(after.firstSlide);
    EXPECT_EQ(after.fonts, editorFonts);
    // The restore set this flag to false. Raising it by hand makes a repeated restore visible: if
    // the second dispose or the destruction gave the values back again, the flag would drop to
    // false.
    FontManager::FIRST_SLIDE_IS_LOADED = true;
    second->dispose();
    second.reset();
    EXPECT_TRUE(FontManager::FIRST_SLIDE_IS_LOADED);
    EXPECT_EQ(FontManager::existingInstance(), editorFonts);
}

// Covers release without a dispose call, then a font manager created by someone else in the
// meantime.
TEST_F(CinefoldFactoryTest, DroppingTheFactoryRestoresAndKeepsAFontManagerMadeSince)
{
    {
        // The end of this scope drops the last reference, so the destruction alone has to bring
        // the values back.
        auto movie = CinefoldFactory::create();
        EXPECT_TRUE(FontManager::existingInstance());
    }
    // No font manager before: none after, so the next user makes a plain one.
    EXPECT_FALSE(FontManager::existingInstance());
    EXPECT_TRUE(ShapeViewTLFEditor::USE_BOTTOM_PADDING);
    EXPECT_TRUE(ShapeViewBackground::UPDATE_CONTENT_FROM_SHAPE);
    EXPECT_FALSE(FontManager::FIRST_SLIDE_IS_LOADED);

    // A drawing editor built while the movie factory lives keeps its font manager.
    auto movie = CinefoldFactory::create();
    // Replaces the movie's font manager as the current one. Disposing must notice that the current
    // instance is not its own and leave it, while the flag is still restored.
    auto editorFonts = FontManager::create();
    movie->dispose();
    EXPECT_EQ(FontManager::existingInstance(), editorFonts);
    EXPECT_FALSE(FontManager::FIRST_SLIDE_IS_LOADED);
}

}  // namespace
