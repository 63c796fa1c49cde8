#include "wordsearch/widgets/wordsmode.h"

#include <QLineEdit>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace
{

const TOutputSwitchKeys WordSSwitchKeys = {u"성구찾기"_s, u"성구한글로"_s, u"성구MSWord로"_s};

} // namespace

TWordSMode::TWordSMode(TModeHost& host, QWidget* client, QWidget* toolPanel)
    : TSarovelMode(client), FHost(host), FToolPanel(toolPanel), WordS(BuildWordSPanel(client))
{
    setObjectName(u"WordSMode"_s);
}

void TWordSMode::WordSEnter()
{
    FHost.LoadChecksAndSwitches(WordSSwitchKeys);
    FHost.SetStatusText(u" 성구찾기"_s);
    WordS.edWordSWord1->setFocus();
}

void TWordSMode::SaveWordSSettings()
{
    FHost.SaveSwitchesAndChecks(WordSSwitchKeys);
}

QList<QWidget*> TWordSMode::PopupPanes() const
{
    return {WordS.WordSRE1};
}

std::vector<TModePopupItem> TWordSMode::PopupItems() const
{
    return {{u"pmnEraseAll"_s},
            {u"pmnVersionSelect"_s},
            {u"pmnToViewB"_s},
            {u"pmnClaS"_s},
            {u"pmnViewB"_s}};
}

TEditTargets TWordSMode::EditTargets() const
{
    return {{WordS.edWordSWord1, WordS.edWordSWord2, WordS.edWordSWord3}, WordS.WordSRE1, nullptr};
}

// The translation ticks, the range and the options stay as they are.
void TWordSMode::DeleteAll()
{
    WordS.WordSRE1->clear();
    FHost.SetStatusText(u"성구 찾기"_s);
    for (QLineEdit* box : {WordS.edWordSWord1, WordS.edWordSWord2, WordS.edWordSWord3})
        box->clear();
    WordS.edWordSWord1->setFocus();
}

void TWordSMode::FocusDirectInput()
{
    WordS.edWordSWord1->setFocus();
}

QAbstractButton* TWordSMode::CommandButton(TModeCommand command) const
{
    return command == TModeCommand::Execute ? WordS.btnOkWordS : nullptr;
}
