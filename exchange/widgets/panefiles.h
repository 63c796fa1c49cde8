#pragma once

// Saving a result pane: the save dialog and the two file forms.

#include <QString>

#include <functional>

class QTextEdit;
class QWidget;

// The file forms of the save dialog's filters: the mode's own ("텍스트파일 (*.TXT)", the
// default: CP949 text, or Rich Text in the word search) or UTF-8 plain text.
enum class TSaveForm { ModeDefault, Utf8Text };

struct TSaveChoice {
    QString path; // empty when the user cancels
    TSaveForm form = TSaveForm::ModeDefault;
};

// The folder the save dialog opens in: the folder last saved into while it still exists,
// otherwise the user's Documents. Never the working folder, which for a program started from
// the Start menu is its installation folder, where a user may not write.
QString SaveDialogFolder(const QString& lastFolder);

// The file to save into and its form, from the save dialog (default suffix "TXT") opened in
// SaveDialogFolder(lastFolder). Windows shows its own dialog.
TSaveChoice AskSaveFile(QWidget* parent, const QString& lastFolder);
// Tests: the next AskSaveFile calls this with the folder the dialog would open in instead of
// showing it; an empty name in the choice plays a cancel.
using SaveDialogHook = std::function<TSaveChoice(const QString& folder)>;
void SetNextSaveDialog(SaveDialogHook hook);
// Tests: the next AskSaveFile returns this choice without a dialog.
void SetNextSaveFile(const QString& fileName, TSaveForm form = TSaveForm::ModeDefault);

// The whole pane as Rich Text, keeping fonts, colours and indents. Throws FileWriteError.
void SavePaneAsRtf(const QTextEdit& pane, const QString& path);
// The whole pane as plain text (see EncodePlainText). Throws FileWriteError.
void SavePaneAsPlainText(const QTextEdit& pane, const QString& path);
// The whole pane as UTF-8 plain text (see EncodeUtf8PlainText). Throws FileWriteError.
void SavePaneAsUtf8Text(const QTextEdit& pane, const QString& path);
