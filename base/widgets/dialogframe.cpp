#include "base/widgets/dialogframe.h"

#include <QWidget>

void UseDialogFrame(QWidget* dialog)
{
    Qt::WindowFlags flags = dialog->windowFlags();
    flags &= ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint);
    // Without the customise hint the window manager would add its default buttons.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowCloseButtonHint;
    if (!(flags & Qt::Window))
        flags |= Qt::Dialog;
    dialog->setWindowFlags(flags);
}
