#pragma once

#include "platform/ui/SkinnableComponent.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform::core {
class ObservableList;
}

namespace platform::ui {

class ToggleButton;
class ViewStack;

// A row of toggle buttons, one for each item of its data provider: an observable list (an item's
// label is its text, or its "label" field) or a view stack (a child's label is its NavigatorContent
// label). The buttons live in the skin's part "dataGroup" and follow every change of the provider.
// The first, middle and last buttons take the skin classes of the styles "firstButtonSkin",
// "middleButtonSkin" and "lastButtonSkin" where these are set (a single button is the first).
//
// A tap on a button selects it and dispatches "change" (an IndexChangeEvent with the old and the new
// index); a tap on the selected button clears the selection unless requireSelection is on, in which
// case it does nothing. selectedIndex set from code dispatches "valueCommitted" only. With a view stack
// as provider the bar selects the stack's pages and follows selections made on the stack. With
// requireSelection on, a provider with items always has one selected (the first when none was).
// Without a "skinClass" style it takes ButtonBarSkin.
class ButtonBar : public SkinnableComponent {
    PLATFORM_CLASS_NAME("platform.ui::ButtonBar", SkinnableComponent)
public:
    static inline const std::string CHANGE = "change";
    static inline const std::string DATA_GROUP = "dataGroup";
    static inline const std::string FIRST_BUTTON_SKIN = "firstButtonSkin";
    static inline const std::string MIDDLE_BUTTON_SKIN = "middleButtonSkin";
    static inline const std::string LAST_BUTTON_SKIN = "lastButtonSkin";

    ButtonBar();
    ~ButtonBar() override;

    void setDataProvider(std::shared_ptr<core::ObservableList> list);
    void setDataProvider(std::shared_ptr<ViewStack> stack);
    void setDataProvider(std::nullptr_t);
    // The provider, whichever kind it is; null for the other kind.
    const std::shared_ptr<core::ObservableList>& dataProviderList() const { return m_list; }
    const std::shared_ptr<ViewStack>& dataProviderStack() const { return m_stack; }

    // Items of the provider and the caption of one (index errors throw platform::Error).
    int length() const;
    std::string itemToLabel(int index) const;

    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    bool requireSelection() const { return m_requireSelection; }
    void setRequireSelection(bool value);

    // The buttons in item order; empty until the skin has its data group.
    int numButtons() const { return static_cast<int>(m_buttons.size()); }
    std::shared_ptr<ToggleButton> buttonAt(int index) const;
    std::shared_ptr<Group> dataGroup() const { return m_dataGroup; }

    // The factory of ButtonBarSkin.
    static const std::shared_ptr<ClassFactory>& defaultSkinClass();

protected:
    std::vector<SkinPartInfo> skinParts() const override;
    void partAdded(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance) override;
    void partRemoved(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance) override;
    void createChildren() override;
    void styleChanged(const std::string& styleProp) override;

    // A skin class when no style names one.
    virtual std::shared_ptr<ClassFactory> fallbackSkinClass() const { return defaultSkinClass(); }

private:
    void detachProvider();
    void onListChange(core::Event& event);
    void onStackChange(core::Event& event);
    void onButtonClick(core::Event& event);
    void rebuildButtons();
    void applyButtonSkins();
    void showSelection();
    // Stores the index (on the stack when it is the provider) and announces "valueCommitted".
    void select(int index);
    void enforceSelection();

    std::shared_ptr<core::ObservableList> m_list;
    std::shared_ptr<ViewStack> m_stack;
    std::shared_ptr<Group> m_dataGroup;
    std::vector<std::shared_ptr<ToggleButton>> m_buttons;
    int m_selectedIndex = -1;
    bool m_requireSelection = false;
};

using ButtonBarPtr = std::shared_ptr<ButtonBar>;

}  // namespace platform::ui
