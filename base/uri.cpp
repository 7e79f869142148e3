/*
 * Escapes text for URLs and picks out their scheme and host. Host builds on Scheme, then narrows
 * views of the original text step by step and copies only at the end; a form it does not accept
 * gives no value.
 */
#include "base/uri.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/number_format.h"
#include "base/text.h"

namespace Tessaril::Base::Uri {
namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAlphanumericOr(char c, std::string_view others) {
    return IsLetter(c) || (c >= '0' && c <= '9') || others.find(c) != std::string_view::npos;
}

/// A registered name or an IPv4 address: unreserved and sub-delimiter characters, escapes, and non-ASCII letters.
bool IsHostName(std::string_view host) {
    return !host.empty() && std::ranges::all_of(host, [](char c) {
        return static_cast<unsigned char>(c) >= 0x80 || IsAlphanumericOr(c, "-._~%!$&'()*+,;=");
    });
}

/// Nothing, or a number that fits a port.
bool IsPort(std::string_view port) {
    if (port.empty()) return true;
    const std::optional<int> number = Number::ParseInt(port);
    return !port.starts_with('-') && number && *number <= 65535;
}

}  // namespace

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (IsAlphanumericOr(c, "-._~")) {
            escaped += c;
        } else {
            // Works on bytes, so "é" in UTF-8 becomes "%C3%A9"; the cast keeps a signed char from
            // being formatted as a negative number.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string Scheme(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || !IsLetter(url[0])) return {};
    const std::string_view scheme = url.substr(0, colon);
    if (!std::ranges::all_of(scheme, [](char c) { return IsAlphanumericOr(c, "+-."); })) return {};
    return Text::ToLower(scheme);
}

std::optional<std::string> Host(std::string_view url) {
    // Lowering ASCII keeps the length, so this size also measures the scheme within url.
    const std::size_t schemeLength = Scheme(url).size();
    if (schemeLength == 0 || !url.substr(schemeLength).starts_with("://")) return std::nullopt;

    std::string_view authority = url.substr(schemeLength + 3);
    // The authority is cut before the search for '@', so that an '@' in a path or query is not
    // taken for the end of the user part.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const auto user = authority.rfind('@'); user != std::string_view::npos) authority.remove_prefix(user + 1);

    std::string_view host = authority.substr(0, authority.find(':'));
    std::string_view rest = authority.substr(host.size());
    // Colons inside brackets belong to the address, so the cut at the first colon is replaced:
    // "[::1]:8080" gives host "::1" and rest ":8080".
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = authority.substr(1, close - 1);
        rest = authority.substr(close + 1);
        if (host.empty()) return std::nullopt;
    } else if (!IsHostName(host)) {
        return std::nullopt;
    }
    // What follows the host must be a port: ":" and ":65535" pass, ":65536" does not.
    if (!rest.empty() && (!rest.starts_with(':') || !IsPort(rest.substr(1)))) return std::nullopt;
    return Text::ToLower(host);
}

}  // namespace Tessaril::Base::Uri
