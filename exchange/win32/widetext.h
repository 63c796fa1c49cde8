#pragma once

// UTF-16 texts as the wide strings of the Windows API (wchar_t is 16 bits wide there).

#include <string>

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide strings are UTF-16");

namespace Win32
{

inline const wchar_t* WideText(const std::u16string& text)
{
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

inline std::u16string FromWideText(const wchar_t* text, std::size_t length)
{
    return std::u16string(reinterpret_cast<const char16_t*>(text), length);
}

} // namespace Win32
