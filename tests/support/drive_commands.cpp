/*
 * Turns one line of text into one step on a Player and the outcome into one line of JSON.
 * RunDriveCommand splits the line, finds the command by its first word, checks the number of
 * arguments and runs the table's function. That function returns only the extra fields of the
 * answer, and reports failure by throwing. The table is the one place that ties a name to its
 * usage text, argument count and action, so a new command needs just an entry there.
 */
#include "support/drive_commands.h"

#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "support/command_line.h"
#include "support/player.h"

namespace support {
namespace {

using Words = std::vector<std::string>;

// Thrown for bad arguments and failed steps; RunDriveCommand catches it as a std::exception and
// sends its text as the error.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The whole word has to be a number: "12px" is refused because parsing stops before its end, and
// "inf" and "nan", which from_chars accepts, are refused by the finite check.
double Number(const std::string& word) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        throw CommandError(fmt::format("'{}' is not a number", word));
    }
    return value;
}

std::chrono::seconds Seconds(const std::string& word) {
    const double value = Number(word);
    // The upper limit keeps the cast to a 64-bit integer in range, and the comparison with floor
    // refuses fractions: "90" and "1e3" pass, "1.5" and "-1" do not.
    if (value < 0 || value > 1e9 || value != std::floor(value)) {
        throw CommandError(fmt::format("'{}' is not a whole number of seconds", word));
    }
    return std::chrono::seconds(static_cast<std::int64_t>(value));
}

// A rectangle is x, y, width and height, rounded to whole pixels, so a width of 12.6 is written as
// 13.
std::string Rect(const PixelRect& rect) {
    return fmt::format("[{:.0f},{:.0f},{:.0f},{:.0f}]", rect.x, rect.y, rect.width, rect.height);
}

// The result starts with a comma because it is put straight after "ok":true. Texts and controls
// are both taken from a single Look, so they describe the same screen.
std::string LookJson(Player& player) {
    const ScreenContents screen = player.Look();
    std::string texts, controls;
    for (const ScreenText& text : screen.texts) {
        if (!texts.empty()) texts += ',';
        // Doubled braces are fmt's way to write a single one; only the plain {} pairs are filled
        // in.
        texts += fmt::format("{{\"text\":{},\"rect\":{}}}", JsonQuoted(text.text), Rect(text.rect));
    }
    for (const ScreenControl& control : screen.controls) {
        if (!controls.empty()) controls += ',';
        controls += fmt::format("{{\"kind\":{},\"name\":{},\"caption\":{},\"rect\":{},\"enabled\":{}}}",
                                JsonQuoted(control.kind), JsonQuoted(control.name), JsonQuoted(control.caption),
                                Rect(control.rect), control.interactable);
    }
    return fmt::format(",\"texts\":[{}],\"controls\":[{}]", texts, controls);
}

// `words` has to match the arguments that `run` reads, because the functions index their words
// without checking.
struct Command {
    std::size_t words;  // after the command's name
    std::string usage;
    std::function<std::string(Player&, const Words&)> run;  // the answer's fields after "ok":true
};

// Built on the first call and kept for the whole run, so references to its entries stay valid.
// Commands with nothing to report use the comma operator: the step runs first, then an empty
// string is returned.
const std::map<std::string, Command, std::less<>>& Commands() {
    static const std::map<std::string, Command, std::less<>> commands = {
        {"login",
         {2, "login EMAIL PASSWORD", [](Player& p, const Words& w) { return p.Login(w[0], w[1]), std::string(); }}},
        {"tap", {1, "tap TARGET", [](Player& p, const Words& w) { return p.Tap(w[0]), std::string(); }}},
        {"type", {2, "type TARGET TEXT", [](Player& p, const Words& w) { return p.Type(w[0], w[1]), std::string(); }}},
        {"tap-at",
         {2, "tap-at X Y",
          [](Player& p, const Words& w) { return p.TapAt({Number(w[0]), Number(w[1])}), std::string(); }}},
        {"drag",
         {4, "drag X Y X Y",
          [](Player& p, const Words& w) {
              p.Drag({Number(w[0]), Number(w[1])}, {Number(w[2]), Number(w[3])});
              return std::string();
          }}},
        {"pinch",
         {3, "pinch X Y FACTOR",
          [](Player& p, const Words& w) {
              p.Pinch({Number(w[0]), Number(w[1])}, static_cast<float>(Number(w[2])));
              return std::string();
          }}},
        {"back", {0, "back", [](Player& p, const Words&) { return p.Back(), std::string(); }}},
        {"tap-top-back", {0, "tap-top-back", [](Player& p, const Words&) { return p.TapTopBack(), std::string(); }}},
        {"wait", {1, "wait TEXT", [](Player& p, const Words& w) { return p.Wait(w[0]), std::string(); }}},
        {"advance",
         {1, "advance SECONDS", [](Player& p, const Words& w) { return p.Advance(Seconds(w[0])), std::string(); }}},
        {"skip", {1, "skip SECONDS", [](Player& p, const Words& w) { return p.Skip(Seconds(w[0])), std::string(); }}},
        {"settle", {0, "settle", [](Player& p, const Words&) { return p.Settle(), std::string(); }}},
        {"look", {0, "look", [](Player& p, const Words&) { return LookJson(p); }}},
        {"shown",
         {1, "shown TEXT",
          [](Player& p, const Words& w) {
              p.Settle();
              bool shown = false;
              // Matches any part of a text, case included: "450" is found in "2,450".
              for (const std::string& text : p.Texts()) shown |= text.find(w[0]) != std::string::npos;
              return fmt::format(",\"shown\":{}", shown);
          }}},
        {"shot",
         {1, "shot FILE",
          [](Player& p, const Words& w) {
              // Shot tells of a failure by its return value, so without this throw the answer
              // would still say ok.
              if (!p.Shot(w[0])) throw CommandError("the picture could not be written to " + w[0]);
              return fmt::format(",\"file\":{}", JsonQuoted(w[0]));
          }}},
        {"stats",
         {0, "stats",
          [](Player& p, const Words&) {
              const PlayerStats s = p.Stats();
              return fmt::format(
                  ",\"faults\":{},\"objects\":{},\"draw_calls\":{},\"frame_allocations\":{},\"frame_ms\":{:.2f},"
                  "\"heap_bytes\":{}",
                  s.faults, s.objects, s.drawCalls, s.frameAllocations, s.frameMs, s.heapBytes);
          }}},
        {"restart", {0, "restart", [](Player& p, const Words&) { return p.Restart(), std::string(); }}},
    };
    return commands;
}

}  // namespace

std::string RunDriveCommand(Player& player, std::string_view line) {
    const std::optional<Words> words = SplitCommandLine(line);
    // An open quote gives no list at all, while a blank line gives an empty one; both are answered
    // here, before front() is called on the words.
    if (!words) return R"({"ok":false,"error":"a quote is left open"})";
    if (words->empty()) return R"({"ok":false,"error":"an empty line is no command"})";
    const auto found = Commands().find(words->front());
    if (found == Commands().end()) {
        return fmt::format("{{\"ok\":false,\"error\":{}}}", JsonQuoted("unknown command '" + words->front() + "'"));
    }
    const Command& command = found->second;
    const Words arguments(words->begin() + 1, words->end());
    // The count must match exactly, so a text with spaces needs quotes: wait Not enough gold has
    // three arguments, not one, and gets the usage back.
    if (arguments.size() != command.words) {
        return fmt::format("{{\"ok\":false,\"error\":{}}}", JsonQuoted("usage: " + command.usage));
    }
    try {
        // The step runs before any of the answer is put together, so one that throws leaves no
        // half-written "ok":true behind.
        return fmt::format("{{\"ok\":true{}}}", command.run(player, arguments));
    } catch (const std::exception& error) {
        return fmt::format("{{\"ok\":false,\"error\":{}}}", JsonQuoted(error.what()));
    }
}

}  // namespace support
