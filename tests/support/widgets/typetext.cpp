/*
 * Types a string into a widget in order, one UTF-16 unit at a time, each as a full click.
 */
#include "support/widgets/typetext.h"

#include <QTest>

void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
