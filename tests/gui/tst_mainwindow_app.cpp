// The application object and the guard around every command: an error that escapes a
// handler reaches the standard error box, and the program goes on.

#include "app/widgets/sarovelapp.h"
#include "base/errors.h"
#include "base/widgets/guarded.h"
#include "base/widgets/messagebox.h"

#include <QHelpEvent>
#include <QTest>
#include <QToolButton>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace
{

// An object whose event handler fails, as a command with a bad number would.
class TFailingObject final : public QObject
{
public:
    // Fails only for QEvent::User. Everything else goes to QObject, so the object otherwise
    // handles events normally.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw ConvertError(u"'abc'은(는) 올바른 정수 값이 아닙니다."_s);
        return QObject::event(event);
    }
};

class TCommands final : public QObject
{
public:
    // Counted before the throw, so it shows how often the handler was entered although no call
    // finishes.
    int runs = 0;
    void Fail()
    {
        ++runs;
        throw FileWriteError(u"srvl.opt에 쓸 수 없습니다."_s);
    }
};

} // namespace

class tst_mainwindow_app : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The list is a member shared by all tests. QtTest runs init before each test function and
        // each data row, so no row sees messages of an earlier one.
        FErrors.clear();
        SetErrorBoxHook([this](const QString& text) { FErrors.append(text); });
    }
    void cleanup() { SetErrorBoxHook({}); }

    void application_hasTheTitle() { QCOMPARE(QCoreApplication::applicationName(), u"사로벨"_s); }
    void guarded_showsEachKindOfErrorAndReturns_data();
    void guarded_showsEachKindOfErrorAndReturns();
    void guardedHandler_keepsTheConnectionAlive();
    void errorInAnEventHandler_reachesTheErrorBox();
    void tooltips_stayFiveSeconds();

private:
    QStringList FErrors;
};

void tst_mainwindow_app::guarded_showsEachKindOfErrorAndReturns_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");
    QTest::newRow("program error") << 0 << u"'x'은(는) 올바른 정수 값이 아닙니다."_s;
    QTest::newRow("standard exception") << 1 << u"bad"_s;
    QTest::newRow("anything else") << 2 << u"알 수 없는 오류가 발생했습니다."_s;
}

void tst_mainwindow_app::guarded_showsEachKindOfErrorAndReturns()
{
    QFETCH(int, kind);
    QFETCH(QString, shown);
    // Kind 0 relies on StrToInt throwing. If it returned, control would fall through to throw 42
    // and the row would fail with the text for an unknown error.
    RunGuarded([&] {
        if (kind == 0)
            StrToInt(u"x"_s);
        if (kind == 1)
            throw std::runtime_error("bad");
        throw 42;
    });
    // Reached only if RunGuarded swallowed the error. The whole list is compared, so a message
    // shown twice fails too.
    QCOMPARE(FErrors, QStringList{shown});
}

void tst_mainwindow_app::guardedHandler_keepsTheConnectionAlive()
{
    QToolButton button;
    TCommands commands;
    QObject::connect(&button, &QToolButton::clicked, &commands,
                     Guarded(&commands, &TCommands::Fail));
    button.click();
    // The second click shows that the first failure left the connection in place: runs reaches 2
    // and the same message arrives twice.
    button.click();
    QCOMPARE(commands.runs, 2);
    QCOMPARE(FErrors,
             QStringList({u"srvl.opt에 쓸 수 없습니다."_s, u"srvl.opt에 쓸 수 없습니다."_s}));
}

void tst_mainwindow_app::errorInAnEventHandler_reachesTheErrorBox()
{
    TFailingObject object;
    QEvent event(QEvent::User);
    // The exception must not come out of sendEvent, which reports false for the failed delivery.
    QVERIFY(!QCoreApplication::sendEvent(&object, &event));
    QCOMPARE(FErrors, QStringList{u"'abc'은(는) 올바른 정수 값이 아닙니다."_s});
    QEvent other(QEvent::User);
    QCoreApplication::sendEvent(&object, &other);
    // The first message is still in the list, so the second failure makes two.
    QCOMPARE(FErrors.size(), 2);
}

void tst_mainwindow_app::tooltips_stayFiveSeconds()
{
    QToolButton button;
    button.setToolTip(u"도움말"_s);
    QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    // Sent directly, so no hovering is needed. A widget's duration is -1 until it is set, so the
    // 5000 read below must have been set by then.
    QCoreApplication::sendEvent(&button, &help);
    QCOMPARE(button.toolTipDuration(), TooltipTime);
    QCOMPARE(TooltipTime, 5000);
}

// The real application object, so that its backstop around every event is under test.
int main(int argc, char* argv[])
{
    TSarovelApplication app(argc, argv);
    tst_mainwindow_app test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow_app.moc"
