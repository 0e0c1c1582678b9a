#include "platform/display/Keyboard.h"

#include "platform/runtime/KeyboardEvent.h"

#include <Qt>

namespace platform::display {

static_assert(Keyboard::BACK == runtime::KeyboardEvent::BACK);
static_assert(Keyboard::ESCAPE == runtime::KeyboardEvent::ESCAPE);

uint32_t Keyboard::fromQtKey(int qtKey, bool keypad)
{
    if (keypad) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return NUMPAD_0 + static_cast<uint32_t>(qtKey - Qt::Key_0);
        switch (qtKey) {
        case Qt::Key_Plus: return NUMPAD_ADD;
        case Qt::Key_Minus: return NUMPAD_SUBTRACT;
        case Qt::Key_Asterisk: return NUMPAD_MULTIPLY;
        case Qt::Key_Slash: return NUMPAD_DIVIDE;
        case Qt::Key_Period:
        case Qt::Key_Comma: return NUMPAD_DECIMAL;
        default: break;  // Enter, arrows and the rest as on the main keyboard
        }
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return NUMBER_0 + static_cast<uint32_t>(qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return A + static_cast<uint32_t>(qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return F1 + static_cast<uint32_t>(qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return BACKSPACE;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return ENTER;
    case Qt::Key_Shift: return SHIFT;
    case Qt::Key_Control: return CONTROL;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return ALTERNATE;
    case Qt::Key_Escape: return ESCAPE;
    case Qt::Key_Space: return SPACE;
    case Qt::Key_PageUp: return PAGE_UP;
    case Qt::Key_PageDown: return PAGE_DOWN;
    case Qt::Key_End: return END;
    case Qt::Key_Home: return HOME;
    case Qt::Key_Left: return LEFT;
    case Qt::Key_Up: return UP;
    case Qt::Key_Right: return RIGHT;
    case Qt::Key_Down: return DOWN;
    case Qt::Key_Insert: return INSERT;
    case Qt::Key_Delete: return DELETE_KEY;
    case Qt::Key_Back: return BACK;
    // shifted digits of the US layout
    case Qt::Key_ParenRight: return NUMBER_0;
    case Qt::Key_Exclam: return NUMBER_0 + 1;
    case Qt::Key_At: return NUMBER_0 + 2;
    case Qt::Key_NumberSign: return NUMBER_0 + 3;
    case Qt::Key_Dollar: return NUMBER_0 + 4;
    case Qt::Key_Percent: return NUMBER_0 + 5;
    case Qt::Key_AsciiCircum: return NUMBER_0 + 6;
    case Qt::Key_Ampersand: return NUMBER_0 + 7;
    case Qt::Key_Asterisk: return NUMBER_0 + 8;
    case Qt::Key_ParenLeft: return NUMBER_0 + 9;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return SEMICOLON;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return EQUAL;
    case Qt::Key_Comma:
    case Qt::Key_Less: return COMMA;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return MINUS;
    case Qt::Key_Period:
    case Qt::Key_Greater: return PERIOD;
    case Qt::Key_Slash:
    case Qt::Key_Question: return SLASH;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return BACKQUOTE;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return LEFTBRACKET;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return BACKSLASH;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return RIGHTBRACKET;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return QUOTE;
    default: return 0;
    }
}

}  // namespace platform::display
