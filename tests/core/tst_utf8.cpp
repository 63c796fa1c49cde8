#include "base/utf8.h"

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_utf8 : public QObject
{
    Q_OBJECT
private slots:
    // Every sequence of one to three bytes, and the four-byte ones over every lead and second
    // byte, alone and after seven ASCII bytes (so that the eight-byte step meets them): valid
    // exactly when Qt says so, and then as long as Qt decodes it.
    void utf16Length_asQtDecodes_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("alone") << QByteArray();
        QTest::newRow("after seven ASCII bytes") << QByteArray("1:1 abc");
    }
    void utf16Length_asQtDecodes()
    {
        QFETCH(QByteArray, before);
        QByteArray bytes = before;
        const auto check = [&](std::initializer_list<int> sequence) {
            bytes.resize(before.size());
            for (const int byte : sequence)
                bytes += char(byte);
            const qsizetype units = Utf16LengthOfUtf8(bytes.constData(), bytes.size());
            const bool valid = QByteArrayView(bytes).isValidUtf8();
            // A byte before them: Qt drops a byte-order mark at the start.
            return (units >= 0) == valid &&
                   (!valid || units == QString::fromUtf8('.' + bytes).size() - 1);
        };
        for (int a = 0; a < 256; ++a) {
            QVERIFY(check({a}));
            for (int b = 0; b < 256; ++b) {
                QVERIFY(check({a, b}));
                if (a >= 0xE0 && a < 0xF0) {
                    for (int c = 0; c < 256; ++c)
                        QVERIFY2(check({a, b, c}), qPrintable(u"%1 %2 %3"_s.arg(a).arg(b).arg(c)));
                }
                if (a >= 0xF0)
                    for (const int c : {0x7F, 0x80, 0xBF, 0xC0})
                        for (const int d : {0x7F, 0x80, 0xBF, 0xC0})
                            QVERIFY(check({a, b, c, d}));
            }
        }
        QCOMPARE(Utf16LengthOfUtf8("", 0), 0);
    }

    // Longer texts of ASCII, Hangul, the three-byte edges (E0 A0, ED 9F), two- and four-byte
    // characters, one byte in some of them replaced: the sixteen-byte steps, their seams and
    // the way back to single bytes give what Qt gives.
    void utf16Length_longTextsAsQtDecodes()
    {
        const QList<QByteArray> pieces = {"a",
                                          " ",
                                          "1:1 ",
                                          "\xED\x95\x98",
                                          "\xEB\x82\x98",
                                          "\xEC\x9D\xB4",
                                          "\xE0\xA0\x80",
                                          "\xED\x9F\xBF",
                                          "\xC3\xA9",
                                          "\xF0\x9F\x98\x80",
                                          "\xE5\xAD\x90"};
        QRandomGenerator random(27);
        for (int text = 0; text < 200000; ++text) {
            QByteArray bytes;
            const int count = random.bounded(40);
            for (int p = 0; p < count; ++p)
                bytes += pieces.at(random.bounded(int(pieces.size())));
            if (!bytes.isEmpty() && random.bounded(3) == 0)
                bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
            const qsizetype units = Utf16LengthOfUtf8(bytes.constData(), bytes.size());
            const bool valid = QByteArrayView(bytes).isValidUtf8();
            QVERIFY2((units >= 0) == valid &&
                         (!valid || units == QString::fromUtf8('.' + bytes).size() - 1),
                     bytes.toHex(' ').constData());
        }
    }
};

QTEST_GUILESS_MAIN(tst_utf8)
#include "tst_utf8.moc"
