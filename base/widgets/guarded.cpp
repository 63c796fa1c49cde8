/*
 * Turns an exception from a command into an error box, so it does not reach Qt's event loop.
 */
#include "base/widgets/guarded.h"

#include "base/errors.h"
#include "base/widgets/messagebox.h"

#include <QString>

#include <exception>

using namespace Qt::StringLiterals;

void RunGuarded(const std::function<void()>& command)
{
    try {
        command();
    } catch (const SarovelError& error) {
        ShowErrorBox(error.message());
    } catch (const std::exception& error) {
        // what() gives bytes, read here in the system's local encoding.
        ShowErrorBox(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowErrorBox(u"알 수 없는 오류가 발생했습니다."_s);
    }
}
