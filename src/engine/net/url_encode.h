#pragma once
// Percent-encoding for everything the game puts into an address or a form: every byte but the unreserved
// letters, digits and "-._~" is escaped, so no value can add a path step, a parameter or a fragment.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Fields in the order they are sent.
using WebForm = std::vector<std::pair<std::string, std::string>>;

std::string UrlEncode(std::string_view text);
// "name=value&name=value", each part encoded: the body of a form post, or a query.
std::string FormEncode(const WebForm& fields);
// The address with the fields added to its query ("?" or "&" as needed).
std::string WithQuery(std::string url, const WebForm& fields);

}  // namespace engine
