/*
 * Holds the fixed table of icons and answers the lookups on it. An entry's position in the table
 * is its index, and IconAtlasLayout::CellOrigin turns that index into a cell, so the painted atlas
 * and the running game agree as long as both were built from the same table. An entry names its
 * shape by source: a "drawn:" source gets its SVG body from DrawnIconBody, and the tone becomes a
 * pair of fill colours through ToneGradient. The data is constant, so the functions share no
 * changing state and may be called in any order.
 */
#include "art/icons/icon_catalogue.h"

#include <algorithm>
#include <array>

namespace art {
namespace {

using enum IconTone;

// Order is free (a cell each); keep related icons together.
constexpr IconEntry kCatalogue[] = {
    {kMissingIcon, "help", Missing},
    // Resources and currencies.
    {"grain", "grain", Food},
    {"wheat", "wheat", Food},
    {"log", "log", Wood},
    {"wood-pile", "wood-pile", Wood},
    {"stone-block", "stone-block", Stone},
    {"stone-pile", "stone-pile", Stone},
    {"ore", "ore", Ore},
    {"metal-bar", "metal-bar", Silver},
    {"gold-bar", "gold-bar", Gold},
    {"two-coins", "two-coins", Gold},
    {"coins", "coins", Gold},
    {"cash", "cash", Green},
    {"money-stack", "money-stack", Gold},
    {"gems", "gems", Sky},
    {"cut-diamond", "cut-diamond", Sky},
    {"emerald", "emerald", Green},
    // Bars, menus and tools of the screens.
    {"crown", "crown", Gold},
    {"present", "present", Gold},
    {"position-marker", "position-marker", Gold},
    {"sands-of-time", "sands-of-time", Gold},
    {"hourglass", "hourglass", Gold},
    {"stopwatch", "stopwatch", Cream},
    {"alarm-clock", "alarm-clock", Cream},
    {"heavy-timer", "heavy-timer", Cream},
    {"checked-shield", "checked-shield", Sky},
    {"rally-the-troops", "rally-the-troops", Sky},
    {"crossed-swords", "crossed-swords", Cream},
    {"flat-hammer", "flat-hammer", Cream},
    {"fast-forward-button", "fast-forward-button", Sky},
    {"fast-backward-button", "fast-backward-button", Sky},
    {"backward-time", "backward-time", Sky},
    {"shaking-hands", "shaking-hands", Cream},
    {"chat-bubble", "chat-bubble", Cream},
    {"conversation", "conversation", Cream},
    {"discussion", "discussion", Cream},
    {"treasure-map", "treasure-map", Cream},
    {"medieval-gate", "medieval-gate", Cream},
    {"scroll-unfurled", "scroll-unfurled", Cream},
    {"scroll-quill", "scroll-quill", Cream},
    {"quill-ink", "quill-ink", Cream},
    {"knapsack", "knapsack", Cream},
    {"envelope", "envelope", Cream},
    {"mailbox", "mailbox", Cream},
    {"love-letter", "love-letter", Red},
    // The mail rows: read state, star and tick.
    {"mail-unread", "envelope", Gold},
    {"mail-read", "envelope", Stone},
    {"mail-star-on", "round-star", Gold},
    {"mail-star-off", "round-star", Stone},
    {"mail-ticked", "drawn:ticked-box", Green},
    {"mail-unticked", "drawn:empty-box", Cream},
    {"vertical-banner", "vertical-banner", Cream},
    {"knight-banner", "knight-banner", Cream},
    {"flag-objective", "flag-objective", Red},
    {"hamburger-menu", "hamburger-menu", Cream},
    {"cog", "cog", Cream},
    {"gears", "gears", Cream},
    {"settings-knobs", "settings-knobs", Cream},
    {"magnifying-glass", "magnifying-glass", Cream},
    {"bookmark", "bookmark", Red},
    {"bookmarklet", "bookmarklet", Red},
    {"help", "help", Cream},
    {"info", "info", Sky},
    {"padlock", "padlock", Gold},
    {"padlock-open", "padlock-open", Gold},
    {"key", "key", Gold},
    {"shop", "shop", Cream},
    {"shopping-cart", "shopping-cart", Cream},
    {"shopping-bag", "shopping-bag", Cream},
    {"swap-bag", "swap-bag", Cream},
    {"world", "world", Sky},
    {"globe", "globe", Sky},
    {"compass", "compass", Cream},
    {"spyglass", "spyglass", Cream},
    {"telescope", "telescope", Cream},
    {"exit-door", "exit-door", Wood},
    {"power-button", "power-button", Red},
    {"sound-on", "sound-on", Cream},
    {"sound-off", "sound-off", Cream},
    {"musical-notes", "musical-notes", Cream},
    {"trumpet", "trumpet", Gold},
    {"trash-can", "trash-can", Stone},
    {"pencil", "pencil", Wood},
    {"feather", "feather", Cream},
    {"speedometer", "speedometer", Cream},
    {"histogram", "histogram", Sky},
    {"thumb-up", "thumb-up", Cream},
    {"check-mark", "check-mark", Green},
    {"cross-mark", "cross-mark", Red},
    {"cancel", "cancel", Red},
    {"cross", "drawn:plus", Red, 45.0f},
    {"close", "drawn:plus", Cream, 45.0f},
    {"plus", "drawn:plus", Green},
    {"minus", "drawn:minus", Red},
    {"arrow-down", "plain-arrow", Amber},
    {"arrow-left", "plain-arrow", Cream, 90.0f},
    {"arrow-up", "plain-arrow", Amber, 180.0f},
    {"arrow-right", "plain-arrow", Amber, 270.0f},
    {"return-arrow", "return-arrow", Cream},
    // Rewards, ranks and quests.
    {"wood-axe", "wood-axe", Wood},
    {"guillotine", "guillotine", Cream},
    {"teleport", "teleport", Sky},
    {"run", "run", Sky},
    {"upgrade", "upgrade", Green},
    {"rank-1", "rank-1", Gold},
    {"rank-2", "rank-2", Gold},
    {"rank-3", "rank-3", Gold},
    {"stars-stack", "stars-stack", Gold},
    {"star-medal", "star-medal", Gold},
    {"medal", "medal", Gold},
    {"trophy-cup", "trophy-cup", Gold},
    {"diamond-trophy", "diamond-trophy", Gold},
    {"laurel-crown", "laurel-crown", Gold},
    {"laurels", "laurels", Gold},
    {"queen-crown", "queen-crown", Gold},
    {"podium", "podium", Gold},
    {"gift-of-knowledge", "gift-of-knowledge", Sky},
    {"open-chest", "open-chest", Wood},
    {"locked-chest", "locked-chest", Wood},
    {"open-treasure-chest", "open-treasure-chest", Gold},
    {"chest", "chest", Wood},
    {"open-book", "open-book", Cream},
    {"book-cover", "book-cover", Wood},
    {"dice-six-faces-six", "dice-six-faces-six", Cream},
    // The hero and their gear.
    {"visored-helm", "visored-helm", Silver},
    {"heavy-helm", "heavy-helm", Silver},
    {"spartan-helmet", "spartan-helmet", Silver},
    {"closed-barbute", "closed-barbute", Silver},
    {"crowned-heart", "crowned-heart", Red},
    {"ninja-heroic-stance", "ninja-heroic-stance", Cream},
    {"hood", "hood", Cream},
    {"person", "person", Cream},
    {"broadsword", "broadsword", Silver},
    {"sword-brandish", "sword-brandish", Silver},
    {"battle-axe", "battle-axe", Silver},
    {"war-axe", "war-axe", Silver},
    {"crossed-axes", "crossed-axes", Silver},
    {"halberd", "halberd", Silver},
    {"spiked-mace", "spiked-mace", Silver},
    {"round-shield", "round-shield", Wood},
    {"shield", "shield", Silver},
    {"armor-vest", "armor-vest", Silver},
    {"breastplate", "breastplate", Silver},
    {"chest-armor", "chest-armor", Silver},
    {"leather-boot", "leather-boot", Wood},
    {"boots", "boots", Wood},
    {"ring", "ring", Gold},
    {"gem-pendant", "gem-pendant", Sky},
    {"health-potion", "health-potion", Red},
    {"heart-plus", "heart-plus", Red},
    {"healing", "healing", Green},
    {"medical-pack", "medical-pack", Red},
    // Troops: infantry, cavalry, ranged, siege and traps.
    {"swordman", "swordman", Cream},
    {"pikeman", "pikeman", Cream},
    {"spears", "spears", Cream},
    {"mounted-knight", "mounted-knight", Cream},
    {"cavalry", "cavalry", Cream},
    {"horse-head", "horse-head", Wood},
    {"horseshoe", "horseshoe", Silver},
    {"bowman", "bowman", Cream},
    {"archer", "archer", Cream},
    {"bow-arrow", "bow-arrow", Wood},
    {"crossbow", "crossbow", Wood},
    {"arrow-flights", "arrow-flights", Cream},
    {"catapult", "catapult", Wood},
    {"trebuchet", "trebuchet", Wood},
    {"siege-ram", "siege-ram", Wood},
    {"siege-tower", "siege-tower", Wood},
    {"wolf-trap", "wolf-trap", Silver},
    {"mantrap", "mantrap", Silver},
    {"box-trap", "box-trap", Wood},
    {"spiked-fence", "spiked-fence", Wood},
    {"caltrops", "caltrops", Silver},
    {"sword-clash", "sword-clash", Silver},
    {"target-arrows", "target-arrows", Red},
    {"bullseye", "bullseye", Red},
    {"skull-crossed-bones", "skull-crossed-bones", Cream},
    {"death-skull", "death-skull", Cream},
    // Each troop kind by its troop id, its armour's colour rising with the tier: leather, iron, steel, gold.
    {"infantry_peasants", "pikeman", Wood},
    {"infantry_commoners", "swordman", Stone},
    {"infantry_mercenaries", "halberd", Silver},
    {"infantry_knights", "visored-helm", Gold},
    {"calvary_peasants", "horse-head", Wood},
    {"calvary_commoners", "cavalry", Stone},
    {"calvary_mercenaries", "mounted-knight", Silver},
    {"calvary_knights", "chess-knight", Gold},
    {"ranged_peasants", "sling", Wood},
    {"ranged_commoners", "bowman", Stone},
    {"ranged_mercenaries", "crossbow", Silver},
    {"ranged_knights", "archer", Gold},
    {"seige_peasants", "siege-ram", Wood},
    {"seige_commoners", "catapult", Stone},
    {"seige_mercenaries", "trebuchet", Silver},
    {"seige_knights", "siege-tower", Gold},
    {"traps_peasants", "spiky-pit", Wood},
    {"traps_commoners", "caltrops", Stone},
    {"traps_mercenaries", "wood-beam", Silver},
    {"traps_knights", "cauldron", Gold},
    // The five troop types, and the tier numbers and their frames.
    {"troop-type-infantry", "swordman", Cream},
    {"troop-type-calvary", "cavalry", Cream},
    {"troop-type-ranged", "bowman", Cream},
    {"troop-type-seige", "catapult", Cream},
    {"troop-type-traps", "wolf-trap", Cream},
    {"troop-tier-1", "rank-1", Wood},
    {"troop-tier-2", "rank-2", Stone},
    {"troop-tier-3", "rank-3", Silver},
    {"troop-tier-4", "stars-stack", Gold},
    {"troop-frame-1", "round-shield", Wood},
    {"troop-frame-2", "round-shield", Stone},
    {"troop-frame-3", "bordered-shield", Silver},
    {"troop-frame-4", "griffin-shield", Gold},
    // Monsters of the map.
    {"boar", "boar", Cream},
    {"bear-head", "bear-head", Wood},
    {"wolf-head", "wolf-head", Stone},
    {"dragon-head", "dragon-head", Red},
    // Buildings and places.
    {"castle", "castle", Cream},
    {"castle-ruins", "castle-ruins", Stone},
    {"stone-tower", "stone-tower", Stone},
    {"watchtower", "watchtower", Stone},
    {"tower-flag", "tower-flag", Cream},
    {"church", "church", Cream},
    {"barracks", "barracks", Cream},
    {"anvil", "anvil", Silver},
    {"anvil-impact", "anvil-impact", Silver},
    {"hammer-nails", "hammer-nails", Cream},
    {"hospital-cross", "hospital-cross", Green},
    {"house", "house", Cream},
    {"family-house", "family-house", Cream},
    {"village", "village", Cream},
    {"wood-cabin", "wood-cabin", Wood},
    {"barn", "barn", Wood},
    {"stable", "stable", Wood},
    {"windmill", "windmill", Cream},
    {"mining", "mining", Ore},
    {"mine-wagon", "mine-wagon", Ore},
    {"stone-wall", "stone-wall", Stone},
    {"defensive-wall", "defensive-wall", Stone},
    {"brick-wall", "brick-wall", Ore},
    {"dungeon-gate", "dungeon-gate", Stone},
    {"cage", "cage", Stone},
    {"prisoner", "prisoner", Cream},
    {"temple-gate", "temple-gate", Cream},
    {"greek-temple", "greek-temple", Cream},
    {"ancient-columns", "ancient-columns", Cream},
    {"scales", "scales", Gold},
    {"campfire", "campfire", Amber},
    {"camping-tent", "camping-tent", Cream},
    {"sun", "sun", Gold},
    {"moon", "moon", Sky},
};

// Shapes of our own on the 512 view box. The plus is two bars with round ends (turned, it is the cross).
constexpr std::string_view kPlus =
    R"(<path d="M126 206h260a50 50 0 0 1 0 100H126a50 50 0 0 1 0-100zM206 126a50 50 0 0 1 100 0v260a50 50 0 0 1-100 0z"/>)";
// The same outline as the level bar of kPlus, so a plus and a minus side by side line up. The
// straight part runs from x 126 to 386 and the round ends, of radius 50, carry it out to 76 and
// 436.
constexpr std::string_view kMinus = R"(<path d="M126 206h260a50 50 0 0 1 0 100H126a50 50 0 0 1 0-100z"/>)";
// A box's frame, its hole wound the other way; the ticked one has a check inside it.
constexpr std::string_view kEmptyBox = R"(<path d="M96 96H416V416H96ZM146 146V366H366V146Z"/>)";
// The frame is the one in kEmptyBox, so a row does not shift when its box is ticked. The outer
// square winds clockwise on screen and the inner one anticlockwise, so the hole's winding is 1 - 1
// = 0. The check winds clockwise again, which brings its area back to 1 and fills it under the
// nonzero rule. A check drawn the other way round would give -1 and fill as well, but the inner
// square must keep running against the outer one or the box turns solid.
constexpr std::string_view kTickedBox =
    R"(<path d="M96 96H416V416H96ZM146 146V366H366V146ZM176 258L208 226L248 266L320 194L352 226L248 330Z"/>)";

}  // namespace

// The span covers the table itself, not a copy, so it stays valid for the whole run. Inserting or
// moving an entry shifts the cells of those after it, and a longer table also shifts every white
// cell, since those start at IconCount(). The atlas must then be painted again.
std::span<const IconEntry> IconCatalogue() { return kCatalogue; }

// The pointer leads into the static table: callers must not free it, and may keep it as long as
// they like.
const IconEntry* FindIconEntry(std::string_view name) {
    const int index = IconIndex(name);
    // The test has to come before the indexing, since -1 would address memory in front of the
    // table.
    return index < 0 ? nullptr : &kCatalogue[index];
}

// Walks the table from the front, so the cost grows with its length and the first of two equal
// names would win. The match is exact, including case, and looks at the name, never the source:
// "crown" gives 17, which is column 1, row 1 of the atlas, while "plain-arrow" is just a source
// and gives -1. The entry for kMissingIcon must stay in the table, because Icons::Get looks it up
// as its fallback and uses the index without a check.
int IconIndex(std::string_view name) {
    const auto found = std::find_if(std::begin(kCatalogue), std::end(kCatalogue),
                                    [name](const IconEntry& entry) { return entry.name == name; });
    return found == std::end(kCatalogue) ? -1 : static_cast<int>(found - std::begin(kCatalogue));
}

// In each pair the first colour is the lighter one: no channel rises from the first to the second.
// Keep that when adding a tone, so that all icons look lit from the same side.
Gradient ToneGradient(IconTone tone) {
    // There is no default label, which lets compilers that check switches over enums warn when a
    // new tone has no case here.
    switch (tone) {
        // The tone an IconEntry gets when it names none. The return after the switch repeats this
        // pair, so change the two together.
        case Cream:
            return {Colour::Hex(0xFFFBEA), Colour::Hex(0xE3C88A)};
        // Starts from the same pale colour as Cream and differs in the second colour alone. Three
        // of the four arrows use it; arrow-left is Cream.
        case Amber:
            return {Colour::Hex(0xFFFBEA), Colour::Hex(0xFFDD70)};
        // Gold against Stone is the whole difference between mail-unread and mail-read, and
        // between mail-star-on and mail-star-off, which share their shapes. The two tones must
        // stay easy to tell apart.
        case Gold:
            return {Colour::Hex(0xFFEE9A), Colour::Hex(0xEDA52C)};
        case Food:
            return {Colour::Hex(0xFFE68A), Colour::Hex(0xE0A030)};
        // Wood, Stone, Silver and Gold mark the four troop tiers in that order. Frames 1 and 2 are
        // both the round-shield, so Wood against Stone is all that separates them.
        case Wood:
            return {Colour::Hex(0xEDB878), Colour::Hex(0xB06E34)};
        case Stone:
            return {Colour::Hex(0xF0EEE8), Colour::Hex(0xA0A0A8)};
        case Ore:
            return {Colour::Hex(0xFFB584), Colour::Hex(0xD0602F)};
        case Silver:
            return {Colour::Hex(0xFFFFFF), Colour::Hex(0xA4C0DE)};
        case Sky:
            return {Colour::Hex(0xDDF6FF), Colour::Hex(0x6CC0F0)};
        case Green:
            return {Colour::Hex(0x8FE070), Colour::Hex(0x35953A)};
        // The plus at 45 degrees is both "cross" in this tone and "close" in Cream, so here too
        // the colour carries the meaning.
        case Red:
            return {Colour::Hex(0xFF8A78), Colour::Hex(0xD23C30)};
        // Kept for the one entry that stands in for unknown names. That entry shares its shape
        // with "help", which is Cream, so a different colour is what shows that a name was wrong.
        case Missing:
            return {Colour::Hex(0xFF8AF0), Colour::Hex(0xC0209A)};
    }
    // Reached just when the value matches no enumerator, for instance after a cast from a number;
    // without it the function would run off its end.
    return {Colour::Hex(0xFFFBEA), Colour::Hex(0xE3C88A)};
}

// Compares the whole source, prefix included, so "plus" alone finds nothing. The body comes back
// unturned: an entry's turnDegrees is not looked at here. The views point at constants and stay
// valid for the whole run.
std::string_view DrawnIconBody(std::string_view source) {
    // Both bars wind the same way, so their crossing has a winding of 2 and stays solid under the
    // nonzero rule; an even-odd fill would punch a square hole there. The shape is centred on
    // (256, 256), the point Turn rotates about, so the cross stays centred. Turned by 45 degrees
    // its extent shrinks from 76..436 to about 114..398, as the arms then lie on the diagonals.
    if (source == "drawn:plus") return kPlus;
    if (source == "drawn:minus") return kMinus;
    // The frame is 50 units thick round a hole of 220, from 146 to 366 on both axes.
    if (source == "drawn:empty-box") return kEmptyBox;
    if (source == "drawn:ticked-box") return kTickedBox;
    // An empty body has no path element, so ParseIconBody turns it into an error rather than a
    // blank icon.
    return {};
}

}  // namespace art
