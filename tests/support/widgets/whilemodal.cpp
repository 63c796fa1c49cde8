#include "support/widgets/whilemodal.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

bool WhileModal(const std::function<void()>& press, const std::function<void(QWidget&)>& act)
{
    bool opened = false;
    // A timer of this scope: it cannot fire in a later test when press opened nothing.
    QTimer probe;
    probe.setSingleShot(true);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        opened = true;
        act(*modal);
        // A failed check inside act returns early; the window must still end.
        if (modal && modal->isVisible())
            modal->close();
    });
    probe.start(0);
    press();
    return opened;
}
