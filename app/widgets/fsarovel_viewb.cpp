// The Bible view's part of the main window: binding its panel, entering and saving the mode,
// and passing a verse from the word search or the lookup to the view.

#include "app/widgets/fsarovel.h"

#include <QWidget>

using namespace Qt::StringLiterals;

void TfrmSarovel::BindViewBEvents() {}

void TfrmSarovel::ViewBEnter()
{
    Versions.pnlVersions->hide();
    ViewB.pnlViewB->show();
    SetStatusText(u" 성경보기"_s);
}

void TfrmSarovel::SaveViewBSettings() {}

void TfrmSarovel::btnPassToViewClick() {}
