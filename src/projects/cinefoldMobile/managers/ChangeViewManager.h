#pragma once

#include "projects/cinefoldMobile/controllers/AbstractCommandablePopupController.h"
#include "projects/cinefoldMobile/factories/IViewFactory.h"

#include <memory>
#include <optional>

namespace projects::cinefoldMobile::managers {

// The generic navigation: "changeView" shows the screen of a slot, made by the view factory, as a popup
// form. Made with create(), which registers the commands once the object is complete.
class ChangeViewManager : public controllers::AbstractCommandablePopupController {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.managers::ChangeViewManager", controllers::AbstractCommandablePopupController)
public:
    ChangeViewManager(applications::cms::ICMSContextPtr context, factories::IViewFactoryPtr viewFactory);
    ~ChangeViewManager() override;

    template <class T, class... Args>
    static std::shared_ptr<T> create(applications::cms::ICMSContextPtr context, Args&&... args)
    {
        auto manager = std::make_shared<T>(context, std::forward<Args>(args)...);
        manager->setContext(std::move(context));
        return manager;
    }

    virtual void handleChangeView(int slot);
    // Closes the current form and drops the preview file, if one is held.
    virtual void cancelPreview(int slot);
    // No preview file, and "clean" on the context.
    virtual void clearPreview();

    std::vector<CommandPtr> commands() override;
    const factories::IViewFactoryPtr& viewFactory() const { return m_viewFactory; }

protected:
    // REMOVE_VIEW closes the current form; any other slot shows its screen as a modal form that both
    // buttons close.
    virtual void doChangeView(int slot);
    // The whole slot number a command's argument carries, if any.
    static std::optional<int> slotOf(const platform::core::Variant& argument);

private:
    void onChangeView(const platform::core::Variant& slot);

    factories::IViewFactoryPtr m_viewFactory;
};

}  // namespace projects::cinefoldMobile::managers
