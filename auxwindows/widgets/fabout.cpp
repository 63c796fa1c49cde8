/*
 * Draws the about picture once, in the constructor, and paints it as the background of a frameless
 * dialog with two labels on top. Positions are fixed pixels for a 220 by 167 window, so changing
 * the size means moving the drawing and the labels too. The version is filled in by ShowAboutBox
 * after construction; a click, Enter or Esc ends the modal loop.
 */
#include "auxwindows/widgets/fabout.h"

#include "auxwindows/auxtexts.h"
#include "auxwindows/widgets/closekeys.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace
{

const QSize AboutSize(220, 167);

void DrawBook(QPainter& painter, const QRectF& area)
{
    const qreal middle = area.center().x();
    painter.setPen(QPen(QColor(90, 60, 30), 1.5));
    // Both pages use the same path, mirrored by taking the left or the right edge as the outer
    // one.
    for (const bool left : {true, false}) {
        const qreal outer = left ? area.left() : area.right();
        QPainterPath page;
        page.moveTo(middle, area.top() + 6);
        page.quadTo((middle + outer) / 2, area.top() - 4, outer, area.top() + 4);
        page.lineTo(outer, area.bottom() - 4);
        page.quadTo((middle + outer) / 2, area.bottom() - 12, middle, area.bottom());
        page.closeSubpath();
        painter.fillPath(page, QColor(255, 250, 235));
        painter.drawPath(page);
    }
    painter.setPen(QPen(QColor(170, 150, 120), 1));
    for (int row = 1; row <= 4; ++row) {
        // The text lines are evenly spaced: for the area used here, 56 high from y 62, the step is
        // (56 - 16) / 5 = 8, giving 76, 84, 92 and 100 at the outer edges.
        const qreal y = area.top() + 6 + row * (area.height() - 16) / 5;
        painter.drawLine(QPointF(area.left() + 5, y), QPointF(middle - 5, y + 2));
        painter.drawLine(QPointF(middle + 5, y + 2), QPointF(area.right() - 5, y));
    }
}

QPixmap DrawAboutPicture(QSize size)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(225, 238, 250));
    sky.setColorAt(1, QColor(120, 160, 205));
    // A new pixmap's content is undefined, so the gradient must cover all of it before the rest is
    // drawn.
    painter.fillRect(picture.rect(), sky);
    painter.setPen(QPen(QColor(40, 70, 120), 2));
    painter.drawRect(picture.rect().adjusted(1, 1, -2, -2));

    DrawBook(painter, QRectF(18, 62, 84, 56));

    QFont title(u"굴림"_s);
    title.setPixelSize(30);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(20, 45, 100));
    painter.drawText(QRect(104, 60, 110, 40), Qt::AlignCenter, u"사로벨"_s);

    QFont subtitle(u"굴림"_s);
    subtitle.setPixelSize(12);
    painter.setFont(subtitle);
    painter.drawText(QRect(104, 98, 110, 20), Qt::AlignCenter, u"성경 연구 도구"_s);
    painter.setPen(QColor(245, 250, 255));
    painter.drawText(QRect(0, size.height() - 30, size.width(), 20), Qt::AlignCenter,
                     u"성구 · 성경절 찾기 · 성경보기"_s);
    return picture;
}

} // namespace

TfrmAbout::TfrmAbout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      lbVersion(new QLabel(this)), lbLicence(new QLabel(AboutLicence(), this)),
      FPicture(DrawAboutPicture(AboutSize))
{
    setObjectName(u"frmAbout"_s);
    setFixedSize(AboutSize);

    lbVersion->setObjectName(u"lbVersion"_s);
    QFont font(u"MS Sans Serif"_s);
    font.setPixelSize(15);
    font.setBold(true);
    lbVersion->setFont(font);
    QPalette green = lbVersion->palette();
    green.setColor(QPalette::WindowText, QColor(0, 128, 0));
    lbVersion->setPalette(green);
    lbVersion->setAttribute(Qt::WA_TransparentForMouseEvents);
    lbVersion->move(154, 20);

    lbLicence->setObjectName(u"lbLicence"_s);
    QFont small(u"굴림"_s);
    small.setPixelSize(10);
    lbLicence->setFont(small);
    lbLicence->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Fits the gap between the book, which ends at 62 + 56 = 118, and the bottom caption, which
    // starts at 167 - 30 = 137.
    lbLicence->setGeometry(0, 122, AboutSize.width(), 14);
    lbLicence->setAlignment(Qt::AlignCenter);

    new TCloseOnEnterOrEsc(this, this);
}

void TfrmAbout::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, FPicture);
}

void TfrmAbout::mousePressEvent(QMouseEvent*)
{
    accept();
}

void ShowAboutBox(QWidget* owner, const QString& mainCaption)
{
    TfrmAbout about(owner);
    about.lbVersion->setText(VersionFromCaption(mainCaption));
    // No layout manages the label, so it has to be resized by hand once its text is known, or a
    // longer version would be cut off.
    about.lbVersion->adjustSize();
    about.exec();
}
