#pragma once

// One main window over a settings folder of its own, with every message box, error box and
// question recorded instead of shown. Create one per test function.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class TfrmSarovel;

class TWindowFixture final
{
public:
    TWindowFixture();
    ~TWindowFixture();

    bool IsValid() const { return FDir.isValid(); }
    QString SettingsPath() const;

    // Creates the window and shows it as the program does; nullptr when that failed.
    TfrmSarovel* Start();
    TfrmSarovel* Window() const { return FWindow.get(); }
    // Closes the window (its close handler writes the settings) and destroys it.
    void Close();

    // Straight from and to srvl.opt, beside the window's own settings object.
    QString Read(const QString& section, const QString& key) const;
    void Write(const QString& section, const QString& key, const QString& value) const;
    QByteArray SettingsBytes() const;

    QStringList Messages;
    QStringList Errors;
    QStringList Questions;
    bool Answer = false; // to every question

private:
    QTemporaryDir FDir;
    std::unique_ptr<TfrmSarovel> FWindow;
};
