/*
 * Builds the ranking screen and gives the KingSystemManager what it needs to run it: the labels to
 * write, the parent of the rows and a function that makes one row. The screen itself holds no
 * ranking data. The pager's buttons call back into the manager, and the rows are built later, when
 * the manager calls buildRow. The root is left inactive for the caller to show.
 */
#include "messaging/profiles/ranking_layout.h"

#include "art/icons/icon_catalogue.h"
#include "art/messaging/avatars.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "messaging/profiles/king_ranking_prefab.h"
#include "messaging/profiles/king_system_manager.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"

namespace messaging {
namespace {

namespace theme = kit::theme;

constexpr float kRowHeight = 170.0f;
constexpr float kAvatar = 130.0f;

// One line of fixed height in a row; text too long for it is cut instead of growing the row.
engine::Label& Line(engine::Object& parent, std::string_view text, const theme::TextStyle& style, float height,
                    engine::HorizontalAlign align = engine::HorizontalAlign::Left) {
    engine::Label& label = kit::Text(parent, text, style, align);
    label.style.markup = false;  // names are other players' words
    label.style.overflow = engine::TextOverflow::Truncate;
    kit::FixSize(label.Owner(), height);
    return label;
}

// Makes an empty row and binds its changing parts to the KingRankingPrefab on it. The texts and
// the first avatar are placeholders for whoever fills the row through that component.
KingRankingPrefab& BuildRow(engine::Object& parent) {
    engine::RectTransform& rect = engine::MakeWidget(parent, "RankingPrefab");
    kit::FixSize(rect.Owner(), kRowHeight);
    engine::Object& row = rect.Owner();
    kit::SkinImage(row, art::Skin::Row);
    auto& widget = row.AddComponent<KingRankingPrefab>();

    engine::RectTransform& rank = engine::MakeWidget(row, "Rank", {120.0f, kRowHeight});
    rank.Place({0.0f, 0.5f}, {120.0f, kRowHeight}, {theme::kRowPadding, 0.0f});
    widget.playerRankText = &kit::Text(rank.Owner(), "#1", theme::text::kName, engine::HorizontalAlign::Center);

    const art::avatars::Avatar& first = art::avatars::kAvatars[0];
    engine::RectTransform& face = engine::MakeWidget(row, "Avatar", glm::vec2(kAvatar));
    face.Place({0.0f, 0.5f}, glm::vec2(kAvatar), {theme::kRowPadding + 130.0f, 0.0f});
    engine::Object& tile = kit::IconTile(face.Owner(), first.icon, kit::TileColour::Blue, kAvatar);
    // The picture is found by the child's name within the tile; without a child called "Icon",
    // playerAvatarIcon stays unset.
    if (engine::Object* icon = tile.Find("Icon")) widget.playerAvatarIcon = icon->GetComponent<engine::Image>();

    engine::RectTransform& words = engine::MakeWidget(row, "Words");
    // The first inset clears the rank and the avatar: 130 to the avatar's edge, 130 for the avatar
    // and 20 of gap, so 280 past the row's padding. Of the row's 170 in height the two insets of
    // 16 leave 138, which holds the name's 64 and the figures' 60.
    words.Stretch(theme::kRowPadding + 130.0f + kAvatar + 20.0f, 16.0f, 120.0f, 16.0f);
    auto& stack = words.Owner().AddComponent<engine::VerticalLayoutGroup>();
    stack.controlChildWidth = stack.controlChildHeight = true;
    stack.childForceExpandWidth = true;
    widget.playerNameText = &Line(words.Owner(), "", theme::text::kName, 64.0f);
    engine::Object& figures = kit::Row(words.Owner(), 12.0f);
    kit::FixSize(figures, 60.0f);
    kit::IconImage(figures, icons::Power, 48.0f);
    widget.playertotalPowerText = &Line(figures, "", theme::text::kFigure, 60.0f);
    kit::IconImage(figures, icons::Monster, 48.0f);
    widget.playerTotalKills = &Line(figures, "", theme::text::kFigure, 60.0f);

    engine::RectTransform& crown = engine::MakeWidget(row, "Crown", glm::vec2(96.0f));
    crown.Place({1.0f, 0.5f}, glm::vec2(96.0f), {-theme::kRowPadding, 0.0f});
    kit::IconImage(crown.Owner(), icons::Vip, 80.0f);
    // Hidden until kingCrown is used to show it, so a new row never starts out crowned.
    crown.Owner().SetActive(false);
    widget.kingCrown = &crown.Owner();
    return widget;
}

}  // namespace

engine::Object& BuildRankingScreen(engine::Object& canvasRoot, KingSystemManager& ranking) {
    engine::RectTransform& holder = engine::MakeWidget(canvasRoot, "KingRanking");
    holder.Stretch();
    engine::Object& root = holder.Owner();
    const engine::Handle<engine::Object> rootHandle(root);
    // The pager's callbacks hold a handle instead of the reference, so a press after the manager
    // is gone does nothing.
    const engine::Handle<KingSystemManager> owner(ranking);
    kit::ScreenFrame screen = kit::FullScreen(root, "Ranking", [rootHandle] {
        if (engine::Object* live = rootHandle.TryGet()) live->SetActive(false);
    });
    engine::Object& footer = kit::Footer(screen);
    kit::RoundButton(footer, kit::ButtonKind::Plain, icons::Back,
                     [owner] {
                         if (KingSystemManager* live = owner.TryGet()) live->LoadPreviousPage();
                     })
        .Owner()
        .SetName("Previous");
    // Starts with the range of page 1, taken from the manager's own PageRange so the wording
    // matches later pages.
    ranking.rangeText = &kit::Text(footer, KingSystemManager::PageRange(1), theme::text::kStatus,
                                   engine::HorizontalAlign::Center, 0.0f, "Range");
    kit::ShareWidth(ranking.rangeText->Owner());
    kit::RoundButton(footer, kit::ButtonKind::Plain, icons::Forward,
                     [owner] {
                         if (KingSystemManager* live = owner.TryGet()) live->LoadNextPage();
                     })
        .Owner()
        .SetName("Next");

    engine::Object& page = kit::Column(*screen.body, 16.0f);
    engine::RectOf(page).Stretch(theme::kScreenMargin, 16.0f, theme::kScreenMargin, 16.0f);
    engine::Object& head = kit::Row(page, 16.0f);
    kit::FixSize(head, 80.0f);
    kit::Text(head, "Next ranking in", theme::text::kLabel, engine::HorizontalAlign::Left);
    ranking.countdownText =
        &kit::Text(head, "00:00:00", theme::text::kFigure, engine::HorizontalAlign::Center, 0.0f, "Countdown");
    ranking.totalText = &kit::Text(head, "0 lords", theme::text::kLabel, engine::HorizontalAlign::Right, 0.0f, "Total");

    engine::RectTransform& area = engine::MakeWidget(page, "ListArea");
    auto& fill = area.Owner().AddComponent<engine::LayoutElement>();
    // With no preferred height and a flexible one, the list asks for nothing itself and takes what
    // the head row leaves of the column.
    fill.preferredHeight = 0.0f;
    fill.flexibleHeight = 1.0f;
    kit::ListParts list = kit::List(area.Owner(), "No lord is ranked yet.", theme::kRowGap);
    ranking.content = list.rows;
    // BuildRow is private to this code, and this function is how the manager reaches it. It
    // captures nothing, so it depends on no local of this builder.
    ranking.buildRow = [](engine::Object& parent) -> KingRankingPrefab& { return BuildRow(parent); };
    root.SetActive(false);
    return root;
}

}  // namespace messaging
