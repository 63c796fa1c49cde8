#pragma once

// Tests reach the window's controls the way a user sees them: by the name each control
// carries, not through the classes that own them.

#include <QObject>
#include <QString>
#include <QTest>

#include <type_traits>

// The child of root named name, of type T. When there is none, the running test fails with
// the name and goes on with a stand-in of its own, so that the tests after it still run.
template <typename T> T* Control(const QObject* root, const char* name)
{
    T* control = root->findChild<T*>(QString::fromLatin1(name));
    if (control)
        return control;
    const QByteArray message = "No control named " + QByteArray(name) + " of the expected type";
    if constexpr (std::is_default_constructible_v<T>) {
        QTest::qFail(message.constData(), __FILE__, __LINE__);
        // Never deleted: it may outlive the application object.
        return new T;
    } else {
        qFatal("%s", message.constData());
    }
}
