#pragma once

// Tests reach the window's controls the way a user sees them: by the name each control
// carries, not through the classes that own them.

#include <QObject>
#include <QString>
#include <QTest>

// The child of root named name, of type T; the test stops when there is none.
template <typename T> T* Control(const QObject* root, const char* name)
{
    T* control = root->findChild<T*>(QString::fromLatin1(name));
    if (!control)
        qFatal("No control named %s of the expected type", name);
    return control;
}
