#pragma once
// The system clipboard as the text fields see it. The window implements it; tests use a string.

#include <string>
#include <string_view>

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string GetText() const = 0;
    virtual void SetText(std::string_view text) = 0;
};

// A clipboard that lives in memory, for a headless run.
class MemoryClipboard final : public Clipboard {
public:
    std::string GetText() const override { return text_; }
    void SetText(std::string_view text) override { text_.assign(text); }

private:
    std::string text_;
};

}  // namespace platform
