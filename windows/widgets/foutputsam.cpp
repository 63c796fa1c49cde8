/*
 * Shows the output-format example in a small read-only window of fixed size, all of it set up once
 * in the constructor.
 */
#include "windows/widgets/foutputsam.h"

#include "base/widgets/dialogframe.h"
#include "windows/auxtexts.h"

#include <QScreen>
#include <QShortcut>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmOutputSam::TfrmOutputSam(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      reSample(new QTextEdit(this))
{
    setObjectName(u"frmOutputSam"_s);
    UseDialogFrame(this);
    setWindowTitle(u"성경절 형식 보기 [사로벨]"_s);
    setFixedSize(411, 326);
    QFont font(u"굴림체"_s);
    font.setPixelSize(12);
    font.setStyleHint(QFont::TypeWriter);
    setFont(font);

    reSample->setObjectName(u"reSample"_s);
    reSample->setReadOnly(true);
    // Keeps each example line on one row; a wider one scrolls sideways instead of breaking.
    reSample->setLineWrapMode(QTextEdit::NoWrap);
    reSample->setPlainText(OutputExampleLines().join(u'\n'));

    // A window shortcut sees Esc before the text field does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(reSample);

    // Needs the fixed size set above: on a free area of 1920 by 1040 at 0,0 the centre is 959,519,
    // so the corner lands at 754,357. The window frame is not counted.
    QRect area = rect();
    area.moveCenter(screen()->availableGeometry().center());
    move(area.topLeft());
}
