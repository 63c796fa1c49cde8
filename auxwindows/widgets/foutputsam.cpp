#include "auxwindows/widgets/foutputsam.h"

#include "auxwindows/auxtexts.h"
#include "auxwindows/widgets/closekeys.h"
#include "base/widgets/dialogframe.h"

#include <QScreen>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{

constexpr int LineHeightPercent = 120;

// The Hanja and Hangul of a fixed-pitch face touch at single spacing: a fifth of a line more.
void SpaceTheLines(QTextEdit* text)
{
    QTextBlockFormat spaced;
    spaced.setLineHeight(LineHeightPercent, QTextBlockFormat::ProportionalHeight);
    QTextCursor all(text->document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(spaced);
}

// The window is at least the size it was drawn for, and larger where the laid-out text needs
// it (the spaced lines' height depends on the face that draws them), so every line shows
// whole. The scroll bars stay off: with both shown the text would no longer fit beside them
// and they would keep each other on.
void FitToTheText(QWidget* window, QTextEdit* text)
{
    constexpr QSize LeastSize(411, 326);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QSizeF laidOut = text->document()->size();
    const int frame = 2 * text->frameWidth();
    const QSize needed(int(std::ceil(laidOut.width())) + frame,
                       int(std::ceil(laidOut.height())) + frame);
    window->setFixedSize(LeastSize.expandedTo(needed));
}

} // namespace

TfrmOutputSam::TfrmOutputSam(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      reSample(new QTextEdit(this))
{
    setObjectName(u"frmOutputSam"_s);
    UseDialogFrame(this);
    setWindowTitle(u"성경절 형식 보기 [사로벨]"_s);
    QFont font(u"굴림체"_s);
    font.setPixelSize(12);
    font.setStyleHint(QFont::TypeWriter);
    setFont(font);

    reSample->setObjectName(u"reSample"_s);
    reSample->setReadOnly(true);
    reSample->setLineWrapMode(QTextEdit::NoWrap);
    reSample->setPlainText(OutputExampleLines().join(u'\n'));
    SpaceTheLines(reSample);
    FitToTheText(this, reSample);

    CloseOnEsc(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(reSample);

    QRect area = rect();
    area.moveCenter(screen()->availableGeometry().center());
    move(area.topLeft());
}
