#pragma once
// The game's sounds: every name that game code plays, with the clip file it plays and whether it is music.
//
// The clips are made at build time by tools/sounds, which reads its list of files from sound_table.cpp, so a
// row added there is a file the build must make. Files are in the assets' audio folder, as `<file>.wav`.

#include <optional>
#include <span>
#include <string_view>

namespace art {

// The names that features play. The values are the game's own; 14 is reserved and has no sound.
enum class AllGameAudioNames {
    BarrackBGMusic = 0,
    MainBGThemeMusic = 1,
    ResearchBGMusic = 2,
    ActivatePieceShieldSound = 3,
    AttackVictorySound = 4,
    BuildingConstructionBeginSound = 5,
    EventCompletionSound = 6,
    CollectGoldFromTreasurySound = 7,
    ClaimGiftRewardSound = 8,
    DeleteMailMessageSound = 9,
    GoldButtonClickSound = 10,
    KingdomViewPopUpOpenSound = 11,
    NewMailMessageReceiveSound = 12,
    InGameNotificationSound = 13,
    QuestClaimedSound = 15,
    ResearchBeginSound = 16,
    ScoutingBeginSound = 17,
    TeleportCastleSound = 18,
    TutorialBeginSound = 19,
    TroopTrainingBeginSound = 20,
    IncomingAttackOrScountMusic = 21,
    IncomingRallyMusic = 22,
    CreditScreenMusic = 23,
    MarchSpeedUpSound = 24,
};

// Music loops on the music holder; an effect plays once.
enum class AudioType { Music = 0, SFX = 1 };

struct GameSound {
    AllGameAudioNames name;
    std::string_view label;  // the name as written, for logs and scene controls
    AudioType type;
    std::string_view file;
};

// A clip that code asks for by a resource path ("Audio/coin collection") or that the screen kit plays.
struct NamedClip {
    std::string_view name;
    std::string_view file;
};

// Every game sound, in value order.
std::span<const GameSound> GameSounds();
// The row of a name; null for the reserved value or one out of range.
const GameSound* FindGameSound(AllGameAudioNames name);
std::span<const NamedClip> NamedClips();
// The file of a named clip; nullopt (logged) for an unknown name.
std::optional<std::string_view> NamedClipFile(std::string_view name);

}  // namespace art
