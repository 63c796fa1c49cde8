#include "lookup/lookupengine.h"

#include "mode/referencereader.h"
#include "store/biblebytes.h"
#include "store/biblefile.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{

// A text the word processor did not take: the lookup ends there, and says so.
class TSendFailure final : public std::runtime_error
{
public:
    TSendFailure() : std::runtime_error("the word processor did not take the text") {}
};

// One run of the lookup over the checked translations, with the working fields that live
// from one verse line to the next.
class TLookupRun final
{
public:
    TLookupRun(const QString& entryText, const TReference& ref, const TLookupOptions& options,
               TResultOutput& output)
        : FCitation(CitedReference(entryText, ref)), FRef(ref), FBook(ref.FRefBook + 1),
          FOptions(options), FOutput(output)
    {
    }

    TLookupOutcome Run(const TCheckedVersions& versions, const MessageSink& showMessage);

private:
    bool SendsToWordProcessor() const { return FOutput.Target() != TOutputTarget::Pane; }
    bool WritesBlocks() const { return FOptions.FOutputFormat != 4 && FRef.FRefKind != 1; }
    bool Matches(const TVerseLine& verse) const;
    bool IsPastReference(const TVerseLine& verse) const;
    enum class TLineKind { Other, Verse, LastVerse, Past };
    TLineKind KindOf(const QString& line, TVerseLine& verse) const;
    bool EndsScan(const QString& line) const;

    void ScanTranslation(const QStringList& lines, const QString& label);
    void AppendLookupVerse(const QString& line, const TVerseLine& verse, const QString& label);
    QString VerseLabel(const TVerseLine& verse);
    void AddNameLine(const QString& label);
    void WriteSingleVerseLine(const QString& line, const QString& label);
    void WriteBlock(const QString& label);
    void Emit(const QString& text);
    void Write(const QString& text);

    const QString FCitation;
    const TReference& FRef;
    const int FBook; // the 1-based book number of the data lines
    const TLookupOptions& FOptions;
    TResultOutput& FOutput;

    QString FBodyText;
    int FLabelChapter = 0;
    bool FFoundInTranslation = false;
    bool FFound = false;
    bool FBegun = false;
    QStringList FWaiting; // name lines written before the first verse was found
};

TLookupOutcome TLookupRun::Run(const TCheckedVersions& versions, const MessageSink& showMessage)
{
    const int group = BookGroupOf(FRef.FRefBook);
    QByteArray pieces; // each translation's file in the memory of the one before
    TBookLinesReader reader(FBook, [this](const QString& line) { return EndsScan(line); });
    for (int slot = 0; slot < VersionCount; ++slot) {
        if (!versions.IsChecked(slot))
            continue;
        const QString& label = versions.FVersionLabel[slot];
        const QString path = BibleFilePath(versions.FVersionPrefix[slot], group);
        FBodyText.clear();
        FLabelChapter = FRef.FRefChapter;
        FFoundInTranslation = false;
        if (const QString problem = BibleFileProblem(path); !problem.isEmpty()) {
            showMessage(problem);
            return TLookupOutcome::Refused;
        }
        // A file that another program keeps changing cannot be read whole.
        if (const QString problem = ReadBibleFilePieces(path, pieces, reader); !problem.isEmpty()) {
            showMessage(problem);
            return TLookupOutcome::Refused;
        }
        if (FOptions.FOutputFormat == 4 && FRef.FRefKind != 1)
            AddNameLine(label);
        ScanTranslation(reader.Lines(), label);
        if (WritesBlocks() && FFoundInTranslation) {
            AddNameLine(label);
            WriteBlock(label);
        }
    }
    return FFound ? TLookupOutcome::Found : TLookupOutcome::NotFound;
}

bool TLookupRun::Matches(const TVerseLine& verse) const
{
    if (verse.book != FBook)
        return false;
    const int chapter = verse.chapter;
    switch (FRef.FRefKind) {
    case 1:
        return chapter == FRef.FRefChapter && verse.verse == FRef.FRefVerse;
    case 2:
        return chapter >= FRef.FRefChapter && chapter <= FRef.FRefEndChapter &&
               verse.verse >= FRef.FRefVerse && verse.verse <= FRef.FRefEndVerse;
    case 3: {
        const std::pair place{chapter, verse.verse};
        return place >= std::pair{FRef.FRefChapter, FRef.FRefVerse} &&
               place <= std::pair{FRef.FRefEndChapter, FRef.FRefEndVerse};
    }
    case 4:
        return chapter >= FRef.FRefChapter && chapter <= FRef.FRefEndChapter;
    default:
        return chapter == FRef.FRefChapter &&
               std::find(FRef.FRefVerses.begin(), FRef.FRefVerses.end(), verse.verse) !=
                   FRef.FRefVerses.end();
    }
}

// Only kind 3 looks at the book: for the others a later book's small chapter number does
// not end the scan, it just never matches.
bool TLookupRun::IsPastReference(const TVerseLine& verse) const
{
    switch (FRef.FRefKind) {
    case 1:
    case 5:
        return verse.chapter > FRef.FRefChapter;
    case 3:
        return verse.book > FBook || (verse.book == FBook && verse.chapter > FRef.FRefEndChapter);
    default:
        return verse.chapter > FRef.FRefEndChapter;
    }
}

// What a data line is to the scan. Throws ConvertError at numbers that are none.
TLookupRun::TLineKind TLookupRun::KindOf(const QString& line, TVerseLine& verse) const
{
    if (!SplitVerseLine(line, verse))
        return TLineKind::Other;
    if (IsPastReference(verse))
        return TLineKind::Past;
    if (!Matches(verse))
        return TLineKind::Other;
    return FRef.FRefKind == 1 ? TLineKind::LastVerse : TLineKind::Verse;
}

// The line where ScanTranslation ends, so that the file is read no further.
bool TLookupRun::EndsScan(const QString& line) const
{
    TVerseLine verse;
    try {
        const TLineKind kind = KindOf(line, verse);
        return kind == TLineKind::Past || kind == TLineKind::LastVerse;
    } catch (const std::exception&) {
        return true;
    }
}

// lines: the file's lines from the book's first line to where this scan ends (EndsScan).
void TLookupRun::ScanTranslation(const QStringList& lines, const QString& label)
{
    TVerseLine verse;
    for (qsizetype i = FirstLineOfBook(lines, FBook); i < lines.size(); ++i) {
        switch (KindOf(lines[i], verse)) {
        case TLineKind::Other:
            break;
        case TLineKind::Past:
            return;
        case TLineKind::Verse:
            FFoundInTranslation = true;
            FFound = true;
            AppendLookupVerse(lines[i], verse, label);
            break;
        case TLineKind::LastVerse:
            FFoundInTranslation = true;
            FFound = true;
            AddNameLine(label);
            WriteSingleVerseLine(lines[i], label);
            return;
        }
    }
}

// A label names its chapter only when the chapter changes, so the first chapter of a range
// is named by the citation alone.
QString TLookupRun::VerseLabel(const TVerseLine& verse)
{
    QString number = QString::number(verse.verse);
    if (verse.chapter > FLabelChapter) {
        FLabelChapter = verse.chapter;
        number = QString::number(verse.chapter) + u':' + number;
    }
    return FOptions.FVerseOpen + number + FOptions.FVerseClose;
}

void TLookupRun::AppendLookupVerse(const QString& line, const TVerseLine& verse,
                                   const QString& label)
{
    const QString verseLabel = VerseLabel(verse);
    switch (FOptions.FOutputFormat) {
    case 1:
        FBodyText += verseLabel + u' ' + verse.text + u' ';
        break;
    case 2:
        FBodyText += verseLabel + u' ' + verse.text + u'\n';
        break;
    case 3:
        FBodyText += verse.text + u' ';
        break;
    case 4:
        WriteSingleVerseLine(line, label);
        break;
    }
}

void TLookupRun::AddNameLine(const QString& label)
{
    if (!FOptions.FNameLine)
        return;
    const QString name = u'<' + label + u'>';
    if (SendsToWordProcessor())
        Emit(name + u"\n\n"_s);
    else if (FOptions.emptyLine)
        Emit(name + u'\n');
    else
        Emit(u'\n' + name + u'\n');
}

void TLookupRun::WriteSingleVerseLine(const QString& line, const QString& label)
{
    const QString text = FormatCitation(VerseLineBody(line), QString(), label, FOptions);
    if (SendsToWordProcessor())
        Emit(text + u"\n\n"_s);
    else
        Emit(FOptions.emptyLine ? text + u'\n' : text);
}

void TLookupRun::WriteBlock(const QString& label)
{
    const QString text = FormatCitation(FBodyText, FCitation, label, FOptions);
    Emit(text + (SendsToWordProcessor() ? u"\n\n"_s : u"\n"_s));
}

// Nothing reaches the output before the first verse is found, so that a lookup that finds
// none leaves the pane as it was ("지움" clears it at the first text); the name lines written
// before that verse wait for it.
void TLookupRun::Emit(const QString& text)
{
    if (!FFound) {
        FWaiting << text;
        return;
    }
    if (!FBegun) {
        FOutput.BeginOutput();
        FBegun = true;
    }
    for (const QString& waiting : std::exchange(FWaiting, {}))
        Write(waiting);
    Write(text);
}

// A text for the pane is one line, and every line feed in it starts a further one.
void TLookupRun::Write(const QString& text)
{
    if (SendsToWordProcessor()) {
        try {
            FOutput.Send(text);
        } catch (const std::exception&) {
            throw TSendFailure();
        }
        return;
    }
    QList<TResultLine> lines;
    for (const QString& line : text.split(u'\n'))
        lines << TResultLine{line, {}};
    FOutput.ShowLines(lines);
}

// The references of an entry of several write into one run: only the first verse found begins
// the output, so that "지움" clears the pane once.
class TOneRunOutput final : public TResultOutput
{
public:
    explicit TOneRunOutput(TResultOutput& output) : FOutput(output) {}
    Q_DISABLE_COPY_MOVE(TOneRunOutput)

    TOutputTarget Target() const override { return FOutput.Target(); }
    void BeginOutput() override
    {
        if (!std::exchange(FBegun, true))
            FOutput.BeginOutput();
    }
    void Send(const QString& text) override { FOutput.Send(text); }
    void HandOver() override { FOutput.HandOver(); }
    qsizetype DeliveredTexts() const override { return FOutput.DeliveredTexts(); }
    void ShowLines(const QList<TResultLine>& lines) override { FOutput.ShowLines(lines); }
    bool ShowsColours() const override { return FOutput.ShowsColours(); }

private:
    TResultOutput& FOutput;
    bool FBegun = false;
};

// Whether the entry checks and the parser take a reference as typed.
bool ReadsAsTyped(const QString& reference)
{
    const MessageSink silent = [](const QString&) {};
    TReference ref;
    TClaSPosition position;
    try {
        return CheckReferenceEntry(reference, silent) &&
               ParseReference(reference, ref, position, silent);
    } catch (const ConvertError&) {
        return false;
    }
}

TReferenceEntry ReadLookupEntry(const QString& entryText)
{
    return ReadReferenceEntry(entryText, ReadsAsTyped);
}

bool IsLookedUp(const TEntryPart& part)
{
    return part.IsRead() &&
           std::all_of(part.references.begin(), part.references.end(), ReadsAsTyped);
}

// The message of a reference looked up alone; a number it cannot read ends such a lookup
// silently, but in an entry of several the reference is named with the form's message.
QString MessageAlone(const QString& reference)
{
    QString message = EntryFormMessage();
    const MessageSink record = [&message](const QString& shown) { message = shown; };
    TReference ref;
    TClaSPosition position;
    try {
        if (CheckReferenceEntry(reference, record))
            ParseReference(reference, ref, position, record);
    } catch (const ConvertError&) {
    }
    return message;
}

// One reference, entered alone: the entry checks, the parse and the run.
TLookupOutcome LookUpReference(const QString& reference, const TVersionChecks& checks,
                               const TLookupOptions& options, TReference& ref,
                               TClaSPosition& position, TResultOutput& output,
                               const MessageSink& showMessage)
{
    // Every failure past the messages ends the lookup where it is, keeping what was written.
    try {
        if (!CheckReferenceEntry(reference, showMessage) ||
            !ParseReference(reference, ref, position, showMessage))
            return TLookupOutcome::Refused;
        TCheckedVersions versions;
        BuildCheckedVersions(checks, versions);
        return TLookupRun(reference, ref, options, output).Run(versions, showMessage);
    } catch (const TSendFailure&) {
        return TLookupOutcome::SendFailed;
    } catch (const std::exception&) {
        return TLookupOutcome::Stopped;
    }
}

} // namespace

void TPaneLines::ShowLines(const QList<TResultLine>& lines)
{
    FLines += TextsOf(lines);
}

QString NotFoundMessage()
{
    return u"찾는 성경절이 없습니다."_s;
}

TLookupOutcome RunLookup(const QString& entryText, const TVersionChecks& checks,
                         const TLookupOptions& options, TReference& ref, TClaSPosition& position,
                         TResultOutput& output, const MessageSink& showMessage)
{
    const TReferenceEntry entry = ReadLookupEntry(entryText);
    const auto unread = std::find_if_not(entry.parts.begin(), entry.parts.end(), IsLookedUp);
    // One reference the written forms do not read either is refused as it always was.
    if (entry.asTyped || (entry.parts.size() == 1 && unread != entry.parts.end()))
        return LookUpReference(entryText, checks, options, ref, position, output, showMessage);
    if (unread != entry.parts.end()) {
        showMessage(PartMessage(unread->typed, MessageAlone(unread->typed)));
        return TLookupOutcome::Refused;
    }
    TOneRunOutput run(output);
    bool found = false;
    for (const TEntryPart& part : entry.parts) {
        for (const QString& reference : part.references) {
            const TLookupOutcome outcome =
                LookUpReference(reference, checks, options, ref, position, run, showMessage);
            if (outcome != TLookupOutcome::Found && outcome != TLookupOutcome::NotFound)
                return outcome;
            found = found || outcome == TLookupOutcome::Found;
        }
    }
    return found ? TLookupOutcome::Found : TLookupOutcome::NotFound;
}

QString ShownLookupEntry(const QString& entryText)
{
    return ReadLookupEntry(entryText).Shown(entryText);
}
