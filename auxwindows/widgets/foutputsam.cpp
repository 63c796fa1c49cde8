#include "auxwindows/widgets/foutputsam.h"

#include "auxwindows/auxtexts.h"
#include "base/widgets/dialogframe.h"

#include <QScreen>
#include <QShortcut>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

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
    // As high as the spaced lines need.
    constexpr int Width = 411;
    const int lines = reSample->document()->blockCount();
    const int frame = 2 * (reSample->frameWidth() + int(reSample->document()->documentMargin()));
    setFixedSize(Width,
                 lines * QFontMetrics(font).lineSpacing() * LineHeightPercent / 100 + frame + 4);

    // A window shortcut sees Esc before the text field does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(reSample);

    QRect area = rect();
    area.moveCenter(screen()->availableGeometry().center());
    move(area.topLeft());
}
