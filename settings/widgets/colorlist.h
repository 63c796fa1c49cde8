#pragma once

// The colour lists of the configuration dialog (cb1, cb2, cb3): a drop-down of named colours
// with a swatch each, and a last entry that asks for any colour. The list holds one settings
// colour value (see colorvalue.h).

#include <QColor>
#include <QComboBox>

#include <functional>
#include <optional>

// Asks the user for a colour; nothing when the user cancels. Tests install their own.
using ColorDialogHook =
    std::function<std::optional<QColor>(QWidget* parent, const QColor& initial)>;
// An empty hook restores the real colour dialog.
void SetColorDialogHook(ColorDialogHook hook);
// The colour dialog (or the test's hook); nothing when the user cancels.
std::optional<QColor> AskForColor(QWidget* parent, const QColor& initial);

class TColorList final : public QComboBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TColorList)

public:
    explicit TColorList(QWidget* parent = nullptr);

    int Value() const;
    // A value that is none of the named colours becomes the custom entry's colour.
    void SetValue(int value);

    int CustomIndex() const { return count() - 1; }

private:
    void AddNamedColors();
    void SetCustomColor(int value);
    void ItemActivated(int index);

    // What the list held before the custom entry was opened, to return to on cancel.
    int FLastIndex = 0;
};
