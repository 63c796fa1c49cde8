/*
 * Shows the program's modal boxes, or hands their text to a hook instead. Each public call looks
 * in its own slot first and builds a QMessageBox only when that slot is empty. The setters write
 * to the same slots, so a hook must be set before the call it is to catch.
 */
#include "base/widgets/messagebox.h"

#include "base/widgets/dialogframe.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace
{

// A static inside the function is built on first use, so there is a slot however early a hook is
// set; it starts empty, which means the real box.
MessageHook& MessageHookSlot()
{
    static MessageHook hook;
    return hook;
}

MessageHook& ErrorBoxHookSlot()
{
    static MessageHook hook;
    return hook;
}

QuestionHook& QuestionHookSlot()
{
    static QuestionHook hook;
    return hook;
}

void ShowBox(QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    // With no active window the parent is null, and exec still makes the box modal.
    QMessageBox box(icon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    // The program's one button, whatever Qt's translations call it.
    box.button(QMessageBox::Ok)->setText(u"확인"_s);
    UseDialogFrame(&box);
    box.exec();
}

} // namespace

void ShowMessage(const QString& text)
{
    if (MessageHookSlot())
        return MessageHookSlot()(text);
    ShowBox(QMessageBox::Information, u"확인"_s, text);
}

void ShowErrorBox(const QString& text)
{
    if (ErrorBoxHookSlot())
        return ErrorBoxHookSlot()(text);
    ShowBox(QMessageBox::Critical, u"사로벨"_s, text);
}

bool AskYesNo(const QString& text)
{
    if (QuestionHookSlot())
        return QuestionHookSlot()(text);
    QMessageBox box(QMessageBox::Question, u"확인"_s, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.button(QMessageBox::Yes)->setText(u"예"_s);
    box.button(QMessageBox::No)->setText(u"아니오"_s);
    box.setDefaultButton(QMessageBox::No);
    UseDialogFrame(&box);
    // Escape and the window's close button also count as No, the one button with that role, so
    // they give false.
    return box.exec() == QMessageBox::Yes;
}

void SetMessageHook(MessageHook hook)
{
    MessageHookSlot() = std::move(hook);
}

void SetErrorBoxHook(MessageHook hook)
{
    ErrorBoxHookSlot() = std::move(hook);
}

void SetQuestionHook(QuestionHook hook)
{
    QuestionHookSlot() = std::move(hook);
}
