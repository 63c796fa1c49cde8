/*
 * Builds the panel of output switches and carries their states to and from a plain struct, so that
 * modes sharing the panel can each keep their own set. The panel must be built first, since both
 * state functions use its pointers unchecked.
 */
#include "base/widgets/outputswitches.h"

#include "base/outputswitchstates.h"
#include "base/widgets/controlbuilder.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;

TToolWordSControls BuildTBWordS(QWidget* toolbar)
{
    TToolWordSControls c;
    c.pnlTBWordS = MakePanel(toolbar, u"pnlTBWordS"_s);
    QWidget* p = c.pnlTBWordS;
    // The check boxes are children of the panel and are deleted with it; the returned struct only
    // points to them.
    c.cbWordSVName =
        MakeCaptioned<QCheckBox>(p, u"cbWordSVName"_s, u"판(&0)"_s, u"장절 뒤에 번역판명 포함"_s);
    c.cbWordSEmptyLine =
        MakeCaptioned<QCheckBox>(p, u"cbWordSEmptyLine"_s, u"줄(&1)"_s, u"절 사이에 빈줄 추가함"_s);
    c.cbWordSAfterDel =
        MakeCaptioned<QCheckBox>(p, u"cbWordSAfterDel"_s, u"지움(&2)"_s, u"출력창을 지우고 찾음"_s);
    c.cbWordToHan = MakeCaptioned<QCheckBox>(p, u"cbWordToHan"_s, u"한글 2010으로(&W)"_s,
                                             u"한글 2010으로 직접 보냄"_s);
    c.cbWordToMSWord =
        MakeCaptioned<QCheckBox>(p, u"cbWordToMSWord"_s, u"&MS Word로"_s, u"MS Word로 직접 보냄"_s);

    ArrangeModeToolPanel(p, {c.cbWordSVName, c.cbWordSEmptyLine, c.cbWordSAfterDel, c.cbWordToHan,
                             c.cbWordToMSWord});
    return c;
}

TOutputSwitchStates OutputSwitchStates(const TToolWordSControls& tools)
{
    // Filled by position, so this order must follow the fields' declaration. All five values are
    // bool, and a swap would still compile.
    return {tools.cbWordSVName->isChecked(), tools.cbWordSEmptyLine->isChecked(),
            tools.cbWordSAfterDel->isChecked(), tools.cbWordToHan->isChecked(),
            tools.cbWordToMSWord->isChecked()};
}

void SetOutputSwitchStates(const TToolWordSControls& tools, const TOutputSwitchStates& states)
{
    // A box whose state changes emits toggled(), so slots connected to it run during the restore.
    tools.cbWordSVName->setChecked(states.versionName);
    tools.cbWordSEmptyLine->setChecked(states.emptyLine);
    tools.cbWordSAfterDel->setChecked(states.afterDelete);
    tools.cbWordToHan->setChecked(states.toHan);
    tools.cbWordToMSWord->setChecked(states.toMSWord);
}
