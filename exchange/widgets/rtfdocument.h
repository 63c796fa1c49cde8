#pragma once

// A rich-text pane as the RTF writer sees it.

#include "exchange/rtfwriter.h"

class QTextEdit;

// Every paragraph of the pane with its indents, every run with its font, style and colour,
// and the pane's background. Formats the pane leaves unset take the pane's own font and colours.
TRtfDocument DescribeRtfDocument(const QTextEdit& pane);
