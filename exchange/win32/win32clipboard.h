#pragma once

// The clipboard in plain Win32, for UTF-16 text.

#include <string>

namespace Win32
{

// Replaces the clipboard's content with the text as CF_UNICODETEXT (other programs get the
// 8-bit forms from it). While another program holds the clipboard open it retries for a
// short while; false when the clipboard stayed taken or the text could not be placed.
bool PutTextOnClipboard(const std::u16string& text);

} // namespace Win32
