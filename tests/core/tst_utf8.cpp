#include "base/utf8.h"

#include <QByteArray>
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
};

QTEST_GUILESS_MAIN(tst_utf8)
#include "tst_utf8.moc"
