#pragma once

// An office of the test's own: on a profile in a temporary folder, listening on a pipe that
// no other run uses, so that tests running side by side, and the office the machine's user
// may run, never meet. It is ended through its own process ids, after its documents are
// closed without saving (an office asked to end with a changed document waits for an answer
// to "save changes?").

#include "exchange/libreoffice/libreofficeplatform.h"
#include "exchange/libreoffice/unocalls.h"

#include <QProcess>
#include <QTemporaryDir>

#include <chrono>

class TTestOffice final
{
public:
    enum class TShown { Headless, Visible };
    // A profile of its own given on the command line, or the default profile of a HOME of its
    // own: an office as the user starts it from the menu, for a test that plays that user.
    enum class TProfile { Own, DefaultOfHome };

    TTestOffice() = default;
    ~TTestOffice();
    TTestOffice(const TTestOffice&) = delete;
    TTestOffice& operator=(const TTestOffice&) = delete;

    // Starts the office and waits until it answers on its own pipe; false when it did not
    // within the patience.
    bool Start(TShown shown = TShown::Headless, TProfile profile = TProfile::Own,
               std::chrono::milliseconds patience = std::chrono::seconds{90});
    // The HOME of an office on TProfile::DefaultOfHome.
    QString Home() const { return FProfile.path(); }
    void Stop();

    // How the platform reaches this office on a pipe it does not listen on yet: asked through
    // a second soffice call on this office's profile, as the user's office is.
    TOfficeReach ReachOnNewPipe();
    // A pipe name of this run that nothing listens on.
    QString UnusedPipeName();

    // A new, empty Writer document, in front.
    css::uno::Reference<css::text::XTextDocument> NewTextDocument();
    // The document's paragraphs; a line break inside one stays a "\n" in its text.
    static QStringList Paragraphs(const css::uno::Reference<css::text::XTextDocument>& document);
    // Text at the end of the document, where the view cursor of a new one stands.
    static void Type(const css::uno::Reference<css::text::XTextDocument>& document,
                     const QString& text);
    void CloseDocuments();

    // The office stops answering, as a hung one does (every thread of it has stopped when
    // Freeze returns), and goes on again.
    void Freeze();
    void Thaw();
    // The office ends at once, as a killed or crashed one does.
    void Kill();
    qint64 OfficePid() const { return FProcess.processId(); }

private:
    static void CloseDocumentsOf(const css::uno::Reference<css::frame::XDesktop2>& desktop);
    QStringList ProfileArguments() const;

    QTemporaryDir FProfile;
    QString FPipeName;
    QProcess FProcess; // the office, soffice.bin
    css::uno::Reference<css::frame::XDesktop2> FDesktop;
};
