#pragma once

#include "riaFramework/controllers/IEditorController.h"

#include <memory>

namespace riaFramework::factories {
class FrameworkFactory;
}

namespace riaFramework::controllers {

// The controller of one canvas, made with the framework factory that asks for it. Its subclasses decide what it
// does with the canvas's notifications.
class Controller : public IEditorController {
public:
    // A controller of kind T, subscribed to the canvas when there is one.
    template <class T = Controller, class... Args>
    static std::shared_ptr<T> create(std::shared_ptr<views::ArtCanvas> canvas, Args&&... args)
    {
        auto controller = std::make_shared<T>(std::forward<Args>(args)...);
        controller->setCanvas(std::move(canvas));
        return controller;
    }

    explicit Controller(std::shared_ptr<factories::FrameworkFactory> factory);
    ~Controller() override = default;

    std::shared_ptr<factories::FrameworkFactory> factory() const { return m_factory.lock(); }

    std::shared_ptr<managers::ISelectionManager> selectionManager() const override { return nullptr; }
    std::shared_ptr<views::ArtCanvas> canvas() const override { return m_canvas; }
    // Another canvas: unsubscribes from the old one (none also clears the controller's shapes), then subscribes
    // to the new one. The same canvas changes nothing.
    void setCanvas(std::shared_ptr<views::ArtCanvas> value) override;

    // True subscribes to the canvas's pointer, key and shape notifications, false removes those subscriptions.
    virtual void subscribeEvents(bool subscribe = true) {}

protected:
    // Forgets the shapes it works on.
    virtual void clearShapes() {}

private:
    // The factory owns the slides whose controllers it made.
    std::weak_ptr<factories::FrameworkFactory> m_factory;
    std::shared_ptr<views::ArtCanvas> m_canvas;
};

}  // namespace riaFramework::controllers
