/*
 * Turns each step of a second player into one command line for a child client and checks the
 * answer that comes back. Nearly every step goes through Must, which throws DriverError unless the
 * answer reports success, while Shot returns false instead. Texts parses the answer as JSON; Shown
 * and Faults merely search it for a key.
 */
#include "support/second_client.h"

#include <fmt/format.h>

#include "engine/json/json_fields.h"
#include "engine/json/json_io.h"
#include "support/command_line.h"
#include "support/player.h"

namespace support {
namespace {

struct LookedText {
    std::string text;
};
VH_JSON_FIELDS(LookedText, text)

struct LookAnswer {
    std::vector<LookedText> texts;
};
VH_JSON_FIELDS(LookAnswer, texts)

}  // namespace

// Inside single quotes only the quote itself needs care: it's becomes 'it'\''s'. An empty word
// becomes '' and so keeps its place on the line.
std::string QuotedWord(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word) {
        if (c == '\'')
            quoted += "'\\''";  // end the quote, an escaped quote, quote again
        else
            quoted += c;
    }
    return quoted + "'";
}

SecondClient::SecondClient(const std::string& serverUrl) : child_({"--server", serverUrl, "--control"}) {}

std::string SecondClient::Must(const std::string& line) {
    std::string answer = child_.Send(line);
    // Searching backwards from position 0 tests the start alone, so the same characters deeper in
    // the answer don't count. The spelling must match exactly, without spaces.
    if (answer.rfind("{\"ok\":true", 0) != 0) {
        throw DriverError(fmt::format("the second client's '{}' failed: {}", line, answer));
    }
    return answer;
}

void SecondClient::Login(const std::string& email, const std::string& password) {
    Must("login " + QuotedWord(email) + " " + QuotedWord(password));
}

void SecondClient::TapOne(const std::string& target) { Must("tap " + QuotedWord(target)); }

void SecondClient::Type(const std::string& target, const std::string& text) {
    Must("type " + QuotedWord(target) + " " + QuotedWord(text));
}

void SecondClient::TapTopBack() { Must("tap-top-back"); }

void SecondClient::Wait(const std::string& text) { Must("wait " + QuotedWord(text)); }

void SecondClient::Settle() { Must("settle"); }

void SecondClient::Advance(int seconds) { Must(fmt::format("advance {}", seconds)); }

void SecondClient::Restart() { Must("restart"); }

bool SecondClient::Shown(const std::string& text) {
    return Must("shown " + QuotedWord(text)).find("\"shown\":true") != std::string::npos;
}

std::string SecondClient::Look() { return Must("look"); }

std::vector<std::string> SecondClient::Texts() {
    // Settling first lets answers and pushes already on their way reach the screen before it is
    // read.
    Settle();
    const std::string answer = Look();
    LookAnswer look;
    if (const engine::JsonResult read = engine::ReadJson(answer, look); !read) {
        throw DriverError("the second client's look can't be read: " + read.error);
    }
    std::vector<std::string> texts;
    texts.reserve(look.texts.size());
    for (LookedText& text : look.texts) texts.push_back(std::move(text.text));
    return texts;
}

bool SecondClient::Shot(const std::string& file) {
    return child_.Send("shot " + QuotedWord(file)).rfind("{\"ok\":true", 0) == 0;
}

std::int64_t SecondClient::Faults() {
    const std::string answer = Must("stats");
    const std::size_t at = answer.find("\"faults\":");
    if (at == std::string::npos) throw DriverError("the second client's stats name no faults: " + answer);
    // The 9 is the length of the key with its quotes and colon. The parse stops at the first
    // character that is no digit, so "faults":12, gives 12.
    return std::stoll(answer.substr(at + 9));
}

}  // namespace support
