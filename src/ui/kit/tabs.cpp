/*
 * Builds a row of tab buttons and keeps one of them selected. A click goes to Select, which checks
 * the index, stores it, restyles the tabs and then tells the listeners. The screen version puts
 * the row on a strip at the top of the body and moves the frame's body handle to the page below.
 */
#include "ui/kit/tabs.h"

#include "art/skins/skins.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit_parts.h"
#include "ui/kit/screens.h"

namespace kit {

void TabBar::Select(int index) {
    // With three tabs 0 to 2 pass; a bar without tabs refuses every index.
    if (index < 0 || index >= Count()) {
        engine::LogError("tabs: no tab {} of {}", index, Count());
        return;
    }
    // Choosing the selected tab again tells nobody, so listeners do not rebuild a page that is
    // already up.
    if (index == selected_) return;
    // Stored before the listeners run, so one that reads the selection sees the new tab.
    selected_ = index;
    Show();
    onSelect.Invoke(index);
}

void TabBar::Show() {
    for (int i = 0; i < Count(); ++i) {
        const bool chosen = i == selected_;
        Tab& tab = tabs[static_cast<std::size_t>(i)];
        if (auto* image = tab.skin.TryGet()) {
            image->sprite = art::Skins::Shared().Get(chosen ? art::Skin::TabActive : art::Skin::TabInk).sprite;
        }
        if (auto* label = tab.label.TryGet()) {
            label->color = Rgba(chosen ? art::palette::kTextOnParchment : art::palette::kTextOnInkMuted);
        }
        if (auto* object = tab.object.TryGet()) {
            auto& rect = engine::RectOf(*object);
            // The tab is anchored and pivoted at its foot, so the extra height raises its top
            // edge.
            rect.sizeDelta.y = theme::kTab.y + (chosen ? theme::kActiveTabRise : 0.0f);
        }
    }
}

TabBar& ScreenTabs(ScreenFrame& screen, const std::vector<std::string>& labels, std::function<void(int)> onSelect) {
    constexpr float kStrip = 162.0f;
    // Taken before screen.body is changed below: the strip and the new page are both children of
    // the old body.
    engine::Object& page = *screen.body;
    engine::Image& strip = engine::MakeColorRect(page, Rgba(art::palette::kWell), "TabStrip");
    engine::RectTransform& rect = engine::RectOf(strip.Owner());
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    rect.sizeDelta = {0.0f, kStrip};
    TabBar& bar = Tabs(strip.Owner(), labels, std::move(onSelect));
    engine::RectTransform& below = engine::MakeWidget(page, "TabPage");
    below.Stretch(0.0f, 0.0f, 0.0f, kStrip);
    // From here on, content put into screen.body lands under the tabs.
    screen.body = &below.Owner();
    return bar;
}

TabBar& Tabs(engine::Object& parent, const std::vector<std::string>& labels, std::function<void(int)> onSelect) {
    engine::RectTransform& rect = engine::MakeWidget(parent, "Tabs");
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 0.0f};
    rect.pivot = {0.5f, 0.0f};
    rect.sizeDelta = {0.0f, theme::kTab.y + theme::kActiveTabRise};
    TabBar& bar = rect.Owner().AddComponent<TabBar>();
    // The click handlers hold this handle, not a reference, so a click after the bar is gone does
    // nothing.
    engine::Handle<TabBar> self(bar);
    const float count = static_cast<float>(labels.size());
    const float pitch = theme::kTab.x + theme::kTabGap;
    // Centres the row without counting a gap after the last tab. Were tabs 300 wide with gaps of
    // 10, three would take 310 * 3 - 10 = 920 and start at -460.
    const float left = -(pitch * count - theme::kTabGap) / 2.0f;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // The clear rectangle is the tab's touch area and the parent of its skin and words.
        engine::Image& hit = engine::MakeColorRect(rect.Owner(), glm::vec4(0.0f), labels[i]);
        engine::RectTransform& tab = engine::RectOf(hit.Owner());
        tab.anchorMin = tab.anchorMax = {0.5f, 0.0f};
        tab.pivot = {0.0f, 0.0f};
        tab.sizeDelta = theme::kTab;
        tab.anchoredPosition = {left + pitch * static_cast<float>(i), 0.0f};
        engine::Image& skin = SkinImage(hit.Owner(), art::Skin::TabInk);
        engine::RectTransform& words = engine::MakeWidget(hit.Owner(), "Words");
        words.anchorMin = {0.0f, 0.0f};
        words.anchorMax = {1.0f, 0.0f};
        words.pivot = {0.5f, 0.0f};
        // The words keep the resting height, so they stay put when the chosen tab rises.
        words.sizeDelta = {0.0f, theme::kTab.y};
        engine::Label& label =
            Text(words.Owner(), labels[i], theme::text::kTab, engine::HorizontalAlign::Center, 12.0f);
        auto& button = hit.Owner().AddComponent<engine::Button>();
        button.transition = engine::Selectable::Transition::None;
        const int index = static_cast<int>(i);
        button.onClick.Add([self, index] {
            if (TabBar* tabs = self.TryGet()) tabs->Select(index);
        });
        bar.tabs.push_back({&hit.Owner(), &skin, &label});
    }
    if (onSelect) bar.onSelect.Add(std::move(onSelect));
    // Runs after the loop so that every tab gets its look. It does not invoke onSelect, so the
    // caller fills the first page itself.
    bar.Show();
    return bar;
}

}  // namespace kit
