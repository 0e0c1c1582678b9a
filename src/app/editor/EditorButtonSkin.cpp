/*
 * Draws the face and the icons of the bar buttons in code, without image files. Entering a skin
 * state runs enterState, which stores the state, dims the icon when disabled and asks for a
 * redraw; updateDisplayList then picks the face colour from the stored state. The icons come from
 * factories that call drawGlyph on a new Shape each time. A glyph name that drawGlyph does not
 * know gives an empty shape.
 */
#include "app/editor/EditorButtonSkin.h"

#include "platform/display/Shape.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/Group.h"
#include "platform/ui/SkinState.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace app::editor {

using platform::ui::SkinState;

namespace {

constexpr uint32_t GLYPH = 0xFFFFFF;

// A glyph drawn in a box of ICON x ICON from its top left corner.
void drawGlyph(platform::display::Graphics& g, const std::string& glyph)
{
    const double s = EditorButtonSkin::ICON;
    // The base stands at one end of the span x to x + w and the tip at the other, at half height.
    // For "play" with s = 18 the corners are (3, 2), (16, 9) and (3, 16).
    auto triangle = [&](double x, double w, bool right) {
        g.beginFill(GLYPH);
        g.moveTo(right ? x : x + w, 2);
        g.lineTo(right ? x + w : x, s / 2);
        g.lineTo(right ? x : x + w, s - 2);
        g.lineTo(right ? x : x + w, 2);
        g.endFill();
    };
    auto bar = [&](double x, double w) {
        g.beginFill(GLYPH);
        g.drawRect(x, 2, w, s - 4);
        g.endFill();
    };
    auto arc = [&](bool clockwise) {
        // A hook with an arrow head at its upper end.
        g.lineStyle(2.5, GLYPH);
        // Clockwise, the hook rises at x 4 and runs right to x 14, where the head has its tip at
        // 18 and its base at 12. Otherwise it is mirrored: it rises at 14 and the tip lies at 0.
        const double from = clockwise ? 4 : s - 4;
        const double to = clockwise ? s - 4 : 4;
        g.moveTo(from, s - 3);
        g.curveTo(from, 5, s / 2, 5);
        g.lineTo(to, 5);
        // Ends the stroke, so that the arrow head is filled without an outline that would make it
        // thicker.
        g.lineStyle();
        g.beginFill(GLYPH);
        g.moveTo(to + (clockwise ? 4 : -4), 5);
        g.lineTo(to - (clockwise ? 2 : -2), 0);
        g.lineTo(to - (clockwise ? 2 : -2), 10);
        g.endFill();
    };
    if (glyph == "play")
        triangle(3, s - 5, true);
    else if (glyph == "pause") {
        bar(3, 4.5);
        // Two bars from 3 to 7.5 and from 10.5 to 15 leave the same margin of 3 on both sides of
        // the 18 wide box.
        bar(s - 7.5, 4.5);
    } else if (glyph == "start") {
        bar(2, 3);
        triangle(5, s - 7, false);
    } else if (glyph == "end") {
        triangle(2, s - 7, true);
        bar(s - 5, 3);
    } else if (glyph == "previous") {
        triangle(0, s / 2, false);
        triangle(s / 2, s / 2, false);
    } else if (glyph == "next") {
        triangle(0, s / 2, true);
        triangle(s / 2, s / 2, true);
    } else if (glyph == "split") {
        g.lineStyle(2, GLYPH);
        g.moveTo(s / 2, 0);
        g.lineTo(s / 2, s);
        g.lineStyle();
        g.beginFill(GLYPH);
        g.moveTo(s / 2 - 6, 4);
        g.lineTo(s / 2 - 1, s / 2);
        g.lineTo(s / 2 - 6, s - 4);
        g.endFill();
        g.beginFill(GLYPH);
        g.moveTo(s / 2 + 6, 4);
        g.lineTo(s / 2 + 1, s / 2);
        g.lineTo(s / 2 + 6, s - 4);
        g.endFill();
    } else if (glyph == "delete") {
        g.lineStyle(3, GLYPH);
        g.moveTo(3, 3);
        g.lineTo(s - 3, s - 3);
        g.moveTo(s - 3, 3);
        g.lineTo(3, s - 3);
    } else if (glyph == "undo") {
        arc(false);
    } else if (glyph == "redo") {
        arc(true);
    }
}

}  // namespace

// The face is made here rather than in createChildren, so updateDisplayList can use it without a
// check. Each state's callback captures a pointer to the SkinState constant, not to a local
// string, so it stays valid after the loop.
EditorButtonSkin::EditorButtonSkin() : m_face(std::make_shared<platform::display::Shape>())
{
    std::vector<platform::ui::ViewState> states;
    for (const std::string* name :
        {&SkinState::NORMAL, &SkinState::UP, &SkinState::OVER, &SkinState::DOWN, &SkinState::DISABLED})
        states.push_back({*name, [this, name] { enterState(*name); }, nullptr});
    setStates(std::move(states));
}

EditorButtonSkin::~EditorButtonSkin() = default;

std::shared_ptr<platform::ui::ClassFactory> EditorButtonSkin::factory()
{
    // One factory serves all buttons, but each call of it makes a new skin, since a skin holds the
    // state of its own button.
    static const auto made = std::make_shared<platform::ui::ClassFactory>(
        "app.editor::EditorButtonSkin", [] { return std::make_shared<EditorButtonSkin>(); });
    return made;
}

std::shared_ptr<platform::ui::ClassFactory> EditorButtonSkin::icon(const std::string& glyph)
{
    // The glyph name is captured by value because the factory runs later, when the caller's string
    // may be gone.
    return std::make_shared<platform::ui::ClassFactory>("app.editor::icon." + glyph, [glyph] {
        auto shape = std::make_shared<platform::display::Shape>();
        drawGlyph(shape->graphics(), glyph);
        return shape;
    });
}

void EditorButtonSkin::createChildren()
{
    platform::ui::Skin::createChildren();
    // Index 0 keeps the face behind the icon group, which would otherwise be covered.
    addChildAt(m_face, 0);
    m_icon = std::make_shared<platform::ui::Group>();
    addElement(m_icon);
    setPart("iconDisplay", m_icon);
}

void EditorButtonSkin::enterState(const std::string& state)
{
    m_state = state;
    // The icon group exists only from createChildren on, while the states are set up in the
    // constructor.
    if (m_icon)
        m_icon->setAlpha(state == SkinState::DISABLED ? 0.35 : 1);
    invalidateDisplayList();
}

void EditorButtonSkin::measure()
{
    setMeasuredWidth(SIZE);
    setMeasuredHeight(SIZE);
    setMeasuredMinWidth(SIZE);
    setMeasuredMinHeight(SIZE);
}

void EditorButtonSkin::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    uint32_t fill = 0x505050;
    if (m_state == SkinState::OVER)
        fill = 0x646464;
    else if (m_state == SkinState::DOWN)
        fill = 0x2E6DB4;
    else if (m_state == SkinState::DISABLED)
        fill = 0x404040;
    auto& g = m_face->graphics();
    g.clear();
    g.lineStyle(1, 0x2A2A2A);
    g.beginFill(fill);
    // The half pixel inset keeps the 1 wide outline inside the button: at 34 it runs from 0.5 to
    // 33.5 and its stroke covers 0 to 34. The max keeps a button narrower than 1 from getting a
    // negative size.
    g.drawRoundRect(0.5, 0.5, std::max(0.0, unscaledWidth - 1), std::max(0.0, unscaledHeight - 1), 8);
    g.endFill();
    if (m_icon) {
        m_icon->setActualSize(ICON, ICON);
        // Rounded to whole pixels so that the glyph stays sharp; a 34 wide button puts the icon at
        // 8.
        m_icon->move(std::round((unscaledWidth - ICON) / 2), std::round((unscaledHeight - ICON) / 2));
    }
}

}  // namespace app::editor
