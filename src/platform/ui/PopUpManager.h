#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"

#include <memory>
#include <vector>

namespace platform::ui {

// Places popups in a layer above everything else on the stage: over a parent, or over the application
// root when none is given. A modal popup gets a blocker below it that covers the whole stage and takes
// the pointer input meant for what lies under it. Popups of one stage share one layer, which stays the
// topmost child of the stage.
class PopUpManager {
public:
    static constexpr double MODAL_BLOCKER_ALPHA = 0;  // the blocker takes input but shows nothing

    static PopUpManager& instance();

    // The object popups go over when no parent is given; its stage holds the popup layer.
    void setApplicationRoot(std::shared_ptr<display::DisplayObject> root);
    std::shared_ptr<display::DisplayObject> applicationRoot() const { return m_root.lock(); }

    // Adds the popup (or brings it back to the front when it is already up). Throws platform::Error when
    // neither the parent nor the application root is on a stage.
    void addPopUp(const std::shared_ptr<display::DisplayObject>& popUp,
        const std::shared_ptr<display::DisplayObject>& parent = nullptr, bool modal = false);
    // Centres the popup over its parent's bounds on the stage (over the stage when the parent is gone).
    void centerPopUp(const std::shared_ptr<display::DisplayObject>& popUp);
    // Takes the popup and its blocker out; unknown popups are ignored.
    void removePopUp(const std::shared_ptr<display::DisplayObject>& popUp);
    // Puts the popup (with its blocker) above the other popups.
    void bringToFront(const std::shared_ptr<display::DisplayObject>& popUp);

    bool isPopUp(const display::DisplayObject* object) const;
    bool isModal(const display::DisplayObject* object) const;
    // The number of modal popups now up.
    int modalWindowCount() const;
    int popUpCount() const { return static_cast<int>(m_entries.size()); }
    // The layer of the given stage, or null when no popup went there yet.
    std::shared_ptr<display::Sprite> popUpLayer(const display::Stage* stage) const;

    // Takes every popup down and forgets the root (tests).
    void reset();

private:
    struct Entry {
        std::shared_ptr<display::DisplayObject> popUp;
        std::weak_ptr<display::DisplayObject> parent;
        std::shared_ptr<display::Sprite> blocker;
        std::weak_ptr<display::Sprite> layer;
    };
    struct Layer {
        std::weak_ptr<display::Stage> stage;
        std::shared_ptr<display::Sprite> sprite;
        core::Listener resize;
    };

    PopUpManager() = default;
    Entry* find(const display::DisplayObject* popUp);
    const Entry* find(const display::DisplayObject* popUp) const;
    std::shared_ptr<display::Sprite> layerFor(display::Stage& stage);
    static void sizeBlocker(display::Sprite& blocker, const display::Stage& stage);

    std::weak_ptr<display::DisplayObject> m_root;
    std::vector<Entry> m_entries;
    std::vector<Layer> m_layers;
};

}  // namespace platform::ui
