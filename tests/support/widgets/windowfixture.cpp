/*
 * Runs a main window against a temporary folder and collects what its dialogs would have said. The
 * constructor sets the folder and the hooks before Start can create a window, and the hooks stay
 * in place until the window is gone, so messages raised while it closes are recorded too.
 */
#include "support/widgets/windowfixture.h"

#include "app/startup.h"
#include "app/widgets/fsarovel.h"
#include "base/widgets/messagebox.h"
#include "settings/settingsfile.h"
#include "settings/sharedsettings.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

TWindowFixture::TWindowFixture()
{
    SetExeDirForTests(FDir.path());
    SetMessageHook([this](const QString& text) { Messages.append(text); });
    SetErrorBoxHook([this](const QString& text) { Errors.append(text); });
    // Answer is read at the moment of each question, so a test can change it between two of them.
    SetQuestionHook([this](const QString& text) {
        Questions.append(text);
        return Answer;
    });
}

TWindowFixture::~TWindowFixture()
{
    // The window goes before the hooks, which capture this and may still be called while it is
    // destroyed.
    FWindow.reset();
    SetMessageHook({});
    SetErrorBoxHook({});
    SetQuestionHook({});
}

QString TWindowFixture::SettingsPath() const
{
    return FDir.filePath(u"srvl.opt"_s);
}

TfrmSarovel* TWindowFixture::Start()
{
    FWindow = std::make_unique<TfrmSarovel>();
    FWindow->ShowAndStart();
    FWindow->activateWindow();
    // On failure FWindow still owns the window, so Window() is not null then.
    if (!QTest::qWaitForWindowActive(FWindow.get()))
        return nullptr;
    return FWindow.get();
}

void TWindowFixture::Close()
{
    if (FWindow)
        FWindow->close();
    FWindow.reset();
}

QString TWindowFixture::Read(const QString& section, const QString& key) const
{
    // The default tells a missing key from one stored with an empty value.
    return TSettingsFile(SettingsPath()).ReadString(section, key, u"<absent>"_s);
}

void TWindowFixture::Write(const QString& section, const QString& key, const QString& value) const
{
    TSettingsFile(SettingsPath()).WriteString(section, key, value);
}

QByteArray TWindowFixture::SettingsBytes() const
{
    QFile file(SettingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
