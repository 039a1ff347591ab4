/*
 * Converts between UTF-8 and code points. All reading goes through Next, so Decode, Length and
 * Prefix agree on what one character is, even in malformed text. Encode puts the replacement
 * character in place of a code that is none.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace orvandel {
namespace {

bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }
size_t EncodedSize(char32_t code) { return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4; }

}  // namespace

char32_t Utf8::Next(std::string_view text, size_t& position) {
    const unsigned char lead = text[position++];
    // The leading one bits give the length: 0xE3 begins with three, so two more bytes follow. A
    // lone continuation byte has one, ASCII none.
    const size_t size = std::countl_one(lead);
    if (size == 0) return lead;
    if (size == 1 || size > 4 || text.size() - position < size - 1) return kReplacement;

    // The shift binds tighter than the mask. For three bytes the mask is 0x0F.
    char32_t code = lead & 0x7F >> size;
    for (const unsigned char byte : text.substr(position, size - 1)) {
        if (byte >> 6 != 2) return kReplacement;
        code = code << 6 | (byte & 0x3F);
    }
    // Refuses surrogates and characters written with more bytes than they need.
    if (!IsCharacter(code) || EncodedSize(code) != size) return kReplacement;
    // Only a valid character moves past its first byte; after a failure, reading resumes at the
    // very next byte.
    position += size - 1;
    return code;
}

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string characters;
    for (size_t position = 0; position < text.size();) characters += Next(text, position);
    return characters;
}

std::string Utf8::Encode(char32_t character) {
    if (!IsCharacter(character)) character = kReplacement;
    std::string bytes(EncodedSize(character), '\0');
    for (size_t i = bytes.size() - 1; i > 0; --i, character >>= 6)
        bytes[i] = static_cast<char>(0x80 | (character & 0x3F));
    // The cast drops the bits above the lowest eight: 0xF00 >> 3 is 0x1E0, which leaves the marker
    // 0xE0.
    bytes[0] = static_cast<char>(bytes.size() == 1 ? character : 0xF00 >> bytes.size() | character);
    return bytes;
}

std::string Utf8::Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) text += Encode(character);
    return text;
}

size_t Utf8::Length(std::string_view text) {
    size_t length = 0;
    for (size_t position = 0; position < text.size(); ++length) Next(text, position);
    return length;
}

std::string_view Utf8::Prefix(std::string_view text, size_t characters) {
    size_t position = 0;
    for (; characters > 0 && position < text.size(); --characters) Next(text, position);
    return text.substr(0, position);
}

}  // namespace orvandel
