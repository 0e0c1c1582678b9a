#pragma once

#include "platform/ui/ViewStack.h"

#include <memory>

namespace projects::cinefoldMobile::views {

// The stack that shows one screen at a time and offers its children as a selectable list (a tab bar
// can take it as its data). An item added with addItem goes to the front.
class TempViewStack : public platform::ui::ViewStack {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.views::TempViewStack", platform::ui::ViewStack)
public:
    TempViewStack() = default;

    using platform::ui::ViewStack::getItemAt;
    // The prefetch hint of the list contract is ignored.
    std::shared_ptr<platform::ui::UIComponent> getItemAt(int index, int prefetch) const { return getItemAt(index); }
    // The same as addItemAt with slot 0.
    void addItem(std::shared_ptr<platform::ui::UIComponent> item) override;
    // Nothing: a slot's child is replaced with removeItemAt followed by addItemAt.
    std::shared_ptr<platform::ui::UIComponent> setItemAt(std::shared_ptr<platform::ui::UIComponent> item, int index)
    {
        return nullptr;
    }
    void itemUpdated(const std::shared_ptr<platform::ui::UIComponent>& item) {}
};

using TempViewStackPtr = std::shared_ptr<TempViewStack>;

}  // namespace projects::cinefoldMobile::views
