#pragma once

// The Bible data files <prefix><group>.bdf beside the executable: naming, decoding, lines,
// and the split of one verse line.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Group 1..7 of a book index 0..65.
int BookGroupOf(int book);
// The data file prefix + group digit + ".bdf" where FindDataFile finds it.
QString BibleFilePath(const QString& prefix, int group);
// "성경파일(" + path + ")이 없습니다."
QString MissingBibleFileMessage(const QString& path);
// The names of a translation's seven data files that are nowhere FindDataFile looks
// ("korKTV1.bdf" …); empty when all are there.
QStringList MissingBibleFiles(const QString& prefix);
// A hint for a translation without its data files: the files it lacks, for its check box and
// its item of the view's translation list; empty when nothing is missing.
QString MissingBibleFilesHint(const QString& prefix);

// No Bible text comes near this size; a larger file is refused rather than read whole.
constexpr qint64 MaxBibleFileSize = 64 * 1024 * 1024;
// Why the data file cannot be read, as the message for the user; empty when it can. A FIFO or
// a device is refused before it is opened, since reading one would block the program.
QString BibleFileProblem(const QString& path);
// Reads the whole file into buffer, whose memory is reused when it is large enough. Returns
// why it cannot be read, as the message for the user (BibleFileProblem's, or that it cannot be
// opened or read, or that it kept changing while it was read); empty when buffer holds one
// whole version of the file. The opening itself tells a FIFO or a device put in the file's
// place after any check, and never waits on it. A file that another program shrinks, grows,
// rewrites or removes meanwhile never gives a mix of two versions.
QString ReadBibleFileInto(const QString& path, QByteArray& buffer);
// The whole file; none when ReadBibleFileInto refuses it.
std::optional<QByteArray> ReadBibleFileBytes(const QString& path);

// What reads a data file once from its start, piece by piece, and keeps nothing of its bytes.
class TBibleFilePieceReader
{
public:
    virtual ~TBibleFilePieceReader() = default;
    // The file is handed over from its start again: drop what the earlier pieces gave. size:
    // how large the file is now, to make room by (0 when nothing follows).
    virtual void Restart(qint64 size) = 0;
    // bytes: what the last call kept, then the file's next bytes; atEnd when they reach the
    // file's end. Returns how many bytes at the end of bytes it needs again in front of the
    // next ones (a line not yet whole), or -1 when it needs no more of the file.
    virtual qsizetype Take(QByteArrayView bytes, bool atEnd) = 0;
};
// Hands the file to reader in pieces read into buffer, whose memory is reused when it is large
// enough: a small buffer stays in the processor's cache and is touched once, where a copy of
// the whole file would first have to be mapped page by page. Returns what ReadBibleFileInto
// returns. What reader took since its last Restart is one whole version of the file when this
// returns empty, and nothing when it returns a message: a file changed while it was read, or
// too recently to tell, is handed over again whole, read as ReadBibleFileInto reads it.
QString ReadBibleFilePieces(const QString& path, QByteArray& buffer, TBibleFilePieceReader& reader);

// Replaces lines with the lines of the file; false when the file cannot be opened or read.
bool LoadBibleFile(const QString& path, QStringList& lines);

// The fields of one verse line "01창 1:1 태초에 …".
struct TVerseLine {
    int book = 0;
    QString abbreviation;
    int chapter = 0;
    int verse = 0;
    QString text;
};

// Book number of a line: its first two characters, spaces removed. Throws ConvertError.
int LineBookNumber(const QString& line);
// Index of the first line whose book number (1..66) is not smaller than bookNumber, or
// lines.size() when there is none. Throws ConvertError at a line without a book number.
qsizetype FirstLineOfBook(const QStringList& lines, int bookNumber);
// What the word search searches and the lookup hands to its output: positions 3 to 902.
QString VerseLineBody(const QString& line);
// False for a line without ":" (then chapter and verse are 0 and nothing else is set).
// Throws ConvertError when the book, chapter or verse is not a decimal number.
bool SplitVerseLine(const QString& line, TVerseLine& verse);
