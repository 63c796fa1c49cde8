// Saving and re-reading one mode section of about 75 keys, as a mode switch does, in a srvl.opt
// that already holds the other sections. Every write rewrites the whole file, so this is the
// cost a user feels when leaving a mode. Then reading 75 keys of a 1.9 MB file written just
// before, whose times are too recent to tell a later change.

#include "settings/settingsfile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{

constexpr int KeyCount = 75;
constexpr int Rounds = 15;

// A third each of integers, booleans and Korean strings; round changes every value.
void WriteSection(TSettingsFile& ini, const QString& section, int round)
{
    for (int i = 0; i < KeyCount; ++i) {
        const QString number = QString::number(i);
        switch (i % 3) {
        case 0:
            ini.WriteInteger(section, u"색"_s + number, 16711680 + round);
            break;
        case 1:
            ini.WriteBool(section, u"선택"_s + number, round % 2 == 0);
            break;
        default:
            ini.WriteString(section, u"글꼴"_s + number,
                            u"맑은 고딕 %1 『%2』"_s.arg(number).arg(round));
        }
    }
}

int ReadSection(const TSettingsFile& ini, const QString& section)
{
    int checksum = 0;
    for (int i = 0; i < KeyCount; ++i) {
        const QString number = QString::number(i);
        switch (i % 3) {
        case 0:
            checksum += ini.ReadInteger(section, u"색"_s + number, 0);
            break;
        case 1:
            checksum += ini.ReadBool(section, u"선택"_s + number, false);
            break;
        default:
            checksum += int(ini.ReadString(section, u"글꼴"_s + number, QString()).size());
        }
    }
    return checksum;
}

double Milliseconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// "기타" and "윈도우" as a real installation has them, and the other two mode sections.
QByteArray OtherSections(const QString& path)
{
    TSettingsFile ini(path);
    for (const QString& key : {u"장절앞"_s, u"항상위에"_s, u"성구줄판명"_s, u"성경절줄판명"_s})
        ini.WriteBool(u"기타"_s, key, true);
    ini.WriteString(u"기타"_s, u"본문괄호"_s, u"『』"_s);
    ini.WriteString(u"기타"_s, u"HWPVersion"_s, u"한글 2010"_s);
    for (const QString& key : {u"Top"_s, u"Left"_s, u"Width"_s, u"Height"_s})
        ini.WriteInteger(u"윈도우"_s, key, 700);
    WriteSection(ini, u"성구찾기"_s, 0);
    WriteSection(ini, u"성경절찾기"_s, 0);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Restore(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// Saves the section once a round, each round first preparing the file and choosing the values.
void MeasureSave(const char* what, TSettingsFile& ini, const std::function<void(int)>& prepare,
                 const std::function<int(int)>& valuesOfRound)
{
    const QString section = u"성경보기"_s;
    std::vector<double> writes, reads;
    int checksum = 0;
    for (int round = 1; round <= Rounds; ++round) {
        prepare(round);
        writes.push_back(Milliseconds([&] { WriteSection(ini, section, valuesOfRound(round)); }));
        reads.push_back(Milliseconds([&] { checksum += ReadSection(ini, section); }));
    }
    std::printf("%-36s %d writes %7.2f ms   %d reads %7.2f ms   (median of %d, checksum %d)\n",
                what, KeyCount, Median(writes), KeyCount, Median(reads), Rounds, checksum);
}

// The disk's share of a save: the same file put in place by a rename 75 times, with and
// without a flush to the disk before each rename.
double BareReplacements(const QString& path, const QByteArray& bytes, bool syncToDisk)
{
    const QString temporary = path + u".tmp"_s;
    return Milliseconds([&] {
        for (int i = 0; i < KeyCount; ++i) {
            QFile file(temporary);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                file.write(bytes) != bytes.size())
                return;
            file.flush();
            if (syncToDisk)
                ::fsync(file.handle());
            file.close();
            std::rename(QFile::encodeName(temporary).constData(),
                        QFile::encodeName(path).constData());
        }
    });
}

void ReportBareReplacements(const QString& path)
{
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    for (const bool sync : {false, true}) {
        std::vector<double> times;
        for (int round = 0; round < Rounds; ++round)
            times.push_back(BareReplacements(path, bytes, sync));
        std::printf("%-36s %d renames %7.2f ms   (median of %d)\n",
                    sync ? "bare replacement, fsync first" : "bare replacement", KeyCount,
                    Median(times), Rounds);
    }
}

// About 1.9 MB of keys beside the mode section, as a file that collected years of keys has.
QByteArray LargeFile()
{
    QByteArray bytes = "[기록]\r\n";
    for (int i = 0; bytes.size() < 1900 * 1024; ++i)
        bytes +=
            "key" + QByteArray::number(i) + "=value of the key, long enough to fill a line\r\n";
    return bytes;
}

void MeasureFreshLargeFile(const QString& path)
{
    const QByteArray bytes = LargeFile();
    std::vector<double> reads;
    int checksum = 0;
    for (int round = 0; round < 5; ++round) {
        Restore(path, bytes);
        const TSettingsFile ini(path);
        reads.push_back(Milliseconds([&] { checksum += ReadSection(ini, u"성경보기"_s); }));
    }
    std::printf("%-36s %d reads %7.2f ms   (median of 5, checksum %d, file %lld bytes)\n",
                "reads of a large file just written", KeyCount, Median(reads), checksum,
                static_cast<long long>(bytes.size()));
}

} // namespace

int main()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"srvl.opt"_s);
    const QByteArray others = OtherSections(path);
    TSettingsFile ini(path);

    const auto nothing = [](int) {};
    MeasureSave(
        "first save (keys appended)", ini, [&](int) { Restore(path, others); },
        [](int round) { return round; });
    MeasureSave("later save (every value changed)", ini, nothing, [](int round) { return round; });
    MeasureSave("later save (no value changed)", ini, nothing, [](int) { return Rounds; });
    ReportBareReplacements(path);
    std::printf("file %lld bytes\n", static_cast<long long>(QFile(path).size()));
    MeasureFreshLargeFile(dir.filePath(u"large.opt"_s));
    return 0;
}
