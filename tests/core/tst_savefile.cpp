/*
 * Tests the two steps of saving a text: EncodePlainText chooses the bytes, and WriteFileReplacing
 * puts bytes at a path. The encoding rows compare exact bytes, with CP949 expected where it can
 * hold the text unambiguously and marked UTF-8 otherwise. The writing tests look at the folder
 * afterwards, both for the final contents and for files left by a failed write.
 */
#include "exchange/savefile.h"

#include "base/errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// A file that cannot be opened reads as empty, so callers compare with contents that are not
// empty.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_savefile : public QObject
{
    Q_OBJECT
private slots:
    void encodePlainText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Korean fits CP949, no mark")
            << u"가\n(창)"_s << QByteArray("\xB0\xA1\r\n(\xC3\xA2)");
        QTest::newRow("line breaks already CR LF stay single")
            << u"a\r\nb\n"_s << QByteArray("a\r\nb\r\n");
        QTest::newRow("empty") << QString() << QByteArray();
        // One character outside CP949 changes the encoding of the whole text: "가" becomes EA B0 80
        // here instead of B0 A1.
        QTest::newRow("Thai is not in CP949: UTF-8 with a mark")
            << u"가ก\n"_s << QByteArray("\xEF\xBB\xBF\xEA\xB0\x80\xE0\xB8\x81\r\n");
        // "癤에" is EF BB BF A1 in CP949, which a reader takes for a UTF-8 byte-order mark.
        QTest::newRow("CP949 bytes that look like a byte-order mark: UTF-8 with a mark")
            << u"癤에"_s << QByteArray("\xEF\xBB\xBF\xE7\x99\xA4\xEC\x97\x90");
        // The expected literal is split before "a" because a hex escape takes all hex digits that
        // follow; "\xBFa" would be read as one escape.
        QTest::newRow("one character beyond the BMP keeps the whole text")
            << u"a😀가"_s
            << QByteArray("\xEF\xBB\xBF"
                          "a\xF0\x9F\x98\x80\xEA\xB0\x80");
    }
    void encodePlainText()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(EncodePlainText(text), bytes);
    }

    void writeFileReplacing_replacesALongerFileWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"결과.TXT"_s);
        WriteFileReplacing(path, QByteArray(1000, 'x'));
        // An overwrite that did not shorten the file would leave 995 of the 1000 "x" behind
        // "short".
        WriteFileReplacing(path, "short");
        QCOMPARE(ReadAll(path), QByteArray("short"));
    }

    void writeFileReplacing_failure_raisesAndKeepsNothingHalfWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        // %1 stands for the temporary folder, whose path is known only when the test runs.
        QTest::newRow("folder that does not exist")
            << u"없는폴더/결과.TXT"_s << u"폴더(%1/없는폴더)가 없습니다."_s;
        QTest::newRow("name of a folder") << u"폴더"_s << u"그 이름의 폴더가 있습니다."_s;
    }
    // The message names the file and the cause.
    void writeFileReplacing_failure_raisesAndKeepsNothingHalfWritten()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(u"폴더"_s));
        const QString path = dir.filePath(name);
        try {
            WriteFileReplacing(path, "text");
            QFAIL("the write was reported as done");
        } catch (const FileWriteError& error) {
            QVERIFY2(error.message().contains(QDir::toNativeSeparators(path)),
                     qPrintable(error.message()));
            QVERIFY2(error.message().endsWith(u"을 저장할 수 없습니다. "_s +
                                              QDir::toNativeSeparators(reason.arg(dir.path()))),
                     qPrintable(error.message()));
        }
        // Only files are listed, so the folder made above does not count, while a temporary file
        // left behind would.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }
};

QTEST_GUILESS_MAIN(tst_savefile)
#include "tst_savefile.moc"
