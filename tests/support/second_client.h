#pragma once
// Another player's client in a journey: a ChildClient spoken to in the driver's own terms. Every step must
// succeed, or it throws DriverError naming the step and the child's reason, so a journey reads as the taps it plays.
//
//   support::SecondClient ally(server.Url());
//   ally.Login("ally@varnholt.test");
//   ally.Tap("Alliance", "Comments");
//   ally.Type("Write to your alliance", "Wood is on its way");
//   ally.Tap("Send");
//   player.Settle();

#include <cstdint>
#include <string>
#include <vector>

#include "support/child_client.h"

namespace support {

class SecondClient {
public:
    // A client of its own against the server at `serverUrl`, which serves /control/.
    explicit SecondClient(const std::string& serverUrl);

    void Login(const std::string& email, const std::string& password = "varnholt");
    template <class... Targets>
    void Tap(const std::string& first, const Targets&... more) {
        TapOne(first);
        (TapOne(more), ...);
    }
    void Type(const std::string& target, const std::string& text);
    // Taps the back button of the screen on top.
    void TapTopBack();
    // Plays frames until a text with `text` is shown.
    void Wait(const std::string& text);
    // Takes in what has come for it (answers, pushes) without moving any clock.
    void Settle();
    // Moves the server's clock and its own, a second a frame: every client's game time moves.
    void Advance(int seconds);
    // Starts again from nothing on its data folder; Login then waits for the saved account's sign-in.
    void Restart();

    // Whether some text on its screen holds `text`, after a settle.
    bool Shown(const std::string& text);
    // The shown texts, in the order the screens stand and their widgets are laid out.
    std::vector<std::string> Texts();
    // The shown texts and controls, as the drive program's `look` lists them.
    std::string Look();
    bool Shot(const std::string& file);
    std::int64_t Faults();

    // One command line as it stands; its answer.
    std::string Send(const std::string& line) { return child_.Send(line); }

private:
    void TapOne(const std::string& target);
    // Sends the line and returns its answer, or throws when it was no success.
    std::string Must(const std::string& line);

    ChildClient child_;
};

// One word of a command line, quoted so that it stays one word whatever it holds.
std::string QuotedWord(const std::string& word);

}  // namespace support
