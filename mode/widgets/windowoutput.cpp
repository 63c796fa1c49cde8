/*
 * Binds one output target to a borrowed sender, which must outlive this object, and to the mode's
 * callbacks.
 */
#include "mode/widgets/windowoutput.h"

#include <utility>

TWindowOutput::TWindowOutput(TOutputTarget target, TDirectSender& sender, TShowLines showLines,
                             TBeginOutput beginOutput)
    : FTarget(target), FSender(sender), FShowLines(std::move(showLines)),
      FBeginOutput(std::move(beginOutput))
{
}

void TWindowOutput::BeginOutput()
{
    // Calling an empty std::function would throw, and the start callback is optional.
    if (FBeginOutput)
        FBeginOutput();
}
