#pragma once

#include "riaFramework/controllers/EditorKeyMap.h"

#include <memory>
#include <string>

namespace platform::runtime {
class KeyboardEvent;
}
namespace riaFramework::views::shapes {
class IShapeView;
}

namespace riaFramework::controllers {

class EditorController;

// The key presses of one editor controller: each is looked up in the key map, passed through the factory's
// enable map and run on the controller's selection, history and slides.
class EditorShortcuts {
public:
    using KeyboardEvent = platform::runtime::KeyboardEvent;
    using ShapeViewPtr = std::shared_ptr<views::shapes::IShapeView>;

    explicit EditorShortcuts(EditorController& editor) : m_editor(editor) {}

    void keyDown(KeyboardEvent& event);

private:
    void run(const EditorKeyMap::Binding& binding, KeyboardEvent& event, bool editingText);
    // Whether the key press passes the factory's enable map.
    bool enabled(const std::string& shortcut) const;
    // In slide mode (the host's flag) these act on whole slides.
    void deleteSelectionOrSlide(bool slideMode);
    void deleteSlideAsked();
    void stepSlide(const EditorKeyMap::Binding& binding);
    void copy(bool slideMode);
    void paste(bool slideMode);
    void cut(bool slideMode);
    void toggleTextStyle(const std::string& style);
    void raiseFontSize(const std::string& type);
    // A typing key with one text view selected: starts its editing (the first key on a text view just drawn
    // selects its whole text) and is typed into it.
    void typeIntoSelectedText(KeyboardEvent& event);
    // A key that reached the canvas while the one selected text view is edited goes on to the object that now
    // has the focus inside that view.
    void handKeyToText(KeyboardEvent& event, const ShapeViewPtr& view);

    EditorController& m_editor;
    bool m_handingKeyToText = false;
};

}  // namespace riaFramework::controllers
