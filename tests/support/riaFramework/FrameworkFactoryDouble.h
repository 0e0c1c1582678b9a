/*
 * Hands recording doubles to framework code that asks a factory for its parts, so that a test can
 * run that code and then inspect what it was given. The create methods build a new double on each
 * call, while the action manager is a single object that the test puts in. Set the public fields
 * before the code under test asks, since they are read at the moment of each request. The
 * protected hooks return null, so the shared parts of the base are left out.
 */
#pragma once

#include "riaFramework/data/SlideData.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/managers/IActionManager.h"
#include "support/riaFramework/CanvasDouble.h"
#include "support/riaFramework/ControllerDouble.h"

#include <memory>
#include <string>
#include <vector>

namespace test {

// An action manager that notes what it was asked to register.
class ActionManagerDouble : public riaFramework::managers::IActionManager {
public:
    // One entry for each action, holding shared pointers that keep the actionable and the action
    // alive as long as the record.
    struct Registration {
        EventSource eventSource;
        std::shared_ptr<riaFramework::data::IActionable> actionable;
        std::shared_ptr<riaFramework::interaction::Action> action;
    };

    void registerAction(const EventSource& eventSource,
        const std::shared_ptr<riaFramework::data::IActionable>& actionable,
        const std::shared_ptr<riaFramework::interaction::Action>& action) override
    {
        registrations.push_back({eventSource, actionable, action});
    }
    void registerActions(const EventSource& eventSource,
        const std::shared_ptr<riaFramework::data::IActionable>& actionable, const Actions& actions) override
    {
        // Goes through registerAction(), so a list of two actions leaves two entries with the same
        // source and actionable, and an empty list leaves none.
        for (const auto& action : actions)
            registerAction(eventSource, actionable, action);
    }
    // Unregistering does not touch `registrations`, which stays a full history of what was
    // registered.
    void unregisterAction(const std::shared_ptr<riaFramework::interaction::Action>&) override {}
    void unregisterActions(const Actions&) override {}
    void unregisterAnimation() override {}
    // Returns an empty function whatever the argument; calling it would throw
    // std::bad_function_call if it is a std::function.
    riaFramework::interaction::Action::ExecutionFunction getExecutionFunction(int32_t) override { return {}; }
    bool isActive() const override { return m_active; }
    // Only stored for isActive(); registrations are recorded whether it is set or not.
    void setIsActive(bool value) override { m_active = value; }

    std::vector<Registration> registrations;

private:
    bool m_active = false;
};

// A factory of canvas doubles and controller doubles (the canvases it makes hold it); with `indexing` it gives
// indexing controllers, and with `actions` set it hands that out as its action manager. It makes none of the shared
// parts, so it is built complete at once: its construction hooks are final.
class FrameworkFactoryDouble : public riaFramework::factories::FrameworkFactory {
public:
    // By the time this body runs the fields below have their defaults, and virtual calls reach
    // this class's overrides, which they would not from the base constructor.
    FrameworkFactoryDouble() { initialize(); }

    std::shared_ptr<riaFramework::controllers::Controller> createController(
        const std::shared_ptr<riaFramework::views::ArtCanvas>& canvas,
        const std::shared_ptr<FrameworkFactory>& factory) override
    {
        // The controller gets the factory passed in, which need not be this one, and has a
        // selection because `editing` defaults to true.
        auto controller = std::make_shared<ControllerDouble>(factory);
        controller->setCanvas(canvas);
        return controller;
    }
    std::shared_ptr<riaFramework::controllers::IIndexingController> createIndexingController(
        const std::shared_ptr<riaFramework::views::ArtCanvas>& canvas, const std::shared_ptr<FrameworkFactory>&,
        bool) override
    {
        // Read on each call, so switching the flag affects later requests but not controllers
        // already handed out.
        if (!indexing)
            return nullptr;
        auto controller = std::make_shared<IndexingControllerDouble>();
        controller->setCanvas(canvas);
        return controller;
    }
    std::shared_ptr<riaFramework::views::ArtCanvas> createArtCanvas(double, double) override
    {
        // The requested size is ignored: the canvas is 800 x 600, the default of CanvasDouble. A
        // test that needs another size sets canvasWidth and canvasHeight on it.
        return std::make_shared<CanvasDouble>();
    }

    // Null until a test sets `actions`. This getter does not use the result of
    // createActionManager() below.
    std::shared_ptr<riaFramework::managers::IActionManager> actionManager() const override { return actions; }

    bool indexing = false;
    std::shared_ptr<ActionManagerDouble> actions;

protected:
    using CommandManager = riaFramework::factories::FrameworkFactory::CommandManager;
    using IAssetManager = riaFramework::factories::FrameworkFactory::IAssetManager;
    using ContentModelFactory = riaFramework::factories::FrameworkFactory::ContentModelFactory;

    // This hook and those after it return null, so code under test that needs one of these parts
    // has to get it in another way.
    std::shared_ptr<riaFramework::serialization::Serializer> createSerializer(FrameworkFactory&) final
    {
        return nullptr;
    }
    std::shared_ptr<riaFramework::serialization::Deserializer> createDeserializer(FrameworkFactory&) final
    {
        return nullptr;
    }
    // The return type has to be exactly the base's: shared_ptr types are not covariant, so one to
    // a derived class would not override.
    std::shared_ptr<CommandManager> createCommandManager(FrameworkFactory&) final { return nullptr; }
    std::shared_ptr<riaFramework::managers::SlideManager> createSlideManager(FrameworkFactory&,
        const std::shared_ptr<CommandManager>&) final
    {
        return nullptr;
    }
    std::shared_ptr<riaFramework::managers::IDrawingManager> createDrawingManager(FrameworkFactory&) final
    {
        return nullptr;
    }
    std::shared_ptr<riaFramework::managers::FontManager> createFontManager() final { return nullptr; }
    std::shared_ptr<riaFramework::managers::IActionManager> createActionManager(
        const std::shared_ptr<riaFramework::managers::SlideManager>&) final
    {
        return nullptr;
    }
    std::shared_ptr<IAssetManager> createPictureManager() final { return nullptr; }
    std::shared_ptr<ContentModelFactory> createContentModelFactory() final { return nullptr; }
    std::shared_ptr<riaFramework::managers::IContentManager> createContentManager(FrameworkFactory&) final
    {
        return nullptr;
    }
    std::shared_ptr<riaFramework::loaders::ContentDrawingLoader> createSlideLoader(FrameworkFactory&) final
    {
        return nullptr;
    }
};

}  // namespace test
