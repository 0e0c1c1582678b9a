#include "riaFramework/factories/FrameworkFactory.h"

#include "foundation/riaFramework/commands/CommandManager.h"
#include "platform/core/PropertyChangeEvent.h"
#include "riaFramework/controllers/Controller.h"
#include "riaFramework/managers/FontManager.h"
#include "riaFramework/managers/IActionManager.h"
#include "riaFramework/managers/IContentManager.h"
#include "riaFramework/managers/IDrawingManager.h"
#include "riaFramework/managers/SlideManager.h"
#include "riaFramework/serialization/Serializer.h"
#include "riaFramework/serialization/Deserializer.h"
#include "riaFramework/loaders/ContentDrawingLoader.h"
#include "gui/pictureManager/IAssetManager.h"
#include "kernel/contentModels/ContentModelFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using riaFramework::factories::FrameworkFactory;
using platform::core::PropertyChangeEvent;

// Notes each creation hook as it runs, with what the earlier hooks had stored by then.
class RecordingFactory : public FrameworkFactory {
public:
    std::vector<std::string> hooks;
    bool commandManagerBeforeSlideManager = false;
    bool sameFactoryEverywhere = true;

protected:
    void note(const std::string& hook, FrameworkFactory* factory)
    {
        hooks.push_back(hook);
        if (factory && factory != this)
            sameFactoryEverywhere = false;
    }
    std::shared_ptr<riaFramework::serialization::Serializer> createSerializer(FrameworkFactory& factory) override
    {
        note("serializer", &factory);
        return FrameworkFactory::createSerializer(factory);
    }
    std::shared_ptr<riaFramework::serialization::Deserializer> createDeserializer(FrameworkFactory& factory) override
    {
        note("deserializer", &factory);
        return FrameworkFactory::createDeserializer(factory);
    }
    std::shared_ptr<CommandManager> createCommandManager(FrameworkFactory& factory) override
    {
        note("commandManager", &factory);
        return FrameworkFactory::createCommandManager(factory);
    }
    std::shared_ptr<riaFramework::managers::SlideManager> createSlideManager(FrameworkFactory& factory,
        const std::shared_ptr<CommandManager>& commandManager) override
    {
        note("slideManager", &factory);
        commandManagerBeforeSlideManager = commandManager != nullptr && commandManager == this->commandManager();
        return FrameworkFactory::createSlideManager(factory, commandManager);
    }
    std::shared_ptr<riaFramework::managers::IDrawingManager> createDrawingManager(FrameworkFactory& factory) override
    {
        note("drawingManager", &factory);
        return FrameworkFactory::createDrawingManager(factory);
    }
    std::shared_ptr<riaFramework::managers::FontManager> createFontManager() override
    {
        note("fontManager", nullptr);
        return FrameworkFactory::createFontManager();
    }
    std::shared_ptr<riaFramework::managers::IActionManager> createActionManager(
        const std::shared_ptr<riaFramework::managers::SlideManager>& slides) override
    {
        note("actionManager", nullptr);
        return FrameworkFactory::createActionManager(slides);
    }
    std::shared_ptr<IAssetManager> createPictureManager() override
    {
        note("pictureManager", nullptr);
        return FrameworkFactory::createPictureManager();
    }
    std::shared_ptr<ContentModelFactory> createContentModelFactory() override
    {
        note("contentModelFactory", nullptr);
        return FrameworkFactory::createContentModelFactory();
    }
    std::shared_ptr<riaFramework::managers::IContentManager> createContentManager(FrameworkFactory& factory) override
    {
        note("contentManager", &factory);
        return FrameworkFactory::createContentManager(factory);
    }
    std::shared_ptr<riaFramework::loaders::ContentDrawingLoader> createSlideLoader(FrameworkFactory& factory) override
    {
        note("slideLoader", &factory);
        EXPECT_FALSE(isShortcutEnabled("ctrl+z")) << "the shortcuts come after the last hook";
        return FrameworkFactory::createSlideLoader(factory);
    }
};

TEST(FrameworkFactoryConstruction, RunsTheVariantsHooksInOrderOnceTheObjectIsComplete)
{
    auto factory = FrameworkFactory::create<RecordingFactory>();
    EXPECT_EQ(factory->hooks,
        (std::vector<std::string>{"serializer", "deserializer", "commandManager", "slideManager", "drawingManager",
            "fontManager", "actionManager", "pictureManager", "contentModelFactory", "contentManager",
            "slideLoader"}));
    EXPECT_TRUE(factory->commandManagerBeforeSlideManager);
    EXPECT_TRUE(factory->sameFactoryEverywhere);
    EXPECT_TRUE(factory->isShortcutEnabled("ctrl+z"));
    EXPECT_EQ(factory->commandManager()->factory(), factory.get());

    factory->initialize();
    EXPECT_EQ(factory->hooks.size(), 11u) << "a second initialize builds nothing";
}

TEST(FrameworkFactoryConstruction, BaseFactoryLeavesTheEditingPartsAbsent)
{
    auto factory = FrameworkFactory::create();
    EXPECT_EQ(factory->serializer(), nullptr);
    EXPECT_EQ(factory->drawingManager(), nullptr);
    EXPECT_EQ(factory->actionManager(), nullptr);
    EXPECT_EQ(factory->contentManager(), nullptr);
    EXPECT_EQ(factory->createSelectionManager(nullptr), nullptr);
    EXPECT_EQ(factory->createIndexingController(nullptr, factory), nullptr);
    EXPECT_NE(factory->commandManager(), nullptr);
    EXPECT_NE(factory->fontManager(), nullptr);
    EXPECT_NE(factory->pictureManager(), nullptr);
    EXPECT_NE(factory->contentModelFactory(), nullptr);
}

TEST(FrameworkFactoryProperties, ANewValueRaisesOneChangeAndAnEqualOneNone)
{
    auto factory = FrameworkFactory::create();
    std::vector<std::shared_ptr<PropertyChangeEvent>> changes;
    factory->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, [&](platform::core::Event& event) {
        changes.push_back(std::static_pointer_cast<PropertyChangeEvent>(event.clone()));
        EXPECT_EQ(event.target(), factory.get());
    });

    EXPECT_EQ(factory->transformOptions(), 255);
    factory->setTransformOptions(247);
    factory->setTransformOptions(247);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0]->property(), "transformOptions");
    EXPECT_EQ(changes[0]->oldValue().toInt(), 255);
    EXPECT_EQ(changes[0]->newValue().toInt(), 247);

    factory->setAspectRatio("normal");
    factory->setSupportsAccessibility(false);
    factory->setCanvasWidth(800);
    EXPECT_EQ(changes.size(), 1u);
    factory->setAspectRatio("wide");
    factory->setSupportsAccessibility(true);
    factory->setCanvasWidth(1024);
    factory->setCanvasHeight(768);
    ASSERT_EQ(changes.size(), 5u);
    EXPECT_EQ(changes[1]->newValue().toString(), "wide");
    EXPECT_EQ(changes[4]->property(), "canvasHeight");
    EXPECT_DOUBLE_EQ(factory->canvasWidth(), 1024);
}

}  // namespace
