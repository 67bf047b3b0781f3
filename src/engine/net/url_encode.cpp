/*
 * Escapes single pieces of text, joins escaped name and value pairs into a form body, and splices
 * such a body into an address. The functions build on one another, so the escaping itself happens
 * in UrlEncode alone.
 */
#include "engine/net/url_encode.h"

namespace engine {

std::string UrlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // Plain char may be signed, so a byte above 0x7F has to become unsigned before its halves
        // index kHex: 0xC3 gives 12 and 3, written "%C3".
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            encoded.push_back(c);
        } else {
            encoded.push_back('%');
            encoded.push_back(kHex[byte >> 4]);
            encoded.push_back(kHex[byte & 0xF]);
        }
    }
    return encoded;
}

std::string FormEncode(const WebForm& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body.push_back('&');
        body += UrlEncode(name);
        body.push_back('=');
        body += UrlEncode(value);
    }
    return body;
}

std::string WithQuery(std::string url, const WebForm& fields) {
    if (fields.empty()) return url;
    const std::size_t fragment = url.find('#');
    // The fragment is set aside before the search for '?', so a '?' inside it does not count:
    // "a?x=1#top" with k=v becomes "a?x=1&k=v#top".
    std::string tail = fragment == std::string::npos ? std::string() : url.substr(fragment);
    if (fragment != std::string::npos) url.resize(fragment);
    if (url.find('?') == std::string::npos) {
        url.push_back('?');
    } else if (url.back() != '?' && url.back() != '&') {
        url.push_back('&');
    }
    return url + FormEncode(fields) + tail;
}

}  // namespace engine
