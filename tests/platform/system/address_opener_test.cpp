// Opening web and mail addresses: only those kinds, and the address reaches the opener as one literal argument.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/storage/files.h"
#include "platform/storage/temporary_folder.h"
#include "platform/system/address_opener.h"

namespace {

// A stand-in for xdg-open that writes the arguments it was given, one a line, to `out`.
class RecordingOpener {
public:
    // The script writes the argument count first and then each argument, so an address that was
    // split shows up as a count above 1. It writes to a ".part" name and renames it, because
    // Arguments() polls for the final name and could otherwise read a half-written file.
    RecordingOpener() {
        const std::string script = "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + Out().string() + ".part'\nmv '" +
                                   Out().string() + ".part' '" + Out().string() + "'\n";
        platform::WriteFileAtomically(Program(), script);
        // Without the owner's execute bit the script could not be started as a program.
        chmod(Program().c_str(), 0700);
    }
    std::filesystem::path Program() const { return folder_.Path() / "opener"; }
    std::filesystem::path Out() const { return folder_.Path() / "arguments"; }
    // The arguments, once the program has run (empty after five seconds without).
    std::string Arguments() const {
        for (int i = 0; i < 500 && !platform::Exists(Out()); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return platform::ReadFile(Out()).bytes;
    }

private:
    testsupport::TemporaryFolder folder_;
};

TEST(AddressOpener, OnlyWebAndMailAddressesAreOpened) {
    for (const char* address : {"https://varnholt.example/support", "HTTP://example.org", "mailto:help@varnholt.test",
                                "mailto:help@varnholt.test?subject=Trouble%20in%20Varnholt%20(v1.2)"}) {
        EXPECT_TRUE(platform::IsOpenableAddress(address)) << address;
    }
    // These fail for different reasons: another scheme, no scheme, a scheme with no host or
    // mailbox behind it, a leading dash that a program could take for an option, and a blank,
    // newline or DEL character inside the address.
    for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.org",
                                "https:", "https://", "http:/example.org", "http:///etc", "mailto:", "example.org",
                                "-https://x.org", "https://a b.org", "https://x.org/\n--help", "https://x.org/\x7f"}) {
        EXPECT_FALSE(platform::IsOpenableAddress(address)) << address;
    }
    RecordingOpener opener;
    platform::SystemAddressOpener system(opener.Program());
    EXPECT_EQ(system.Open("file:///etc/passwd"), platform::OpenResult::Refused);
    // An absent file proves something only after a wrongly started program has had time to write
    // it, hence the short wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(platform::Exists(opener.Out()));
}

TEST(AddressOpener, TheAddressIsOneArgumentThatNoShellReads) {
    RecordingOpener opener;
    // The process id in the name keeps test runs at the same time from seeing each other's marker.
    const std::string marker =
        (std::filesystem::temp_directory_path() / ("vh-opened-" + std::to_string(getpid()))).string();
    // Each part would create the marker if a shell read it: after the semicolon, in $(...) and in
    // backquotes. ${IFS} takes the place of the blank, which an address may not contain.
    const std::string address = "mailto:help@varnholt.test?subject=a;touch${IFS}" + marker + "&body=$(touch${IFS}" +
                                marker + ")`touch${IFS}" + marker + "`|x'\"";
    ASSERT_TRUE(platform::IsOpenableAddress(address));
    platform::SystemAddressOpener system(opener.Program());
    ASSERT_EQ(system.Open(address), platform::OpenResult::Started);
    EXPECT_EQ(opener.Arguments(), "1\n" + address + "\n");
    EXPECT_FALSE(platform::Exists(marker));
}

TEST(AddressOpener, AMissingOpenerIsAFailure) {
    const testsupport::TemporaryFolder folder;
    // The folder exists but the program does not, so Open itself has to report the failed start.
    platform::SystemAddressOpener system((folder.Path() / "no-such-opener").string());
    EXPECT_EQ(system.Open("https://varnholt.example"), platform::OpenResult::Failed);
}

}  // namespace
