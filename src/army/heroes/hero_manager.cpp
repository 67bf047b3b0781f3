/*
 * Matches the scene's heroes to the static table, tracks the player's hero and moves the selection
 * screen through the kinds. selectedHero is the hero the player has, while currentHero is the one
 * being browsed. onInit clears the state and installs the lookup, Start sets the panel handlers
 * and builds the list, and fetched records then pass through setCurrentHero, which applies their
 * state. Level pushes write into that same shared record.
 */
#include "army/heroes/hero_manager.h"

#include <any>

#include "army/heroes/hero_api.h"
#include "army/heroes/hero_enums.h"
#include "art/icons/icons.h"
#include "core/frame/game_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/net/socketio_event.h"
#include "ui/effects/building_portrait.h"

namespace army {
namespace {

// The hero a panel handler or a state handler was given, or null.
Hero* HeroOf(const std::any& data) {
    // Matches a value stored as exactly Hero*; another type or an empty value gives null rather
    // than an exception.
    if (const auto* hero = std::any_cast<Hero*>(&data)) return *hero;
    return nullptr;
}

void Show(const engine::Handle<Hero>& hero, bool state) {
    if (Hero* found = hero.TryGet()) found->Owner().SetActive(state);
}

}  // namespace

void HeroManager::onInit() {
    heros.clear();
    selectedHero = {};
    currentHero = {};
    // A new scene's heroes are found by the registry until the list is built; the old ones are gone.
    core::GameManager::hooks().lookups[static_cast<std::size_t>(core::ObjectLookup::Heroes)] =
        [handle = engine::Handle<HeroManager>(*this)](const std::string& id) -> std::any {
        // The hook is kept outside this manager and may outlive it, so it finds nothing once the
        // handle is empty.
        HeroManager* heroes = handle.TryGet();
        if (heroes == nullptr) return {};
        for (const auto& entry : heroes->sceneHeroes) {
            if (Hero* hero = entry.TryGet(); hero != nullptr && hero->id == id) return hero;
        }
        return {};
    };
}

// The handlers are set before the list is built, since setCurrentHero, showCurrentHero and Browse
// call them directly.
void HeroManager::Start() {
    selectedHeroDetails = [this](const std::any& data) {
        if (Hero* hero = HeroOf(data)) FillSelectedHeroPanel(*hero);
    };
    selectedHeroBoostDetails = [this](const std::any& data) { FillBoostPanel(HeroOf(data)); };
    heroSelectionDetails = [this](const std::any& data) {
        if (Hero* hero = HeroOf(data)) FillSelectionPanel(*hero);
    };
    setHeros(HeroStatsData::Shared());
}

// Gives each table row the slot of the same index, and a row without a figure leaves its slot
// empty: if row 1 of 4 is not found, slots 0, 2 and 3 are filled. Code that walks the list
// therefore has to test each handle.
void HeroManager::setHeros(const HeroStatsData& table) {
    if (engine::DebugLogEnabled()) engine::Log("fetch heros: {}", engine::WriteJson(table));
    heros.assign(table.data.size(), {});
    auto* registry = core::GameManager::GetInstance();
    for (std::size_t i = 0; i < table.data.size(); ++i) {
        const HeroStatsUnitData& row = table.data[i];
        std::any found;
        if (registry != nullptr) {
            found = registry->findObjectByID(row.stats_key);
        } else if (auto& lookup =
                       core::GameManager::hooks().lookups[static_cast<std::size_t>(core::ObjectLookup::Heroes)]) {
            // With no registry, the lookup that onInit installed is asked directly.
            found = lookup(row.stats_key);
        }
        Hero* hero = HeroOf(found);
        if (hero == nullptr) {
            engine::LogError("Hero ID Not Found Error ! {}", row._id);
            continue;
        }
        // Browse steps by this index, so it must equal the slot's position.
        hero->index = static_cast<int>(i);
        hero->data = row;
        // From here on the figure answers to its row id; the stats_key stays in its data, where
        // getHeroByKey looks.
        hero->id = row._id;
        heros[i] = engine::Handle<Hero>(*hero);
        if (registry != nullptr) registry->allElements.emplace_back(*hero);
    }
}

Hero* HeroManager::getHeroByKey(std::string_view key) const {
    for (const auto& slot : heros) {
        if (Hero* hero = slot.TryGet(); hero != nullptr && hero->data.stats_key == key) return hero;
    }
    return nullptr;
}

// Makes a further figure of a listed kind under the registry's spawner object and gives it the
// static row and slot index. The copy does not join the list and gets no fetched record here. A
// missing kind, registry, template or parent gives null.
Hero* HeroManager::createHeroByKey(std::string_view key) {
    Hero* hero = getHeroByKey(key);
    auto* registry = core::GameManager::GetInstance();
    if (hero == nullptr || registry == nullptr || !heroTemplate) return nullptr;
    engine::Object* parent = registry->prefabSpawnnerObject.TryGet();
    if (parent == nullptr) return nullptr;
    Hero* copy = heroTemplate(*parent, hero->data.stats_key);
    if (copy != nullptr) {
        copy->data = hero->data;
        copy->index = hero->index;
    }
    return copy;
}

// Makes the hero of a fetched record the player's own. A null record just clears selectedHero; a
// key that is empty or matches no listed hero leads to KillHero.
void HeroManager::setCurrentHero(const std::shared_ptr<CharachterData::CurrentHeroData>& record) {
    if (record != nullptr && engine::DebugLogEnabled()) engine::Log("selected hero: {}", engine::WriteJson(*record));
    selectedHero = {};
    InstallStateHandlers();
    if (record == nullptr) return;
    const std::string& key = record->data.herostatdata.stats_key;
    if (!key.empty()) {
        if (Hero* hero = getHeroByKey(key)) selectedHero = engine::Handle<Hero>(*hero);
    }
    // Still the hero browsed before this record. It shares the new record too, and the newly
    // selected figure is hidden.
    if (Hero* shown = currentHero.TryGet()) {
        shown->currentData = record;
        showSelectedHero(false);
    }
    Hero* hero = selectedHero.TryGet();
    if (hero == nullptr) {
        KillHero();
        return;
    }
    hero->currentData = record;
    if (engine::Image* image = heroImage.TryGet()) image->sprite = art::Icons::Shared().Get(hero->heroIconSprite);
    ApplyState(record->data.state);
    // Brings browsing back to the player's hero, so the next step starts from it.
    currentHero = selectedHero;
    heroSelectionDetails(hero);
}

void HeroManager::InstallStateHandlers() {
    auto self = engine::Handle<HeroManager>(*this);
    resetHeros = [self](const std::any&) {
        if (HeroManager* heroes = self.TryGet()) heroes->ResetHeros();
    };
    killHero = [self](const std::any&) {
        if (HeroManager* heroes = self.TryGet()) heroes->KillHero();
    };
    setSelectedHeroState = [self](const std::any& state) {
        HeroManager* heroes = self.TryGet();
        if (heroes == nullptr) return;
        // The cast accepts an int and nothing else, so a HeroState has to be converted before it
        // is passed.
        if (const auto* value = std::any_cast<int>(&state)) {
            heroes->ApplyState(*value);
        } else {
            engine::LogWarning("heroes: a hero state that is not a number");
        }
    };
}

// Turns the state number into flags, status icon and portrait. State 3, for instance, makes the
// listed heroes unavailable, leaves the status icon alone and shows the running pose. A number
// outside the enum changes no flags and gives the standing pose.
void HeroManager::ApplyState(int state) {
    using EnumData::HeroState;
    Hero* hero = selectedHero.TryGet();
    if (hero == nullptr) {
        KillHero();
    } else {
        switch (static_cast<HeroState>(state)) {
            case HeroState::AtHome:
                ResetHeros();
                // Must follow ResetHeros, which has just cleared this flag.
                hero->isAvailable = true;
                SetStatusIcon(heroAvailable);
                for (const auto& slot : heros) {
                    if (Hero* each = slot.TryGet()) each->canBeUse = true;
                }
                hero->isDead = false;
                break;
            case HeroState::Captured:
            case HeroState::AtAltar:
                ResetHeros();
                SetStatusIcon(capturedHero);
                break;
            case HeroState::OnMarch:
            case HeroState::OutOnTile:
                ResetHeros();
                break;
            default:
                break;
        }
    }
    // The grave stays while there is no hero to show instead.
    if (engine::Object* rip = imageHeroRip.TryGet(); rip != nullptr && hero != nullptr) rip->SetActive(false);
    if (Hero* found = selectedHero.TryGet()) {
        // The portrait shows the hero as it is: in irons while held, on the road while away.
        if (ui::BuildingPortrait* picture = heroPicture.TryGet()) {
            art::HeroPose pose = art::HeroPose::Standing;
            switch (static_cast<HeroState>(state)) {
                case HeroState::Captured:
                case HeroState::AtAltar:
                    pose = art::HeroPose::Captured;
                    break;
                case HeroState::OnMarch:
                case HeroState::OutOnTile:
                    pose = art::HeroPose::Running;
                    break;
                default:
                    break;
            }
            picture->ShowHero(found->data.stats_key, pose);
        }
        selectedHeroDetails(found);
    }
}

void HeroManager::ResetHeros() {
    if (Hero* hero = selectedHero.TryGet()) {
        hero->isAvailable = false;
        hero->isDead = false;
    }
    for (const auto& slot : heros) {
        if (Hero* each = slot.TryGet()) {
            each->canBeUse = false;
            each->isAvailable = false;
        }
    }
}

// Sets up the case of having no hero: the listed kinds may be chosen, the grave is shown and
// browsing starts at the first slot. With an empty list currentHero becomes empty, and Browse then
// does nothing.
void HeroManager::KillHero() {
    engine::Log("Consider Hero RIP");
    for (const auto& slot : heros) {
        if (Hero* each = slot.TryGet()) each->canBeUse = true;
    }
    SetStatusIcon(executedHero);
    currentHero = heros.empty() ? engine::Handle<Hero>() : heros.front();
    if (engine::Object* rip = imageHeroRip.TryGet()) rip->SetActive(true);
}

void HeroManager::SetStatusIcon(const std::string& icon) {
    if (engine::Image* image = currentHeroStatusImage.TryGet()) image->sprite = art::Icons::Shared().Get(icon);
}

void HeroManager::showSelectedHero(bool state) { Show(selectedHero, state); }

void HeroManager::showCurrentHero(bool state) {
    Hero* hero = currentHero.TryGet();
    if (hero == nullptr) return;
    hero->Owner().SetActive(state);
    heroSelectionDetails(hero);
}

void HeroManager::onNextItem() { Browse(1); }
void HeroManager::onPreviousItem() { Browse(-1); }

// Moves one slot and stops at the ends instead of wrapping: with four heroes, a step of 1 from
// index 3 gives 4 and returns. An empty neighbour slot also ends the move, before anything is
// hidden.
void HeroManager::Browse(int step) {
    Hero* hero = currentHero.TryGet();
    if (hero == nullptr) return;
    const int next = hero->index + step;
    if (next < 0 || next >= static_cast<int>(heros.size())) return;
    Hero* neighbour = heros[static_cast<std::size_t>(next)].TryGet();
    if (neighbour == nullptr) return;
    // The player's own figure may be showing as well as the browsed one, so both are hidden before
    // the neighbour appears.
    showSelectedHero(false);
    hero->Owner().SetActive(false);
    currentHero = engine::Handle<Hero>(*neighbour);
    neighbour->Owner().SetActive(true);
    heroSelectionDetails(neighbour);
}

void HeroManager::OpenHeroSelectionScreen() {
    for (const auto& node : changeHeroUINodeArr) {
        if (ui::UINode* step = node.TryGet()) step->GoNextNode();
    }
}

// With no hero this passes a null pointer, which still reaches FillBoostPanel, unlike the other
// two panels.
void HeroManager::setCurrentHeroBoost() { selectedHeroBoostDetails(selectedHero.TryGet()); }

void HeroManager::GetCurrentHero() {
    getsetDone = false;
    GetData(APIConst::GET_HERO_URL(), engine::Bind(*this, &HeroManager::OnCurrentHero));
}

void HeroManager::OnCurrentHero(const std::string& text) {
    currentHeroData = std::make_shared<CharachterData::CurrentHeroData>(CharachterData::CurrentHeroData::parse(text));
    // Has to come before the boost refresh, which reads the selectedHero chosen here.
    setCurrentHero(currentHeroData);
    setCurrentHeroBoost();
    // Set last, so whoever polls the flag finds the new hero already in place.
    getsetDone = true;
}

void HeroManager::OnHeroLevelUpdateInfo(core::VHSocketManager& /*channel*/, const engine::SocketIoEvent& event) {
    ApplyLevelUpdate(std::string(event.Arg(0)));
}

void HeroManager::ApplyLevelUpdate(const std::string& payload) {
    HeroUpdateData::RootObject update;
    if (!engine::ReadJson(payload, update)) {
        engine::LogWarning("heroes: a level push that does not read: {}", payload);
        return;
    }
    HeroManager* heroes = instance.TryGet();
    if (heroes == nullptr) return;
    // The level is the player's hero's, whichever hero the selection screen is showing.
    Hero* hero = heroes->selectedHero.TryGet();
    if (hero == nullptr || hero->currentData == nullptr) return;
    // The record is shared with whoever else holds it, so the new level is seen there too.
    hero->currentData->data.level = update.data.level;
    // The hero's screen shows the new level and the XP bar measured from it.
    if (heroes->selectedHeroDetails) heroes->selectedHeroDetails(hero);
    if (heroes->selectedHeroBoostDetails) heroes->setCurrentHeroBoost();
}

}  // namespace army
