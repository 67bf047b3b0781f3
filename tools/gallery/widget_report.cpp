/*
 * Turns widget callbacks into lines of JSON on stdout. ReportWidgetEvents gathers the widgets
 * under the root once per widget type and adds a listener to each one found; those listeners build
 * their line through Event, which escapes strings with Quoted and passes the result to ReportLine.
 * Widgets made after that call are not listened to, so the page has to be built first.
 */
#include "widget_report.h"

#include <cstdio>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"

namespace gallery {
namespace {

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// `extra` goes in unescaped before the closing brace, so it must be empty or start with a comma,
// as in ,"on":true.
void Event(std::string_view kind, const engine::Object& object, const std::string& extra) {
    ReportLine(fmt::format("{{\"event\":{},\"name\":{}{}}}", Quoted(kind), Quoted(object.Path()), extra));
}

template <class T, class F>
void Each(engine::Object& root, F listen) {
    std::vector<T*> found;
    root.GetComponentsInChildren<T>(found, true);
    for (T* widget : found) listen(*widget);
}

}  // namespace

void ReportLine(const std::string& json) {
    std::fputs(json.c_str(), stdout);
    std::fputc('\n', stdout);
    // Output to a pipe is normally buffered in blocks, so without the flush a reader would get the
    // lines late.
    std::fflush(stdout);
}

void ReportWidgetEvents(engine::Object& root) {
    Each<engine::Button>(root, [](engine::Button& button) {
        // The listener refers to the object itself, not to this local, so the object has to
        // outlive the listener.
        engine::Object& owner = button.Owner();
        button.onClick.Add(button, [&owner] { Event("click", owner, ""); });
    });
    Each<engine::Toggle>(root, [](engine::Toggle& toggle) {
        engine::Object& owner = toggle.Owner();
        toggle.onValueChanged.Add(toggle, [&owner](bool on) { Event("toggle", owner, fmt::format(",\"on\":{}", on)); });
    });
    Each<engine::Slider>(root, [](engine::Slider& slider) {
        engine::Object& owner = slider.Owner();
        slider.onValueChanged.Add(
            slider, [&owner](float value) { Event("slider", owner, fmt::format(",\"value\":{}", value)); });
    });
    Each<engine::ScrollView>(root, [](engine::ScrollView& view) {
        engine::Object& owner = view.Owner();
        view.onValueChanged.Add(view, [&owner](glm::vec2 at) {
            Event("scroll", owner, fmt::format(",\"x\":{:.3f},\"y\":{:.3f}", at.x, at.y));
        });
    });
    Each<engine::InputField>(root, [](engine::InputField& field) {
        engine::Object& owner = field.Owner();
        field.onValueChanged.Add(field, [&owner](const std::string& text) {
            Event("text", owner, fmt::format(",\"text\":{}", Quoted(text)));
        });
    });
    if (auto* rect = root.GetComponent<engine::RectTransform>()) {
        rect->onSizeChanged.Add(*rect, [](glm::vec2 size) {
            ReportLine(fmt::format("{{\"event\":\"layout\",\"width\":{:.1f},\"height\":{:.1f}}}", size.x, size.y));
        });
    }
}

}  // namespace gallery
