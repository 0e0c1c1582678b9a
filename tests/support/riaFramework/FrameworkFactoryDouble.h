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
        for (const auto& action : actions)
            registerAction(eventSource, actionable, action);
    }
    void unregisterAction(const std::shared_ptr<riaFramework::interaction::Action>&) override {}
    void unregisterActions(const Actions&) override {}
    void unregisterAnimation() override {}
    riaFramework::interaction::Action::ExecutionFunction getExecutionFunction(int32_t) override { return {}; }
    bool isActive() const override { return m_active; }
    void setIsActive(bool value) override { m_active = value; }

    std::vector<Registration> registrations;

private:
    bool m_active = false;
};

// A factory of canvas doubles and controller doubles (the canvases it makes hold it); with `indexing` it gives indexing controllers, and with an
// action manager set it hands that out.
class FrameworkFactoryDouble : public riaFramework::factories::FrameworkFactory,
                               public std::enable_shared_from_this<FrameworkFactoryDouble> {
public:
    std::shared_ptr<riaFramework::controllers::Controller> createController(
        const std::shared_ptr<riaFramework::views::ArtCanvas>& canvas,
        const std::shared_ptr<FrameworkFactory>& factory) override
    {
        auto controller = std::make_shared<ControllerDouble>(factory);
        controller->setCanvas(canvas);
        return controller;
    }
    std::shared_ptr<riaFramework::controllers::IIndexingController> createIndexingController(
        const std::shared_ptr<riaFramework::views::ArtCanvas>& canvas, const std::shared_ptr<FrameworkFactory>&,
        bool) override
    {
        if (!indexing)
            return nullptr;
        auto controller = std::make_shared<IndexingControllerDouble>();
        controller->setCanvas(canvas);
        return controller;
    }
    std::shared_ptr<riaFramework::data::SlideData> createSlideData(const std::string& title,
        const std::string& description, const std::string& type) override
    {
        auto canvas = std::make_shared<CanvasDouble>();
        canvas->setFactory(shared_from_this());
        auto slide = std::make_shared<riaFramework::data::SlideData>(canvas, createController(canvas, shared_from_this()));
        slide->setTitle(title);
        slide->setDescription(description);
        slide->setType(type);
        return slide;
    }

    std::shared_ptr<riaFramework::managers::SlideManager> slideManager() const override { return nullptr; }
    std::shared_ptr<riaFramework::loaders::ContentDrawingLoader> slideLoader() const override { return nullptr; }
    std::shared_ptr<riaFramework::serialization::Deserializer> deserializer() const override { return nullptr; }
    std::shared_ptr<riaFramework::serialization::Serializer> serializer() const override { return nullptr; }

    bool indexing = false;
    std::shared_ptr<ActionManagerDouble> actions;

protected:
    std::shared_ptr<riaFramework::managers::IActionManager> createActionManager() override { return actions; }
};

}  // namespace test
