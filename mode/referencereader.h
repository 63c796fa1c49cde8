#pragma once

// References as readers write them, beside the program's own forms ("창 12:1-5"): chapters and
// verses written out ("창세기 12장 1-5절", "시편 23편"), "~" or "～" for the dash, a full-width
// colon, no blank after the book ("요3:16"), the other book names of store/booknames.h, several
// references parted by ";" and a range followed by single verses ("창 12:1-5,7"). The lookup,
// the view and srvl read their entries through it; whatever a mode reads as typed it reads as
// it always did.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Whether a mode's own reading takes a reference as it is typed.
using TReadsAsTyped = std::function<bool(const QString&)>;

// One reference of an entry.
struct TEntryPart {
    QString typed; // as typed, without the blanks around it
    // What the mode reads, in order: the part as typed when the mode reads it so, else its
    // references in the program's own form ("창 12:1-5,7" is "창 12:1-5" and "창 12:7"). Empty
    // when the part is in none of the forms.
    QStringList references;
    // The part as the history and the status line show it: as typed, or in the program's own
    // form ("창세기 12장 1-5절" is "창 12:1-5").
    QString shown;

    bool IsRead() const { return !references.isEmpty(); }
};

struct TReferenceEntry {
    QList<TEntryPart> parts; // at least one, in the order typed
    // The mode reads the whole entry as typed, exactly as without the written forms.
    bool asTyped = false;

    // The entry for the history and the status line: the entry itself when the mode reads it
    // as typed, else its parts as shown, parted by "; ".
    QString Shown(const QString& entryText) const;
};

// Reads an entry: as one reference when the mode reads it as typed, else as the references
// parted by ";" (blank parts are left out), each read as typed when the mode reads it so and
// else in the written forms.
TReferenceEntry ReadReferenceEntry(const QString& entryText, const TReadsAsTyped& readsAsTyped);

// One reference in the written forms, in the program's own form; without references when it
// is in none of them.
TEntryPart ReadWrittenReference(const QString& reference);

// The message of one part of an entry of several, naming the part:
// "\"빌립 4:13\" : 성경 책명을 잘못 입력하셨습니다.".
QString PartMessage(const QString& part, const QString& message);
