#pragma once

// The hits of one data file, found in its bytes and written as the pane's lines in UTF-8.
//
// The file comes in pieces of whole lines. The word's bytes are searched in the piece's part of
// the range of books at once, and only the lines around a match are looked at. A line is tested and
// written from its bytes when that gives the same text as decoding it: its book number is two
// digits, its bytes are valid in the file's encoding and it is short enough for the 900-character
// cut to leave it whole. Every other line (and every line when a word has no byte form of its own)
// takes the decoded path, which is the reference both paths are tested against.

#include "base/codec.h"
#include "store/biblefile.h"
#include "wordsearch/wordsrequest.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

// A searched word in the bytes of one encoding. With blanks ignored, its characters' bytes
// follow each other and any number of blanks may stand at each gap between two characters.
struct TWordBytes {
    QByteArray bytes;
    std::vector<qsizetype> gaps; // offsets into bytes; none when the word is searched as typed
    QByteArray lead;             // the bytes up to the first gap: where a match begins
    QByteArray anchor;           // bytes every match holds: the word, or its rarest character
};

// The words of a run in the bytes of each encoding, encoded once for all files.
class TSearchPattern final
{
public:
    // It keeps the request by reference: a temporary would be gone before the scan.
    explicit TSearchPattern(const TWordSRequest& request);
    explicit TSearchPattern(TWordSRequest&&) = delete;

    const TWordSRequest& Request() const { return FRequest; }
    // None when only decoding every line finds the word.
    const std::optional<TWordBytes>& Bytes(TTextEncoding encoding, int word) const
    {
        return FBytes[int(encoding)][word];
    }

private:
    const TWordSRequest& FRequest;
    std::array<std::array<std::optional<TWordBytes>, MaxSearchWords>, TextEncodingCount> FBytes;
};

// How the hits of one translation are written: the options and the label as text for the
// decoded path, and as UTF-8 for the lines written from their bytes.
class THitFormat final
{
public:
    THitFormat(const TWordSOptions& options, const QString& label);

    const TWordSOptions& Options() const { return FOptions; }
    const QString& Label() const { return FLabel; }
    // Appends the line of one hit, its body given as UTF-8, and its line feeds.
    void AppendHit(QByteArrayView body, QByteArray& lines) const;
    // The same for a decoded body.
    void AppendHit(const QString& body, QByteArray& lines) const;

private:
    void AppendLineEnd(QByteArray& lines) const;

    const TWordSOptions& FOptions;
    QString FLabel;
    QByteArray FCiteOpen, FCiteClose, FBodyOpen, FBodyClose, FLabelUtf8;
};

enum class TScanPath {
    Bytes,   // what a search does
    Decoded, // every line of the range decoded and tested: the reference the tests compare with
};

struct TFileHits {
    QByteArray lines; // UTF-8, each hit ending in a line feed (two with "줄")
    int count = 0;
    bool cancelled = false;
};

// The hits of the request's range of books in one data file, in file order, as its pieces
// are handed over (ReadBibleFilePieces): each piece's whole lines are scanned, the rest is kept
// for the next, and no more is asked for once the range has ended.
class TFileHitScan final : public TBibleFilePieceReader
{
public:
    TFileHitScan(const TSearchPattern& pattern, const THitFormat& format,
                 const std::atomic_bool& cancel, TScanPath path = TScanPath::Bytes);
    ~TFileHitScan() override;
    TFileHitScan(const TFileHitScan&) = delete;
    TFileHitScan& operator=(const TFileHitScan&) = delete;

    void Restart(qint64 size) override;
    qsizetype Take(QByteArrayView bytes, bool atEnd) override;
    TFileHits& Hits();

private:
    std::unique_ptr<class TFileScan> FScan;
};

// The same for the bytes of one whole data file.
TFileHits ScanFileHits(QByteArrayView bytes, const TSearchPattern& pattern,
                       const THitFormat& format, const std::atomic_bool& cancel,
                       TScanPath path = TScanPath::Bytes);
