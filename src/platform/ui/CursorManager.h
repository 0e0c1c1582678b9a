#pragma once

#include "platform/core/Listener.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/CursorManagerPriority.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform::display {
class Sprite;
class Stage;
}  // namespace platform::display

namespace platform::ui {

// A stack of custom pointer pictures by priority. The cursor with the highest priority (the lowest
// number) shows, the newest of equal priority first; it follows the pointer on the stage, offset by its
// hot spot, in a layer above everything else that takes no input. While one shows, the window hides
// the system pointer (the host is told at each change).
class CursorManager {
public:
    static constexpr int NO_CURSOR = 0;
    // Style of the global declaration that may name the busy cursor's picture.
    static inline const std::string BUSY_CURSOR_STYLE = "busyCursor";

    static CursorManager& instance();

    // The stage the cursors show on (null: none; cursors are still kept).
    void setStage(const std::shared_ptr<display::Stage>& stage);
    // Told true while a custom cursor shows, false when the system pointer should come back.
    void setHost(std::function<void(bool customCursorShown)> host);

    // Adds a cursor made from `cursorClass` and returns its id (1, 2, ...). Priorities outside 1..3 are
    // clamped. The offsets place the picture relative to the pointer (its hot spot is at minus them).
    int setCursor(const std::shared_ptr<ClassFactory>& cursorClass, int priority = CursorManagerPriority::MEDIUM,
        double xOffset = 0, double yOffset = 0);
    void removeCursor(int cursorID);
    void removeAllCursors();
    // The id of the cursor shown, or NO_CURSOR.
    int currentCursorID() const;
    double currentCursorXOffset() const;
    double currentCursorYOffset() const;
    // The picture shown, or null.
    std::shared_ptr<display::DisplayObject> currentCursor() const;
    int cursorCount() const { return static_cast<int>(m_cursors.size()); }

    // The busy cursor, at low priority; each call adds one, each remove takes the latest.
    void setBusyCursor();
    void removeBusyCursor();

    // The layer holding the shown cursor (on the stage while one shows).
    const std::shared_ptr<display::Sprite>& cursorLayer() const { return m_layer; }

    // Forgets every cursor, the stage and the host (tests).
    void reset();

private:
    struct Cursor {
        int id;
        int priority;
        double xOffset;
        double yOffset;
        std::shared_ptr<ClassFactory> factory;
    };

    CursorManager();
    void update();
    void placeAtPointer();
    void onPointerMove(core::Event& event);
    static std::shared_ptr<ClassFactory> busyCursorClass();

    std::vector<Cursor> m_cursors;  // shown first
    std::vector<int> m_busyIDs;
    int m_nextID = 1;
    int m_shownID = NO_CURSOR;
    std::shared_ptr<display::DisplayObject> m_shown;
    std::shared_ptr<display::Sprite> m_layer;
    std::weak_ptr<display::Stage> m_stage;
    core::Listener m_moveListener;       // input on the stage's children
    core::Listener m_stageMoveListener;  // input on the stage itself
    std::function<void(bool)> m_host;
    bool m_hostState = false;
};

}  // namespace platform::ui
