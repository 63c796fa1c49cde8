/*
 * Describes the window's modes as data: each row pairs button and popup texts with a key and a
 * function that creates the mode object from a TModeFrame. Nothing is created until build is
 * called.
 */
#include "app/widgets/modetable.h"

#include "lookup/widgets/clasmode.h"
#include "view/widgets/viewbmode.h"
#include "wordsearch/widgets/wordsmode.h"

using namespace Qt::StringLiterals;

const std::vector<TModeRow>& ModeTable()
{
    // Built on the first call and kept, so the returned reference stays valid. Key 113 is 0x71,
    // one past F1's 0x70, hence F2.
    static const std::vector<TModeRow> rows = {
        {{u"btnWordS"_s, u"성구 찾기 (F2)"_s, u"edit-find"_s, u"구"_s},
         u"pmnWordS"_s,
         u"성구찾기(&2)"_s,
         113,
         [](const TModeFrame& f) -> TSarovelMode* {
             return new TWordSMode(f.host, f.client, f.outputSwitches);
         }},
        {{u"btnClaS"_s, u"성경절 찾기 (F3)"_s, u"bookmark-new"_s, u"절"_s},
         u"pmnClaS"_s,
         u"성경절찾기(&3)"_s,
         114,
         [](const TModeFrame& f) -> TSarovelMode* {
             return new TClaSMode(f.host, f.client, f.outputSwitches);
         }},
        {{u"btnViewB"_s, u"성경 보기 (F5)"_s, u"accessories-dictionary"_s, u"보"_s},
         u"pmnViewB"_s,
         u"성경보기(&5)"_s,
         116,
         [](const TModeFrame& f) -> TSarovelMode* {
             return new TViewBMode(f.host, f.client, f.toolbar, f.window);
         }},
    };
    return rows;
}
