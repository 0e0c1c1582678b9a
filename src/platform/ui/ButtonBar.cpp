#include "platform/ui/ButtonBar.h"

#include "platform/core/CollectionEvent.h"
#include "platform/core/Error.h"
#include "platform/core/ObservableList.h"
#include "platform/ui/ButtonBarSkin.h"
#include "platform/ui/IndexChangeEvent.h"
#include "platform/ui/NavigatorContent.h"
#include "platform/ui/ToggleButton.h"
#include "platform/ui/ViewStack.h"

#include <algorithm>

namespace platform::ui {

using core::CollectionEvent;

ButtonBar::ButtonBar() = default;

ButtonBar::~ButtonBar()
{
    detachProvider();
    for (const auto& button : m_buttons)
        button->removeEventListener(Button::CLICK, this, &ButtonBar::onButtonClick);
}

const std::shared_ptr<ClassFactory>& ButtonBar::defaultSkinClass()
{
    static const auto factory = std::make_shared<ClassFactory>(
        "platform.ui.ButtonBarSkin", [] { return std::make_shared<ButtonBarSkin>(); });
    return factory;
}

void ButtonBar::detachProvider()
{
    if (m_list)
        m_list->removeEventListener(CollectionEvent::COLLECTION_CHANGE, this, &ButtonBar::onListChange);
    if (m_stack) {
        m_stack->removeEventListener(CollectionEvent::COLLECTION_CHANGE, this, &ButtonBar::onListChange);
        m_stack->removeEventListener(ViewStack::CHANGE, this, &ButtonBar::onStackChange);
    }
    m_list.reset();
    m_stack.reset();
}

void ButtonBar::setDataProvider(std::shared_ptr<core::ObservableList> list)
{
    if (list && list == m_list)
        return;
    detachProvider();
    m_list = std::move(list);
    if (m_list)
        m_list->addEventListener(CollectionEvent::COLLECTION_CHANGE, this, &ButtonBar::onListChange);
    m_selectedIndex = -1;
    rebuildButtons();
    enforceSelection();
}

void ButtonBar::setDataProvider(std::shared_ptr<ViewStack> stack)
{
    if (stack && stack == m_stack)
        return;
    detachProvider();
    m_stack = std::move(stack);
    m_selectedIndex = -1;
    if (m_stack) {
        m_stack->addEventListener(CollectionEvent::COLLECTION_CHANGE, this, &ButtonBar::onListChange);
        m_stack->addEventListener(ViewStack::CHANGE, this, &ButtonBar::onStackChange);
        m_selectedIndex = m_stack->selectedIndex() < m_stack->length() ? m_stack->selectedIndex() : -1;
    }
    rebuildButtons();
    enforceSelection();
}

void ButtonBar::setDataProvider(std::nullptr_t)
{
    detachProvider();
    m_selectedIndex = -1;
    rebuildButtons();
}

int ButtonBar::length() const
{
    if (m_list)
        return m_list->length();
    if (m_stack)
        return m_stack->length();
    return 0;
}

std::string ButtonBar::itemToLabel(int index) const
{
    if (index < 0 || index >= length())
        throw Error("item index " + std::to_string(index) + " is out of range", 2006);
    if (m_stack) {
        auto child = m_stack->getItemAt(index);
        if (auto page = std::dynamic_pointer_cast<NavigatorContent>(child))
            return page->label();
        return {};
    }
    const core::Variant item = m_list->getItemAt(index);
    if (item.isString())
        return item.asString();
    if (item.isObject() && item.asObject().has("label"))
        return item.asObject().get("label").toString();
    if (auto page = item.asNative<NavigatorContent>())
        return page->label();
    return item.toString();
}

std::shared_ptr<ToggleButton> ButtonBar::buttonAt(int index) const
{
    if (index < 0 || index >= numButtons())
        throw Error("button index " + std::to_string(index) + " is out of range", 2006);
    return m_buttons[static_cast<std::size_t>(index)];
}

void ButtonBar::setRequireSelection(bool value)
{
    if (value == m_requireSelection)
        return;
    m_requireSelection = value;
    enforceSelection();
}

void ButtonBar::setSelectedIndex(int index)
{
    if (index < 0 || index >= length()) {
        if (m_requireSelection && length() > 0)
            return;
        index = -1;
    }
    select(index);
}

void ButtonBar::select(int index)
{
    if (m_stack) {
        // The stack's "change" brings the index back.
        m_stack->setSelectedIndex(index);
        return;
    }
    m_selectedIndex = index;
    showSelection();
    dispatchEvent(VALUE_COMMITTED);
}

void ButtonBar::enforceSelection()
{
    const int n = length();
    if (m_selectedIndex >= n)
        m_selectedIndex = -1;
    if (m_requireSelection && n > 0 && m_selectedIndex < 0)
        select(0);
    else
        showSelection();
}

void ButtonBar::onStackChange(core::Event&)
{
    const int index = m_stack->selectedIndex();
    m_selectedIndex = index >= 0 && index < m_stack->length() ? index : -1;
    showSelection();
    dispatchEvent(VALUE_COMMITTED);
}

void ButtonBar::onListChange(core::Event& event)
{
    auto* change = dynamic_cast<CollectionEvent*>(&event);
    if (m_stack) {
        const int index = m_stack->selectedIndex();
        m_selectedIndex = index >= 0 && index < m_stack->length() ? index : -1;
    } else if (change && m_selectedIndex >= 0) {
        // Keep the selected item selected where it moved; a removed one takes the selection with it.
        const int count = std::max<int>(1, static_cast<int>(change->items().size()));
        const int at = change->location();
        int& selected = m_selectedIndex;
        const std::string& kind = change->kind();
        if (kind == CollectionEvent::ADD) {
            if (at >= 0 && selected >= at)
                selected += count;
        } else if (kind == CollectionEvent::REMOVE) {
            if (at >= 0 && selected >= at && selected < at + count)
                selected = -1;
            else if (at >= 0 && selected >= at + count)
                selected -= count;
        } else if (kind == CollectionEvent::MOVE) {
            const int from = change->oldLocation();
            if (selected == from)
                selected = at;
            else if (from < selected && selected <= at)
                --selected;
            else if (at <= selected && selected < from)
                ++selected;
        } else if (kind == CollectionEvent::RESET || kind == CollectionEvent::REFRESH) {
            selected = -1;
        }
    }
    rebuildButtons();
    enforceSelection();
}

void ButtonBar::onButtonClick(core::Event& event)
{
    auto it = std::find_if(m_buttons.begin(), m_buttons.end(),
        [&](const auto& b) { return static_cast<core::IEventDispatcher*>(b.get()) == event.currentTarget(); });
    if (it == m_buttons.end() || !enabled())
        return;
    const int index = static_cast<int>(it - m_buttons.begin());
    const int oldIndex = m_selectedIndex;
    if (index == oldIndex) {
        if (m_requireSelection) {
            showSelection();  // the button toggled itself; put it back
            return;
        }
        select(-1);
    } else {
        select(index);
    }
    dispatchEvent(IndexChangeEvent::make(oldIndex, m_selectedIndex, CHANGE));
}

void ButtonBar::rebuildButtons()
{
    auto group = m_dataGroup;
    for (const auto& button : m_buttons) {
        button->removeEventListener(Button::CLICK, this, &ButtonBar::onButtonClick);
        if (button->parent())
            button->parent()->removeChild(button.get());
    }
    m_buttons.clear();
    if (!group)
        return;
    const int n = length();
    for (int i = 0; i < n; ++i) {
        auto button = std::make_shared<ToggleButton>();
        button->setLabel(itemToLabel(i));
        button->setOwner(this);
        button->addEventListener(Button::CLICK, this, &ButtonBar::onButtonClick);
        m_buttons.push_back(button);
    }
    applyButtonSkins();
    for (const auto& button : m_buttons)
        group->addElement(button);
    showSelection();
    invalidateSize();
    invalidateDisplayList();
}

void ButtonBar::applyButtonSkins()
{
    const int n = numButtons();
    for (int i = 0; i < n; ++i) {
        const std::string& style = i == 0 ? FIRST_BUTTON_SKIN : i == n - 1 ? LAST_BUTTON_SKIN : MIDDLE_BUTTON_SKIN;
        auto& button = m_buttons[static_cast<std::size_t>(i)];
        if (auto factory = getStyle(style).classFactory()) {
            button->setStyle(SKIN_CLASS, factory);
            continue;
        }
        button->clearStyle(SKIN_CLASS);
        // A button that is already built keeps a skin.
        if (button->childrenAreCreated() && button->getStyle(SKIN_CLASS).isUnset())
            button->setStyle(SKIN_CLASS, Button::defaultSkinClass());
    }
}

void ButtonBar::showSelection()
{
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setSelected(static_cast<int>(i) == m_selectedIndex);
}

std::vector<SkinPartInfo> ButtonBar::skinParts() const
{
    return {{DATA_GROUP, false}};
}

void ButtonBar::partAdded(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance)
{
    SkinnableComponent::partAdded(partName, instance);
    if (partName != DATA_GROUP)
        return;
    m_dataGroup = std::dynamic_pointer_cast<Group>(instance);
    rebuildButtons();
}

void ButtonBar::partRemoved(const std::string& partName, const std::shared_ptr<display::DisplayObject>& instance)
{
    SkinnableComponent::partRemoved(partName, instance);
    if (partName != DATA_GROUP || instance != m_dataGroup)
        return;
    m_dataGroup.reset();
    rebuildButtons();
}

void ButtonBar::createChildren()
{
    if (getStyle(SKIN_CLASS).isUnset())
        setStyle(SKIN_CLASS, fallbackSkinClass());
    SkinnableComponent::createChildren();
}

void ButtonBar::styleChanged(const std::string& styleProp)
{
    SkinnableComponent::styleChanged(styleProp);
    if (styleProp.empty() || styleProp == FIRST_BUTTON_SKIN || styleProp == MIDDLE_BUTTON_SKIN ||
        styleProp == LAST_BUTTON_SKIN)
        applyButtonSkins();
}

}  // namespace platform::ui
