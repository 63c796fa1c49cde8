// srvl's command lines: any arguments to lookup, search and view (--range, --versions,
// --side-by-side, --color, --or, --and, words, references) over the bundled texts and
// settings. Nothing may crash or overflow, every run ends with one of the three exit codes,
// and a refused command line says why.
//
// Input: a byte for the subcommand, then its arguments separated by line feeds, in UTF-8.
// "import" is left out: it runs another program.

#include "app/startup.h"
#include "cli/commandline.h"
#include "cli/srvl.h"

#include "fuzzsupport.h"

#include <QTextStream>

using namespace Qt::StringLiterals;

namespace
{

const QString Subcommands[] = {u"lookup"_s, u"search"_s, u"view"_s};

// The bundled translations, and a search of 창세기 alone unless --range asks for more: a search
// of the whole Bible for every input would leave few inputs to try.
const QByteArray Settings = "\xEF\xBB\xBF[성구찾기]\n개역한글판=1\n개역국한문=1\n영문KJV=1\n"
                            "범위선택1=01 창\n범위선택2=01 창\n"
                            "[성경절찾기]\n개역한글판=1\n영문KJV=1\n"
                            "[성경보기]\n번역판0=개역한글판\n번역판1=영문KJV\n";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        LinkBundledDataFiles();
        WriteWholeFile(FuzzFolder() + u"srvl.opt"_s, Settings);
        SetChangedLongAgo(FuzzFolder() + u"srvl.opt"_s);
        SetExeDirForTests(FuzzFolder());
        return true;
    }();
    Require(ready, "set up");
    if (size == 0)
        return 0;
    QStringList arguments{Subcommands[data[0] % std::size(Subcommands)]};
    if (size > 1)
        arguments += QString::fromUtf8(BytesOf(data + 1, size - 1)).split(u'\n');

    QString outText;
    QString errText;
    QTextStream out(&outText);
    QTextStream err(&errText);
    const int exitCode = RunSrvl(arguments, out, err);
    out.flush();
    err.flush();
    Require(exitCode == SrvlFound || exitCode == SrvlFailed || exitCode == SrvlNotFound,
            "an exit code srvl documents");
    Require(exitCode != SrvlFailed || !errText.isEmpty(), "a refusal that says why");
    return 0;
}
