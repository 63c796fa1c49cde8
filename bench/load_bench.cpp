// Loads and splits every bundled data file several times and compares the rate with
// iconv decoding the same files to UTF-8, by encoding and in all.

#include "base/codec.h"
#include "store/biblefile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace
{

constexpr int Rounds = 10;

// The bytes are read once up front so that decoding can be timed without the disk; the path serves
// the two steps that open the file themselves.
struct TDataFile {
    QString path;
    QString iconvEncoding;
    QByteArray bytes;
};

struct TTimings {
    double decodeSplit = 0; // seconds for all rounds, bytes already in memory
    double load = 0;        // LoadBibleFile: read, decode, split
    double iconv = 0;
};

// Goes by the start of the file name, case included, and not by the content. The three results are
// also the group names main loops over: a name returned here but absent there would be counted
// only in the "all" row.
QString IconvEncodingOf(const QString& fileName)
{
    if (fileName.startsWith(u"korhrv"))
        return u"CP949"_s;
    if (fileName.startsWith(u"kchHRV"))
        return u"UTF-8"_s;
    return u"UTF-16"_s;
}

// A file that cannot be opened gives an empty array, which adds nothing to the total size.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<TDataFile> BundledFiles()
{
    const QDir dir(QStringLiteral(SAROVEL_DATA_DIR));
    QList<TDataFile> files;
    for (const QString& name : dir.entryList({u"*.bdf"_s}, QDir::Files, QDir::Name))
        files.append({dir.filePath(name), IconvEncodingOf(name), ReadBytes(dir.filePath(name))});
    return files;
}

QList<TDataFile> FilesInEncoding(const QList<TDataFile>& files, const QString& encoding)
{
    QList<TDataFile> chosen;
    for (const TDataFile& file : files) {
        if (file.iconvEncoding == encoding)
            chosen.append(file);
    }
    return chosen;
}

qint64 TotalBytes(const QList<TDataFile>& files)
{
    qint64 total = 0;
    for (const TDataFile& file : files)
        total += file.bytes.size();
    return total;
}

// Every round goes through all the files before the next begins, so with several files no file is
// worked on twice in a row. The result is the sum over all rounds, not the time of one.
template <typename Work> double TimeRounds(const QList<TDataFile>& files, Work work)
{
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < Rounds; ++round) {
        for (const TDataFile& file : files)
            work(file);
    }
    return timer.nsecsElapsed() / 1e9;
}

// The lines are dropped at once; only the time counts.
void DecodeAndSplit(const TDataFile& file)
{
    SplitTextLines(DecodeText(file.bytes));
}

void Load(const TDataFile& file)
{
    QStringList lines;
    if (!LoadBibleFile(file.path, lines))
        std::fprintf(stderr, "cannot read %s\n", qPrintable(file.path));
}

// Starts one process per file, so the start-up cost is part of the iconv time. Output goes to the
// null device to keep terminal or disk writes out of it. waitForFinished is also false when iconv
// cannot start; a failure is reported, but its time still counts.
void RunIconv(const TDataFile& file)
{
    QProcess iconv;
    iconv.setStandardOutputFile(QProcess::nullDevice());
    iconv.start(u"iconv"_s, {u"-f"_s, file.iconvEncoding, u"-t"_s, u"UTF-8"_s, file.path});
    if (!iconv.waitForFinished() || iconv.exitStatus() != QProcess::NormalExit ||
        iconv.exitCode() != 0)
        std::fprintf(stderr, "iconv failed on %s\n", qPrintable(file.path));
}

// Braces evaluate from left to right, in the order of the fields of TTimings. BundledFiles has
// already read each file once before Load is timed.
TTimings TimeAll(const QList<TDataFile>& files)
{
    return {TimeRounds(files, DecodeAndSplit), TimeRounds(files, Load),
            TimeRounds(files, RunIconv)};
}

// bytes is the size of one round while seconds covers them all, hence the factor Rounds: 5 MB of
// files in 2 s is 5 * 10 / 2 = 25 MB/s.
double MegabytesPerSecond(qint64 bytes, double seconds)
{
    return bytes * double(Rounds) / (1024.0 * 1024.0) / seconds;
}

// The last two columns divide iconv's time by ours, so above 1 means ours is faster: 3 s against
// 1.5 s prints 2.00x.
void PrintRow(const char* name, const QList<TDataFile>& files)
{
    const TTimings t = TimeAll(files);
    const qint64 bytes = TotalBytes(files);
    std::printf("%-7s %6.1f MB %10.1f %10.1f %10.1f %8.2fx %8.2fx\n", name,
                bytes / (1024.0 * 1024.0), MegabytesPerSecond(bytes, t.decodeSplit),
                MegabytesPerSecond(bytes, t.load), MegabytesPerSecond(bytes, t.iconv),
                t.iconv / t.decodeSplit, t.iconv / t.load);
}

} // namespace

int main()
{
    const QList<TDataFile> files = BundledFiles();
    if (files.isEmpty()) {
        std::fprintf(stderr, "no data files in %s\n", SAROVEL_DATA_DIR);
        return 1;
    }
    DecodeText(QByteArray("\xB0\xA1", 2)); // builds the CP949 table outside the timing

    std::printf("%lld files, %d rounds; rates in MB/s of file bytes; ratio = iconv time / ours\n",
                static_cast<long long>(files.size()), Rounds);
    std::printf("%-7s %9s %10s %10s %10s %9s %9s\n", "", "size", "decode+", "LoadBible", "iconv",
                "ratio", "ratio");
    std::printf("%-7s %9s %10s %10s %10s %9s %9s\n", "", "", "split", "File", "", "decode", "load");
    for (const char* encoding : {"CP949", "UTF-8", "UTF-16"})
        PrintRow(encoding, FilesInEncoding(files, QString::fromLatin1(encoding)));
    // Measures all the files again instead of adding up the rows above.
    PrintRow("all", files);
    return 0;
}
