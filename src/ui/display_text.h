// What the screen shows for the program's byte texts. Log lines mix UTF-8
// (file names, language texts) with raw bytes (the print command's
// character, bytes of a save file), so valid UTF-8 is kept and every other
// byte is shown as its code-page-437 glyph, which gives each of the 256
// byte values a visible character of its own. Control bytes become glyphs
// too, so no text can send escape sequences to the terminal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace brenmarrow {

// The Unicode character of a code-page-437 byte (0 is shown as a blank).
wchar_t cp437Glyph(uint8_t byte);

// The displayable characters of length bytes of text.
std::wstring displayText(const char* text, std::size_t length);
std::wstring displayText(const std::string& text);

}  // namespace brenmarrow
