#pragma once

// Every box the program shows goes through these two functions, so tests can record
// the texts instead of showing windows.

#include <QString>

#include <functional>

// A modal message box with the caption "확인" and a single OK button.
void ShowMessage(const QString& text);

// The application's standard error box, for errors that escape a command.
void ShowErrorBox(const QString& text);

using MessageHook = std::function<void(const QString&)>;
// Replaces the real box by the hook; an empty hook restores the box.
void SetMessageHook(MessageHook hook);
void SetErrorBoxHook(MessageHook hook);
