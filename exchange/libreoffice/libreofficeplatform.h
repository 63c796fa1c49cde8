#pragma once

// "MS Word로" on Linux: the text goes into the Writer document the user has open in
// LibreOffice, reached through UNO over a named pipe. HWP does not run here.

#include "exchange/wordprocessors.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

// How the platform reaches an office: the pipe it connects to, and how an office that does
// not listen yet is asked to. Tests name an office of their own here.
struct TOfficeReach {
    QString pipeName;
    // Hands the running office the accept string ("pipe,name=...;urp;"), so that it starts
    // listening; false when no office runs or the request did not finish in time.
    std::function<bool(const QString& acceptString)> askToListen;
};

// The per-user pipe, and the user's own office (default profile) asked through a second
// soffice call. No office is ever started on the user's profile.
TOfficeReach UserOfficeReach();

// How long one step with the office may take before the command gives up: a hung office
// must not hang the window.
constexpr std::chrono::milliseconds OfficeStepTimeout{3000};

// Line ends as Writer wants them: each one a paragraph break ("\r"). A "\n" would be a line
// break inside one ever longer paragraph, which makes large inserts very slow.
QString WriterParagraphs(const QString& text);

class TLibreOfficePlatform final : public TNoWordProcessorPlatform
{
public:
    explicit TLibreOfficePlatform(TOfficeReach reach = UserOfficeReach());
    ~TLibreOfficePlatform() override;

    TWordTexts WordTexts() const override;
    // The front Writer text document of the office, else its first one; null when no office
    // runs, none answers in time, or it has no text document open.
    TAutomationRef AttachWordProcessor() override;
    // Another user's file at the pipe's socket path, or a file there that takes no
    // connection.
    QString UnreachableMessage() const override;

private:
    struct TOffice;
    TOfficeReach FReach;
    std::shared_ptr<TOffice> FOffice; // the connection, kept between commands
    QString FUnreachable;             // why the last attach reached no office
};
