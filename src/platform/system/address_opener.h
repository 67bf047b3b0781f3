#pragma once
// Opens a web page or a mail composer in the desktop's own program.
//
// Only http, https and mailto addresses are opened, and only ones without spaces or control characters; the
// address goes to the opener program as a single argument, never through a shell.

#include <string>
#include <string_view>

namespace platform {

enum class OpenResult { Started, Refused, Failed };

bool IsOpenableAddress(std::string_view address);

class AddressOpener {
public:
    virtual ~AddressOpener() = default;
    virtual OpenResult Open(std::string_view address) = 0;
};

// Runs `program ADDRESS` (xdg-open unless a test gives another) and doesn't wait for it.
class SystemAddressOpener final : public AddressOpener {
public:
    explicit SystemAddressOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
    OpenResult Open(std::string_view address) override;

private:
    std::string program_;
};

}  // namespace platform
