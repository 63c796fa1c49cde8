#pragma once

// Every box the program shows goes through these functions, so tests can record the texts
// (and give the answers) instead of showing windows.

#include <QString>

#include <functional>

// A modal message box with the caption "확인" and a single OK button.
void ShowMessage(const QString& text);

// The application's standard error box, for errors that escape a command.
void ShowErrorBox(const QString& text);

// A question with "예" and "아니오", for a step that cannot be undone; true for "예". "아니오"
// is the default button.
bool AskYesNo(const QString& text);

using MessageHook = std::function<void(const QString&)>;
// Replaces the real box by the hook; an empty hook restores the box.
void SetMessageHook(MessageHook hook);
void SetErrorBoxHook(MessageHook hook);
using QuestionHook = std::function<bool(const QString&)>;
void SetQuestionHook(QuestionHook hook);
