#pragma once

// The form in which a script reaches Windows PowerShell: "-EncodedCommand" and the Base64 text of
// the script's UTF-16LE code units. Base64 holds only letters, digits, '+', '/' and '=', so no
// layer between the program and PowerShell (the command line's quoting, PowerShell's own parsing
// of its arguments, which mangles embedded double quotes) can change the script on the way.
// Qt-free and header-only, so that the Win32 tests under Wine use the same code.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace powershell {

inline std::string encodeCommand(std::u16string_view script)
{
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    bytes.reserve(script.size() * 2);
    for (const char16_t unit : script) {
        bytes.push_back(char(unit & 0xff));
        bytes.push_back(char(unit >> 8));
    }
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        const std::uint32_t b0 = std::uint8_t(bytes[i]);
        const std::uint32_t b1 = left > 1 ? std::uint8_t(bytes[i + 1]) : 0;
        const std::uint32_t b2 = left > 2 ? std::uint8_t(bytes[i + 2]) : 0;
        const std::uint32_t triple = b0 << 16 | b1 << 8 | b2;
        out.push_back(alphabet[triple >> 18 & 63]);
        out.push_back(alphabet[triple >> 12 & 63]);
        out.push_back(left > 1 ? alphabet[triple >> 6 & 63] : '=');
        out.push_back(left > 2 ? alphabet[triple & 63] : '=');
    }
    return out;
}

// The script back from encodeCommand's text; none for text that is not such a form.
inline std::optional<std::u16string> decodeCommand(std::string_view encoded)
{
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z')
            return c - 'A';
        if (c >= 'a' && c <= 'z')
            return c - 'a' + 26;
        if (c >= '0' && c <= '9')
            return c - '0' + 52;
        if (c == '+')
            return 62;
        if (c == '/')
            return 63;
        return -1;
    };
    if (encoded.size() % 4 != 0)
        return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < encoded.size(); i += 4) {
        const bool last = i + 4 == encoded.size();
        const int pad = last ? (encoded[i + 3] == '=') + (encoded[i + 2] == '=') : 0;
        std::uint32_t triple = 0;
        for (int k = 0; k < 4; ++k) {
            const int v = k >= 4 - pad ? 0 : value(encoded[i + std::size_t(k)]);
            if (v < 0)
                return std::nullopt;
            triple = triple << 6 | std::uint32_t(v);
        }
        bytes.push_back(char(triple >> 16 & 0xff));
        if (pad < 2)
            bytes.push_back(char(triple >> 8 & 0xff));
        if (pad < 1)
            bytes.push_back(char(triple & 0xff));
    }
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    std::u16string script;
    for (std::size_t i = 0; i < bytes.size(); i += 2)
        script.push_back(char16_t(std::uint8_t(bytes[i]) | std::uint8_t(bytes[i + 1]) << 8));
    return script;
}

} // namespace powershell
