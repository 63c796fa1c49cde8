#pragma once

// Where a word search or a lookup writes its result: the mode's result pane, or straight to
// HWP or MS Word. The engines write through it; the window, srvl and the tests each say where
// that goes.

#include "base/outputswitchstates.h"

#include <QList>
#include <QString>
#include <QStringList>

// The end of a status line when the run stopped because the word processor did not take a
// text: what reached it stays.
inline const QString SendFailedNote = QStringLiteral(" (보내지 못해 중단됨)");

// A run of characters of one pane line in the colour of search word 0..2.
struct TColourRange {
    qsizetype start = 0;
    qsizetype length = 0;
    int word = 0;
};

// One line for the result pane, with the runs that take a search word's colour (a lookup's
// lines have none).
struct TResultLine {
    QString text;
    QList<TColourRange> colours;
};

// The lines' texts, without their colours.
QStringList TextsOf(const QList<TResultLine>& lines);

class TResultOutput
{
public:
    virtual ~TResultOutput() = default;
    virtual TOutputTarget Target() const = 0;
    // A lookup that found a verse is about to write its first text, whatever the target (its
    // "지움", the pane's indent); a lookup that finds none does not call it. The word search
    // clears its pane before it starts.
    virtual void BeginOutput() {}
    // HWP or Word: one text, ending in the line feeds it needs there. May throw; the run then
    // ends there, and what reached the word processor before stays.
    virtual void Send(const QString&) {}
    // HWP or Word: what was sent goes to the word processor now (HWP pastes what was sent since
    // the last hand-over, Word takes the texts it kept back). May throw, as Send.
    virtual void HandOver() {}
    // HWP or Word: how many of the texts sent so far have reached the word processor.
    virtual qsizetype DeliveredTexts() const { return 0; }
    // The pane: lines in the order they stand, top to bottom. The mode's pane says where they
    // go: a word search's above what it holds, a lookup's below.
    virtual void ShowLines(const QList<TResultLine>&) {}
    // Whether the pane's lines need their colour ranges.
    virtual bool ShowsColours() const { return true; }
};
