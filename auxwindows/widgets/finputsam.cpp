/*
 * Shows the input examples in a read-only text field that fills a fixed-size modal dialog. The
 * height is worked out from the text and font, so both must be set before the size is.
 */
#include "auxwindows/widgets/finputsam.h"

#include "auxwindows/auxtexts.h"
#include "auxwindows/widgets/closekeys.h"
#include "base/widgets/dialogframe.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmInputSam::TfrmInputSam(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::WindowStaysOnTopHint),
      memoSample(new QPlainTextEdit(this))
{
    setObjectName(u"frmInputSam"_s);
    UseDialogFrame(this);
    setWindowTitle(u"성경절 직접 입력 예"_s);

    memoSample->setObjectName(u"memoSample"_s);
    QFont font(u"굴림"_s);
    font.setPixelSize(12);
    memoSample->setFont(font);
    // Black on white whatever colours the desktop theme uses.
    QPalette white = memoSample->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    memoSample->setPalette(white);
    memoSample->setReadOnly(true);
    memoSample->setLineWrapMode(QPlainTextEdit::NoWrap);
    memoSample->setPlainText(InputExampleLines().join(u'\n'));
    // The filter watches the text field, not the dialog, because the field has the focus and
    // receives the keys first.
    new TCloseOnEnterOrEsc(this, memoSample);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memoSample);
    // As high as every line needs, so that the last one shows without a scroll bar.
    constexpr int Width = 308;
    // Without wrapping, each block is one visible line. Ten lines spaced 14 apart, with a frame of
    // 1 and a margin of 4, need 140 + 10 + 2 = 152 pixels.
    const int lines = memoSample->document()->blockCount();
    const int frame =
        2 * (memoSample->frameWidth() + int(memoSample->document()->documentMargin()));
    setFixedSize(Width, lines * QFontMetrics(font).lineSpacing() + frame + 2);
}

void ShowInputExample(QWidget* owner)
{
    TfrmInputSam example(owner);
    example.exec();
}
