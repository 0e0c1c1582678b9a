#pragma once

#include "platform/core/Listener.h"
#include "platform/display/geom/Rectangle.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::display {
class InteractiveObject;
class Sprite;
class Stage;
}  // namespace platform::display

namespace platform::ui {

class ContextMenu;
class ContextMenuItem;

// Attaches context menus to display objects and opens them on a right click on the stage: the menu of
// the nearest object at or above the one under the pointer gets "menuOpening", then its custom items
// show as a popup list at the pointer (kept inside the stage; disabled items greyed out). A click on an
// enabled item closes the list and dispatches "menuItemChosen" on the item; a press anywhere else,
// Escape or another right click closes it.
class ContextMenuManager {
public:
    static constexpr double ITEM_HEIGHT = 22;
    static constexpr double PADDING = 4;       // above the first item and below the last
    static constexpr double MIN_WIDTH = 120;
    static constexpr double TEXT_INSET = 12;   // caption from the left and right edges
    static constexpr uint32_t BACKGROUND_COLOR = 0xF4F4F4;
    static constexpr uint32_t BORDER_COLOR = 0x9A9A9A;
    static constexpr uint32_t TEXT_COLOR = 0x1A1A1A;
    static constexpr uint32_t DISABLED_TEXT_COLOR = 0xA0A0A0;

    static ContextMenuManager& instance();

    // The stage whose right clicks open menus (null: none).
    void setStage(const std::shared_ptr<display::Stage>& stage);

    // Null removes the object's menu.
    void setContextMenu(const std::shared_ptr<display::InteractiveObject>& object, std::shared_ptr<ContextMenu> menu);
    std::shared_ptr<ContextMenu> contextMenu(const display::InteractiveObject* object) const;

    // What a right click at the stage point does.
    void rightClick(double x, double y);

    bool isOpen() const { return m_view != nullptr; }
    std::shared_ptr<ContextMenu> openMenu() const { return m_openMenu; }
    // The list on show, or null.
    const std::shared_ptr<display::Sprite>& menuView() const { return m_view; }
    // The stage rectangle of the shown item at `index`; empty when none.
    display::geom::Rectangle itemBounds(int index) const;
    void close();

    // Closes the list, forgets every menu and the stage (tests).
    void reset();

private:
    struct Attached {
        std::weak_ptr<display::InteractiveObject> object;
        std::shared_ptr<ContextMenu> menu;
    };

    ContextMenuManager() = default;
    void show(double x, double y);
    void choose(std::size_t index);
    void onStagePress(core::Event& event);

    std::unordered_map<const display::InteractiveObject*, Attached> m_menus;  // by object
    std::size_t m_sweptTo = 0;  // how many menus were left at the last sweep of objects gone
    std::weak_ptr<display::Stage> m_stage;
    std::shared_ptr<ContextMenu> m_openMenu;
    std::weak_ptr<display::InteractiveObject> m_openOwner;
    std::weak_ptr<display::InteractiveObject> m_openTarget;
    std::shared_ptr<display::Sprite> m_view;
    std::vector<std::shared_ptr<ContextMenuItem>> m_shownItems;
    core::Listener m_pressCapture;
    core::Listener m_pressAtStage;
    core::Listener m_keyListener;
};

}  // namespace platform::ui
