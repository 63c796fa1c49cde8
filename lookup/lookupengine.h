#pragma once

// The verse lookup without its window: checks and parses the typed reference, reads the
// group file of every checked translation and writes the verses in the chosen citation
// format to the pane, to the HWP staging memo or into Word. The window and srvl share it.

#include "base/outputswitchstates.h"
#include "base/resultoutput.h"
#include "lookup/referenceparser.h"
#include "settings/citationstyle.h"
#include "store/catalogue.h"

#include <QString>
#include <QStringList>

// What the lookup writes and how: the output keys of "기타", "성경절줄판명" and the two
// tool-panel switches "판" and "줄".
struct TLookupOptions : TCitationStyle {
    int FOutputFormat =
        1; // 1 verse numbers inline, 2 a line per verse, 3 no numbers, 4 citation on every verse
    QString FVerseOpen = QStringLiteral("[");
    QString FVerseClose = QStringLiteral("]");
    bool FNameLine = false; // a line "<label>" before each translation's output
    bool emptyLine = false; // "줄": an empty line after each single verse line
};

// The lines a pane receives, collected in order: what srvl prints and what tests compare.
class TPaneLines final : public TResultOutput
{
public:
    TOutputTarget Target() const override { return TOutputTarget::Pane; }
    void ShowLines(const QList<TResultLine>& lines) override;
    const QStringList& Lines() const { return FLines; }

private:
    QStringList FLines;
};

enum class TLookupOutcome {
    Found,      // at least one verse was written
    NotFound,   // nothing matched, or no translation is checked: the caller shows NotFoundMessage
    Refused,    // a message has been shown: empty entry, no space, unknown book, a data file
                // missing or unreadable
    Stopped,    // ended silently: a number that is not one (entry or data line); what was
                // written stays
    SendFailed, // HWP or Word did not take a text; what reached it stays
};

// "찾는 성경절이 없습니다."
QString NotFoundMessage();

// Entry checks, ParseReference (which moves the position) and the scan of every checked
// translation in slot order. Each data file is read piece by piece up to the line where the
// scan ends, and only the lines from the book's first line on are decoded. An entry the parser
// does not take as typed is read in the written forms of mode/referencereader.h: each of its
// references is looked up in turn as if entered alone, into one run (the output begins once),
// and the position is the last one's. A reference of several that cannot be read stops the
// entry before anything is looked up, with the message it gives alone, naming it.
TLookupOutcome RunLookup(const QString& entryText, const TVersionChecks& checks,
                         const TLookupOptions& options, TReference& ref, TClaSPosition& position,
                         TResultOutput& output, const MessageSink& showMessage);

// The entry as the history and the status line show it: as typed when the parser takes it so,
// else its references in the program's own form ("창세기 12장 1-5절" is "창 12:1-5").
QString ShownLookupEntry(const QString& entryText);
