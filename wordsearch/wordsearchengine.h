#pragma once

// The word search without its window: the data files of every checked translation are
// searched in parallel, each in its own encoding, and the hits are handed to the pane, to the
// HWP staging memo or to Word in the order a search from slot 26 down to slot 0 gives them.
// The window and srvl share it.

#include "base/errors.h"
#include "base/outputswitchstates.h"
#include "base/resultoutput.h"
#include "store/catalogue.h"
#include "wordsearch/wordsrequest.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <vector>

// The messages of a refused run.
inline const QString NoWordMessage = QStringLiteral("< 찾을 낱말1 >을 먼저 입력하세요.");
inline const QString NoRangeMessage = QStringLiteral("범위를 지정하지 않았습니다.");
// "성구를 찾고 있습니다..." while a run is in progress.
inline const QString SearchingStatus = QStringLiteral("성구를 찾고 있습니다...");

// The hits of one translation as the pane's lines, in file order: per data file, UTF-8, each
// hit ending in a line feed (two with "줄"); and the message for the file that ended its scan
// (missing or unreadable; empty when none did).
struct TTranslationHits {
    int slot = 0;
    std::vector<QByteArray> files;
    int count = 0;
    QString failure;
};

struct TWordSResults {
    std::vector<TTranslationHits> translations; // in search order: slot 26 first
    bool cancelled = false; // the scan was stopped: translations holds what was found before
};

// Searches the checked translations' data files of the range in parallel and writes each hit
// as options say. Setting cancel stops the scan soon; what was found until then in search order
// stays. Thread-safe: it touches nothing but the data files.
TWordSResults SearchTranslations(const TWordSRequest& request, const TCheckedVersions& versions,
                                 const TWordSOptions& options, const std::atomic_bool& cancel);

// The first occurrence of each word in the line (with blanks ignored, from its first character
// to its last), in word order so that a later word's colour wins where two overlap; the result
// does not overlap and runs left to right.
QList<TColourRange> WordColourRanges(const QString& line, const TWordSRequest& request);

// The lines a pane receives, with their colours: what srvl prints and what tests compare.
class TWordSPaneLines final : public TResultOutput
{
public:
    explicit TWordSPaneLines(bool colours = true) : FColours(colours) {}
    TOutputTarget Target() const override { return TOutputTarget::Pane; }
    bool ShowsColours() const override { return FColours; }
    void ShowLines(const QList<TResultLine>& lines) override { FLines += lines; }
    const QList<TResultLine>& Lines() const { return FLines; }
    QStringList Texts() const { return TextsOf(FLines); }

private:
    bool FColours;
    QList<TResultLine> FLines;
};

struct TWordSDelivery {
    int verses = 0;       // the hits that reached the pane, HWP or Word
    bool failed = false;  // a data file was missing or unreadable (its message was shown)
    bool stopped = false; // sending failed part way; what was handed over stays
};

// Hands the results to the output in search order and shows one message with a line for each
// translation whose scan a file ended. A word processor's run ends with a hand-over, so that
// the verses counted are those it has taken.
TWordSDelivery DeliverWordSResults(const TWordSResults& results, const TWordSRequest& request,
                                   const TWordSOptions& options, TResultOutput& output,
                                   const MessageSink& showMessage);

// "<label>": the line above a translation's hits when "성구줄판명" is on.
QString TranslationNameLine(int slot);

// What an empty pane would show of the results, top to bottom (slot 0 first), as UTF-8 pieces
// that point into the results and into nameLines: each translation's name line and an empty
// line when options ask for them, then its lines as the scan wrote them.
struct TWordSPaneText {
    std::vector<QByteArray> nameLines;
    std::vector<QByteArrayView> pieces;
};
TWordSPaneText WordSPaneText(const TWordSResults& results, const TWordSOptions& options);

// How a run ended, as its status line says.
enum class TWordSRunEnd {
    Complete,
    Cancelled,  // Esc, or the mode was left
    SendFailed, // HWP or Word did not take a text
};

// '"word1", "word2" : 총 N 절': the words the run searched, as typed (a word 3 without a word 2
// was not searched, so it is not named); a run that stopped says so at the end.
QString WordSStatusLine(const TWordSRequest& request, int verses, TWordSRunEnd end);
