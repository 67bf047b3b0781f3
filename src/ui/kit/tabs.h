#pragma once
// A row of tabs under a title bar: ink tabs, the chosen one parchment, 10 taller, with a brass top.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
class Label;
class Image;
}  // namespace engine

namespace kit {

class TabBar final : public engine::CloneableComponent<TabBar> {
public:
    int Selected() const { return selected_; }
    int Count() const { return static_cast<int>(tabs.size()); }
    // Chooses a tab, telling onSelect when it changed; an index out of range is logged and ignored.
    void Select(int index);
    engine::Event<int> onSelect;

    struct Tab {
        engine::Handle<engine::Object> object;
        engine::Handle<engine::Image> skin;
        engine::Handle<engine::Label> label;
    };
    std::vector<Tab> tabs;
    // Gives every tab its chosen or unchosen look.
    void Show();

private:
    int selected_ = 0;
};

// Fills `parent`'s width at its foot; the first tab starts chosen.
TabBar& Tabs(engine::Object& parent, const std::vector<std::string>& labels, std::function<void(int)> onSelect);

struct ScreenFrame;
// Tabs on a dark strip under a screen's title bar; the screen's body becomes the room below them.
TabBar& ScreenTabs(ScreenFrame& screen, const std::vector<std::string>& labels, std::function<void(int)> onSelect);

}  // namespace kit
