/*
 * Supplies controllers whose life-cycle calls leave a trace in public fields, so that a test can
 * check which calls came and in what order. The main controller logs a call and then, for
 * subscriptions, goes on to the base, while the indexing controller only logs and holds its
 * canvas.
 */
#pragma once

#include "riaFramework/controllers/Controller.h"
#include "riaFramework/controllers/IIndexingController.h"
#include "riaFramework/managers/ISelectionManager.h"

#include <memory>
#include <string>
#include <vector>

namespace test {

// A selection that counts how often it was cleared.
class SelectionDouble : public riaFramework::managers::ISelectionManager {
public:
    // Stays empty, so code under test finds a selection manager but no selected views.
    Views selectedViews() const override { return {}; }
    void clearSelection() override { ++clears; }
    std::shared_ptr<TransformTool::ITransformTool> transformTool() const override { return nullptr; }

    int clears = 0;
};

// A controller that notes its subscriptions ("subscribe", "unsubscribe", "clearShapes") in order, while still
// making the base's; with `editing` it has a selection.
class ControllerDouble : public riaFramework::controllers::Controller {
public:
    explicit ControllerDouble(std::shared_ptr<riaFramework::factories::FrameworkFactory> factory, bool editing = true)
        : Controller(nullptr, std::move(factory))
        , selection(editing ? std::make_shared<SelectionDouble>() : nullptr)
    {
    }

    std::shared_ptr<riaFramework::managers::ISelectionManager> selectionManager() const override
    {
        return selection;
    }

    // Held by its concrete type so that a test can read `clears` directly.
    std::shared_ptr<SelectionDouble> selection;
    std::vector<std::string> calls;

protected:
    void subscribeToEvents() override
    {
        // Logged before the base runs, so the entry precedes any that the base's work may cause.
        calls.push_back("subscribe");
        Controller::subscribeToEvents();
    }
    void unsubscribeFromEvents() override
    {
        calls.push_back("unsubscribe");
        Controller::unsubscribeFromEvents();
    }
    // Only logged: the base version is not called, so it clears nothing.
    void cleanShapes() override { calls.push_back("clearShapes"); }
};

// An indexing controller that notes "initialize" and "cleanUp".
class IndexingControllerDouble : public riaFramework::controllers::IIndexingController {
public:
    std::shared_ptr<riaFramework::managers::ISelectionManager> selectionManager() const override { return nullptr; }
    std::shared_ptr<riaFramework::views::ArtCanvas> canvas() const override { return m_canvas; }
    // Not noted in `calls`, so a test that compares the whole list need not allow for it.
    void setCanvas(std::shared_ptr<riaFramework::views::ArtCanvas> value) override { m_canvas = std::move(value); }
    void initialize() override { calls.push_back("initialize"); }
    void cleanUp() override { calls.push_back("cleanUp"); }

    std::vector<std::string> calls;

private:
    std::shared_ptr<riaFramework::views::ArtCanvas> m_canvas;
};

}  // namespace test
