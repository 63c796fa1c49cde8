/*
 * Turns a typed book name into its index, reporting an unknown one through showMessage.
 */
#include "store/bookindex.h"

#include "store/catalogue.h"

using namespace Qt::StringLiterals;

int BookIndexOf(const QString& name, const MessageSink& showMessage)
{
    if (const std::optional<int> book = FindBookIndex(name))
        return *book;
    showMessage(u"성경 책명을 잘못 입력하셨습니다."_s);
    return UnknownBook;
}
