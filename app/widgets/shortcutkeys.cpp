/*
 * Turns a stored shortcut number into Qt key sequences. DecodeShortcut splits the number into a
 * virtual key, translated by KeyOfVirtualKey, and modifier flags; ShortcutKeys builds on it and
 * widens Return to both Enter keys. A number without a known key gives an empty result at both
 * levels.
 */
#include "app/widgets/shortcutkeys.h"

#include <optional>

namespace
{

// Single bits above the low byte, so they combine freely and never disturb the virtual key.
constexpr int ShiftFlag = 8192;
constexpr int CtrlFlag = 16384;
constexpr int AltFlag = 32768;

std::optional<Qt::Key> KeyOfVirtualKey(int vk)
{
    // Digits, letters and F-keys run in step with Qt's own key values, so an offset is enough; the
    // rest need the switch.
    if (vk >= '0' && vk <= '9')
        return Qt::Key(Qt::Key_0 + (vk - '0'));
    if (vk >= 'A' && vk <= 'Z')
        return Qt::Key(Qt::Key_A + (vk - 'A'));
    if (vk >= 0x70 && vk <= 0x87) // F1 … F24
        return Qt::Key(Qt::Key_F1 + (vk - 0x70));
    switch (vk) {
    case 0x08:
        return Qt::Key_Backspace;
    case 0x09:
        return Qt::Key_Tab;
    case 0x0D:
        return Qt::Key_Return;
    case 0x1B:
        return Qt::Key_Escape;
    case 0x20:
        return Qt::Key_Space;
    case 0x21:
        return Qt::Key_PageUp;
    case 0x22:
        return Qt::Key_PageDown;
    case 0x23:
        return Qt::Key_End;
    case 0x24:
        return Qt::Key_Home;
    case 0x25:
        return Qt::Key_Left;
    case 0x26:
        return Qt::Key_Up;
    case 0x27:
        return Qt::Key_Right;
    case 0x28:
        return Qt::Key_Down;
    case 0x2D:
        return Qt::Key_Insert;
    case 0x2E:
        return Qt::Key_Delete;
    default:
        return std::nullopt;
    }
}

} // namespace

QKeySequence DecodeShortcut(int stored)
{
    // For 32856, the low byte is 88, the letter X, and the remaining 32768 is Alt: Alt+X.
    // Modifiers alone, such as 8192, leave key 0 and give nothing.
    const std::optional<Qt::Key> key = KeyOfVirtualKey(stored & 0xFF);
    if (!key)
        return {};
    Qt::KeyboardModifiers modifiers;
    if (stored & ShiftFlag)
        modifiers |= Qt::ShiftModifier;
    if (stored & CtrlFlag)
        modifiers |= Qt::ControlModifier;
    if (stored & AltFlag)
        modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, *key));
}

QList<QKeySequence> ShortcutKeys(int stored)
{
    const QKeySequence main = DecodeShortcut(stored);
    if (main.isEmpty())
        return {};
    const QKeyCombination combination = main[0];
    // 16397 is Ctrl (16384) plus 13, so it yields Ctrl+Enter and Ctrl+Return.
    if (combination.key() != Qt::Key_Return)
        return {main};
    // The menu shows the first key: "Ctrl+Enter", as the buttons' hints name it.
    return {QKeySequence(QKeyCombination(combination.keyboardModifiers(), Qt::Key_Enter)), main};
}
