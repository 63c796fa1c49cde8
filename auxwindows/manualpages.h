#pragma once

// The user manual the help window shows: HTML pages built beside the programs (manual/) or
// installed (../share/sarovel/manual/), with a contents list and a plain-text search.

#include <QList>
#include <QString>
#include <QStringList>

// The manual's contents page, beside the programs first, then in the installed data folder;
// empty when neither holds one.
QString ManualIndexPath();
// What the help button says when neither folder holds the manual: the folders it looked in.
QString MissingManualMessage();

// One line of the contents: 0 a language, 1 a page, 2 a section of a page; the link is
// relative to the manual's folder ("ko/lookup.html#forms").
struct TManualEntry {
    int level = 0;
    QString link;
    QString title;
};

// The contents list written beside the pages (contents.tsv); empty when it cannot be read.
QList<TManualEntry> ReadManualContents(const QString& manualDir);

// The text of a page as a reader sees it: no tags, entities decoded, blanks collapsed.
QString PlainTextOfHtml(const QString& html);

// The pages of the contents (level 1) whose text contains every blank-separated word of the
// query, ignoring case, in contents order.
QList<TManualEntry> SearchManual(const QString& manualDir, const QList<TManualEntry>& contents,
                                 const QString& query);
