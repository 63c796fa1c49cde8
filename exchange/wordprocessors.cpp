/*
 * Decides when a text may go to HWP or MS Word and which message the user sees when it cannot; the
 * platform object does the actual work. HWP gets its text through the clipboard, which must be
 * filled before the paste command is sent. Word gets it directly through an attached automation
 * object, either kept in FWordBasic or held only for one call. The platform without word
 * processors answers every request as not running.
 */
#include "exchange/wordprocessors.h"

using namespace Qt::StringLiterals;

namespace
{

// Turns a missing attachment into an AutomationError, so WordInsert and WordFlush fail the same
// way as a refused call instead of dereferencing null.
TAttachedWordProcessor& Attached(const TAutomationRef& wordBasic)
{
    if (!wordBasic)
        throw AutomationError(u"MS Word is not attached."_s);
    return *wordBasic;
}

} // namespace

TWordTexts TWordProcessorPlatform::WordTexts() const
{
    return {WordNotRunningMessage, ViewWordNotRunningMessage, u"MS Word로 보내기 (Ctrl+M)"_s,
            u"MS Word로 직접 보냄"_s};
}

bool TNoWordProcessorPlatform::IsHwpRunning(const QString& /*windowClass*/)
{
    return false;
}

THwpDelivery TNoWordProcessorPlatform::PasteIntoHwp(const QString& /*windowClass*/,
                                                    const THwpCommand& /*paste*/)
{
    return THwpDelivery::NotRunning;
}

TAutomationRef TNoWordProcessorPlatform::AttachWordProcessor()
{
    return nullptr;
}

// The year selects the window class to search for. 2004 and 2005 share one class, so a search
// cannot tell them apart; a year outside the list gives no class and is treated as not running.
std::optional<QString> HwpWindowClass(int year)
{
    switch (year) {
    case 2002:
        return u"HwpMainFrameWnd"_s;
    case 2004:
    case 2005:
        return u"HwpApp : 6.0"_s;
    case 2007:
        return u"HwpApp : 7.0"_s;
    case 2010:
        return u"HwpApp : 8.0"_s;
    default:
        return std::nullopt;
    }
}

QString HwpNotRunningMessage(int year)
{
    const QString yearText = QString::number(year);
    return u"한글 "_s + yearText + u"으로 보내기 위해서는 먼저 한글 "_s + yearText +
           u"이 실행되어 있어야 합니다."_s;
}

TWordProcessors::TWordProcessors(TWordProcessorPlatform& platform, MessageSink showMessage,
                                 int hwpYear)
    : FPlatform(platform), FShowMessage(std::move(showMessage)), FHWPVersion(hwpYear)
{
}

bool TWordProcessors::IsHwpOfTheYearRunning()
{
    const std::optional<QString> className = HwpWindowClass(FHWPVersion);
    // Without a class for the year the platform is not asked at all.
    return className && FPlatform.IsHwpRunning(*className);
}

// Sent rather than posted: a wait behind a posted command would return before HWP pastes,
// since a window handles sent messages ahead of its queue, and the next hand-over would then
// replace the clipboard under it.
THwpDelivery TWordProcessors::SendHwpPaste()
{
    const std::optional<QString> className = HwpWindowClass(FHWPVersion);
    if (!className)
        return THwpDelivery::NotRunning;
    return FPlatform.PasteIntoHwp(*className, HwpPasteCommand);
}

bool TWordProcessors::CheckHwpRunning()
{
    if (IsHwpOfTheYearRunning())
        return true;
    FShowMessage(HwpNotRunningMessage(FHWPVersion));
    return false;
}

THwpDelivery TWordProcessors::HandOverToHwp(const QString& stagedText,
                                            const ClipboardWriter& putOnClipboard)
{
    // Nothing staged counts as delivered: the clipboard keeps its content and HWP gets no command.
    if (stagedText.isEmpty())
        return THwpDelivery::Done;
    putOnClipboard(stagedText);
    return SendHwpPaste();
}

void TWordProcessors::ShowNotAttached(const QString& notRunning)
{
    // A platform that has its own reason for being unreachable overrides the caller's "not
    // running" text.
    const QString unreachable = FPlatform.UnreachableMessage();
    FShowMessage(unreachable.isEmpty() ? notRunning : unreachable);
}

bool TWordProcessors::AttachToWord()
{
    // Held locally first, so a failed attempt leaves an earlier FWordBasic in place.
    TAutomationRef wordBasic = FPlatform.AttachWordProcessor();
    if (!wordBasic) {
        ShowNotAttached(FPlatform.WordTexts().notRunning);
        return false;
    }
    FWordBasic = std::move(wordBasic);
    return true;
}

void TWordProcessors::WordInsert(const TAutomationRef& wordBasic, const QString& text)
{
    Attached(wordBasic).Insert(text);
}

void TWordProcessors::WordFlush(const TAutomationRef& wordBasic)
{
    Attached(wordBasic).Flush();
}

void TWordProcessors::SendSelectionToHwp(const QString& selectedText, bool checkBeforeCopy,
                                         const std::function<void()>& copySelection)
{
    if (selectedText.isEmpty()) {
        FShowMessage(NothingSelectedMessage);
        return;
    }
    // Checking first spares the clipboard when HWP is not running. Without the check the selection
    // is copied anyway, and the user learns of a missing HWP only from the paste below.
    if (checkBeforeCopy && !CheckHwpRunning())
        return;
    copySelection();
    // Only NotRunning is reported; a paste that timed out ends without a message.
    if (SendHwpPaste() == THwpDelivery::NotRunning)
        FShowMessage(HwpNotRunningMessage(FHWPVersion));
}

// KeepAttached stores the object in FWordBasic for later calls. Otherwise the caller holds the
// reference returned here and FWordBasic is untouched; the message for a missing Word differs too.
TAutomationRef TWordProcessors::AttachWordObject(TWordAttachKind attachKind)
{
    if (attachKind == TWordAttachKind::KeepAttached)
        return AttachToWord() ? FWordBasic : nullptr;
    TAutomationRef local = FPlatform.AttachWordProcessor();
    if (!local)
        ShowNotAttached(FPlatform.WordTexts().viewNotRunning);
    return local;
}

bool TWordProcessors::SendSelectionToWord(const QString& selectedText, TWordAttachKind attachKind)
{
    if (selectedText.isEmpty()) {
        FShowMessage(NothingSelectedMessage);
        return false;
    }
    const TAutomationRef wordBasic = AttachWordObject(attachKind);
    if (!wordBasic)
        return false;
    // A refused insert shows no message here and is told only by the false result, whereas an
    // empty selection or a missing Word has already been reported to the user.
    try {
        WordInsert(wordBasic, selectedText);
        return true;
    } catch (const AutomationError&) {
        return false;
    }
}
