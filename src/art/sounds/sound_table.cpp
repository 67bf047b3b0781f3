// The one table of the game's sound files. tools/sounds reads the quoted file names at the ends of these rows
// to know which clips to make; keep one row to a line.
#include "art/sounds/game_sounds.h"
#include "engine/base/log.h"

namespace art {
namespace {

using enum AllGameAudioNames;
using enum AudioType;

// Rows are found by their name field, not by position: value 14 has no row, so QuestClaimedSound,
// value 15, sits at index 14. Indexing this array with the enum value would go wrong from there
// on.
constexpr GameSound kGameSounds[] = {
    {BarrackBGMusic, "BarrackBGMusic", Music, "barrack_bg_music"},
    {MainBGThemeMusic, "MainBGThemeMusic", Music, "main_bg_theme_music"},
    {ResearchBGMusic, "ResearchBGMusic", Music, "research_bg_music"},
    {ActivatePieceShieldSound, "ActivatePieceShieldSound", SFX, "activate_piece_shield_sound"},
    {AttackVictorySound, "AttackVictorySound", SFX, "attack_victory_sound"},
    {BuildingConstructionBeginSound, "BuildingConstructionBeginSound", SFX, "building_construction_begin_sound"},
    {EventCompletionSound, "EventCompletionSound", SFX, "event_completion_sound"},
    {CollectGoldFromTreasurySound, "CollectGoldFromTreasurySound", SFX, "collect_gold_from_treasury_sound"},
    {ClaimGiftRewardSound, "ClaimGiftRewardSound", SFX, "claim_gift_reward_sound"},
    {DeleteMailMessageSound, "DeleteMailMessageSound", SFX, "delete_mail_message_sound"},
    {GoldButtonClickSound, "GoldButtonClickSound", SFX, "gold_button_click_sound"},
    {KingdomViewPopUpOpenSound, "KingdomViewPopUpOpenSound", SFX, "kingdom_view_pop_up_open_sound"},
    {NewMailMessageReceiveSound, "NewMailMessageReceiveSound", SFX, "new_mail_message_receive_sound"},
    {InGameNotificationSound, "InGameNotificationSound", SFX, "in_game_notification_sound"},
    {QuestClaimedSound, "QuestClaimedSound", SFX, "quest_claimed_sound"},
    {ResearchBeginSound, "ResearchBeginSound", SFX, "research_begin_sound"},
    {ScoutingBeginSound, "ScoutingBeginSound", SFX, "scouting_begin_sound"},
    {TeleportCastleSound, "TeleportCastleSound", SFX, "teleport_castle_sound"},
    {TutorialBeginSound, "TutorialBeginSound", SFX, "tutorial_begin_sound"},
    {TroopTrainingBeginSound, "TroopTrainingBeginSound", SFX, "troop_training_begin_sound"},
    {IncomingAttackOrScountMusic, "IncomingAttackOrScountMusic", Music, "incoming_attack_or_scount_music"},
    {IncomingRallyMusic, "IncomingRallyMusic", Music, "incoming_rally_music"},
    {CreditScreenMusic, "CreditScreenMusic", Music, "credit_screen_music"},
    {MarchSpeedUpSound, "MarchSpeedUpSound", SFX, "march_speed_up_sound"},
};

// Names are matched whole and with case, so "Audio/coin collection" is found but "coin collection"
// is not.
constexpr NamedClip kNamedClips[] = {
    {"Audio/coin collection", "coin_collection"},
    {"ButtonTap", "button_tap"},
    {"PopupOpen", "popup_open"},
    {"PopupClose", "popup_close"},
    {"ErrorBuzz", "error_buzz"},
    {"LevelUp", "level_up"},
    {"BuildingComplete", "building_complete"},
    {"ResearchComplete", "research_complete"},
    {"TroopTrained", "troop_trained"},
    {"MarchHorn", "march_horn"},
};

}  // namespace

// The span views a constant array that lasts as long as the program, so callers may keep it.
std::span<const GameSound> GameSounds() { return kGameSounds; }

// Walks the rows until one matches, at most 24 comparisons. The pointer leads into the constant
// table: it stays good for the whole run and must not be deleted.
const GameSound* FindGameSound(AllGameAudioNames name) {
    for (const GameSound& sound : kGameSounds) {
        if (sound.name == name) return &sound;
    }
    // A miss is silent here, unlike in NamedClipFile, so the caller decides whether to report it;
    // LoadGameClip logs the value.
    return nullptr;
}

std::span<const NamedClip> NamedClips() { return kNamedClips; }

// The view returned points at the table's own text, not at the `name` passed in, so it outlives
// the argument.
std::optional<std::string_view> NamedClipFile(std::string_view name) {
    for (const NamedClip& clip : kNamedClips) {
        if (clip.name == name) return clip.file;
    }
    // Logging happens here, which is why LoadNamedClip returns null for an empty result without a
    // message of its own.
    engine::LogError("sounds: no clip is named '{}'", name);
    return std::nullopt;
}

}  // namespace art
