/*
 * Checks that StrToInt accepts decimal text with surrounding spaces or a minus sign, and throws
 * ConvertError for empty or non-numeric text.
 */
#include "base/errors.h"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_errors : public QObject
{
    Q_OBJECT
private slots:
    void strToInt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("decimal") << u" 12 "_s << true << 12;
        QTest::newRow("negative") << u"-1"_s << true << -1;
        QTest::newRow("empty") << QString() << false << 0;
        QTest::newRow("text") << u"5,7"_s << false << 0;
    }
    void strToInt()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        // Rows that must throw never use the value column; their 0 only fills it.
        if (ok)
            QCOMPARE(StrToInt(text), value);
        else
            QVERIFY_THROWS_EXCEPTION(ConvertError, StrToInt(text));
    }
};

QTEST_GUILESS_MAIN(tst_errors)
#include "tst_errors.moc"
