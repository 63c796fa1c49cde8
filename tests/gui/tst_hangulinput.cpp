// The window starts in Hangul input: its input context is in native (Hangul) conversion, so a
// reference is typed without switching the keyboard first. Only Windows has such a context;
// under wine these run on the Windows platform, whose windows are real.

#include "app/widgets/fsarovel.h"
#include "app/widgets/inputmode.h"
#include "support/widgets/windowfixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#ifdef Q_OS_WIN
#include "base/windowsapi.h"

#include <imm.h>
#endif

namespace
{

#ifdef Q_OS_WIN
struct TConversionStatus {
    bool hasContext = false;
    DWORD conversion = 0;
    DWORD sentence = 0;
};

TConversionStatus ReadConversionStatus(QWidget* window)
{
    const auto handle = reinterpret_cast<HWND>(window->winId());
    TConversionStatus status;
    const HIMC context = ImmGetContext(handle);
    if (!context)
        return status;
    status.hasContext = ImmGetConversionStatus(context, &status.conversion, &status.sentence);
    ImmReleaseContext(handle, context);
    return status;
}

bool SetConversionStatus(QWidget* window, DWORD conversion, DWORD sentence)
{
    const auto handle = reinterpret_cast<HWND>(window->winId());
    const HIMC context = ImmGetContext(handle);
    if (!context)
        return false;
    const bool set = ImmSetConversionStatus(context, conversion, sentence);
    ImmReleaseContext(handle, context);
    return set;
}
#endif

} // namespace

using namespace Qt::StringLiterals;

class tst_hangulinput final : public QObject
{
    Q_OBJECT
private slots:
#ifdef Q_OS_WIN
    void mainWindowStartsInHangulInput()
    {
        TWindowFixture fixture;
        QVERIFY(fixture.IsValid());
        TfrmSarovel* w = fixture.Start();
        QVERIFY(w);
        const TConversionStatus status = ReadConversionStatus(w);
        QVERIFY2(status.hasContext, "the main window has no input context");
        QCOMPARE(status.conversion, DWORD(IME_CMODE_NATIVE));
        QCOMPARE(status.sentence, DWORD(IME_SMODE_PLAURALCLAUSE));
    }

    // Whatever mode the context was left in, the switch leaves it in native input only, also
    // while the focus is on a control that takes no typing (Qt detaches the context meanwhile).
    void switchFromAnyMode_data()
    {
        QTest::addColumn<DWORD>("conversion");
        QTest::addColumn<DWORD>("sentence");
        QTest::addColumn<bool>("focusOnButton");
        QTest::newRow("alphanumeric")
            << DWORD(IME_CMODE_ALPHANUMERIC) << DWORD(IME_SMODE_NONE) << false;
        QTest::newRow("full-shape alphanumeric")
            << DWORD(IME_CMODE_FULLSHAPE) << DWORD(IME_SMODE_NONE) << false;
        QTest::newRow("already Hangul, other sentence mode")
            << DWORD(IME_CMODE_NATIVE) << DWORD(IME_SMODE_AUTOMATIC) << false;
        QTest::newRow("alphanumeric, focus on a button")
            << DWORD(IME_CMODE_ALPHANUMERIC) << DWORD(IME_SMODE_NONE) << true;
    }
    void switchFromAnyMode()
    {
        QFETCH(DWORD, conversion);
        QFETCH(DWORD, sentence);
        QFETCH(bool, focusOnButton);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* box = new QLineEdit(&window);
        auto* button = new QPushButton(u"성경보기"_s, &window);
        layout->addWidget(box);
        layout->addWidget(button);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        box->setFocus();
        QVERIFY(SetConversionStatus(&window, conversion, sentence));
        QCOMPARE(ReadConversionStatus(&window).conversion, conversion);
        if (focusOnButton)
            button->setFocus();

        SwitchToHangulInput(&window);
        box->setFocus();
        const TConversionStatus status = ReadConversionStatus(&window);
        QCOMPARE(status.conversion, DWORD(IME_CMODE_NATIVE));
        QCOMPARE(status.sentence, DWORD(IME_SMODE_PLAURALCLAUSE));
    }
#else
    void switchesOnlyOnWindows()
    {
        QSKIP("only Windows keeps the input method's mode in the window; elsewhere the input "
              "method keeps its own, and the switch does nothing");
    }
#endif
};

QTEST_MAIN(tst_hangulinput)

#include "tst_hangulinput.moc"
