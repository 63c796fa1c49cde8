/*
 * Builds the strip of translation check boxes with its quick-select buttons, and copies ticks
 * between the boxes and a plain array. Everything is keyed by slot, the index shared by
 * VersionTable(), versionBoxes and TVersionChecks. All boxes are created before any is placed,
 * because the column width depends on the widest of them. The functions that mark, read or set
 * boxes need the controls BuildVersionsPanel returned, with every slot filled.
 */
#include "app/widgets/versionspanel.h"

#include "app/widgets/toolbox.h"
#include "base/widgets/fontsetup.h"
#include "store/biblefile.h"

#include <QCheckBox>
#include <QFrame>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

constexpr int QuickButtonSize = 18;
constexpr int BoxesLeft = 48;
// Includes the gap, so a box is at least 66 - 2 = 64 wide.
constexpr int ColumnWidth = 66;
constexpr int ColumnGap = 2;
constexpr int GridRightMargin = 2;
constexpr int UpperRowTop = 4;
// The upper row ends at 4 + 17 = 21, which leaves one pixel between the rows.
constexpr int LowerRowTop = 22;
constexpr int BoxHeight = 17;

QToolButton* AddQuickButton(QWidget* panel, const QString& name, const QString& caption,
                            const QString& hint, int left, int top)
{
    auto* button = new QToolButton(panel);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setGeometry(left, top, QuickButtonSize, QuickButtonSize);
    return button;
}

// A translation without its data files stays tickable, greyed, with the files it lacks in
// its hint; one with them all looks like any box.
void MarkMissingFiles(QCheckBox* box, const TVersionInfo& version)
{
    const QString missing = MissingBibleFilesHint(version.prefix);
    // Starts from the table's hint each time, so repeated calls do not pile up file lists.
    box->setToolTip(missing.isEmpty() ? version.hint : version.hint + u'\n' + missing);
    QPalette palette; // resolves nothing: the box takes its parent's colours
    // The box stays enabled and only borrows the disabled text colour. Once the files are there,
    // the empty palette set below removes the grey again.
    if (!missing.isEmpty())
        palette.setColor(QPalette::WindowText,
                         box->palette().color(QPalette::Disabled, QPalette::WindowText));
    box->setPalette(palette);
}

QCheckBox* AddVersionBox(QWidget* panel, int slot)
{
    const TVersionInfo& version = VersionTable()[slot];
    auto* box = new QCheckBox(version.caption, panel);
    box->setObjectName(version.checkBox);
    MarkMissingFiles(box, version);
    // Must come before ColumnWidthFor measures the box, since the font decides its size hint.
    box->setFont(GulimFont());
    return box;
}

// The columns are as wide as the widest caption needs in the fonts at hand (Windows' Korean
// faces are wider than Linux'), never narrower than the design's.
int ColumnWidthFor(const std::array<QCheckBox*, VersionCount>& boxes)
{
    // If the widest box needs 70, the columns become 72 wide; if none needs more than 64, they
    // stay at 66.
    int widest = ColumnWidth - ColumnGap;
    for (const QCheckBox* box : boxes)
        widest = std::max(widest, box->sizeHint().width());
    return widest + ColumnGap;
}

// The slots alternate between the rows: even slots above, odd slots below, two per column.
// Returns the right edge of the grid.
int PlaceVersionBoxes(const std::array<QCheckBox*, VersionCount>& boxes)
{
    const int columnWidth = ColumnWidthFor(boxes);
    int right = 0;
    for (int slot = 0; slot < VersionCount; ++slot) {
        // At the narrowest, slot 5 goes to column 2 of the lower row, at 48 + 2 * 66 = 180. The 27
        // slots take 14 columns, the last with an upper box only.
        const int column = slot / 2;
        const int top = slot % 2 == 0 ? UpperRowTop : LowerRowTop;
        boxes[slot]->setGeometry(BoxesLeft + column * columnWidth, top, columnWidth - ColumnGap,
                                 BoxHeight);
        right = std::max(right, boxes[slot]->geometry().right());
    }
    return right;
}

} // namespace

TVersionsControls BuildVersionsPanel(QWidget* parent)
{
    TVersionsControls controls;
    auto* panel = new QFrame(parent);
    panel->setObjectName(u"pnlVersions"_s);
    panel->setFixedHeight(VersionsPanelHeight);
    controls.pnlVersions = panel;

    // Gives 21 for the second column of buttons and 22 for the second row; the lower buttons end
    // at 40, inside the panel's height of 43.
    const int right = 2 + QuickButtonSize + 1;
    const int lower = 2 + QuickButtonSize + 2;
    controls.btnSelectAllVersion =
        AddQuickButton(panel, u"btnSelectAllVersion"_s, u"A"_s, u"번역판 선택: 전체"_s, 2, 2);
    controls.btnSelectEnglish = AddQuickButton(panel, u"btnSelectEnglish"_s, u"E"_s,
                                               u"번역판 선택: 영문 성경만"_s, 2, lower);
    controls.btnSelectKorean = AddQuickButton(panel, u"btnSelectKorean"_s, u"K"_s,
                                              u"번역판 선택: 한글 성경만"_s, right, 2);
    controls.btnUnselectAll = AddQuickButton(panel, u"btnUnselectAll"_s, u"U"_s,
                                             u"번역판 선택: 모두 해제"_s, right, lower);
    // Stands at 21 + 18 + 3 = 42 and is 2 wide, just clear of the boxes, which begin at 48.
    AddBevel(panel, QRect(right + QuickButtonSize + 3, 2, 2, VersionsPanelHeight - 4));

    for (int slot = 0; slot < VersionCount; ++slot)
        controls.versionBoxes[slot] = AddVersionBox(panel, slot);
    // QRect::right() is the last pixel inside the box, hence the + 1. With the narrowest columns
    // the grid's right edge is 969 and the minimum width 972.
    panel->setMinimumWidth(PlaceVersionBoxes(controls.versionBoxes) + 1 + GridRightMargin);
    return controls;
}

// Changes hints and colours only; the ticks stay as they are.
void MarkMissingFiles(const TVersionsControls& controls)
{
    for (int slot = 0; slot < VersionCount; ++slot)
        MarkMissingFiles(controls.versionBoxes[slot], VersionTable()[slot]);
}

TVersionChecks ReadVersionChecks(const TVersionsControls& controls)
{
    TVersionChecks checks{};
    for (int slot = 0; slot < VersionCount; ++slot)
        checks[slot] = controls.versionBoxes[slot]->isChecked();
    return checks;
}

// setChecked() emits toggled for each box that changes, so a connected slot can run while later
// boxes still hold their old state.
void ShowVersionChecks(const TVersionsControls& controls, const TVersionChecks& checks)
{
    for (int slot = 0; slot < VersionCount; ++slot)
        controls.versionBoxes[slot]->setChecked(checks[slot]);
}
