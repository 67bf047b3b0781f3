/*
 * Turns the list of hero deaths into cards in two areas and groups repeated deaths that involve
 * the same other player. onSetData clears the old cards, then walks the deaths once; the first
 * death of a group makes the main card, and an inner pass over the whole list adds the rest as
 * hidden sub-cards. MakeCard builds and fills each card, and the name it stores is what later
 * deaths are checked against. The arrows are settled last, when the groups are complete.
 */
#include "army/graveyard/graveyard.h"

#include <algorithm>
#include <any>

#include "army/graveyard/executed_hero_script.h"
#include "army/graveyard/graveyard_requests.h"
#include "core/frame/game_manager.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace army {
namespace {

// The battle kinds in which one player kills another's hero; a monster's kill is never grouped.
bool IsPlayerKill(std::string_view attackType) {
    return attackType == "OnResourceTileAttack" || attackType == "EncampmentAttack" || attackType == "RallyAttack" ||
           attackType == "SoloAttack";
}

bool HasCardNamed(const std::vector<engine::Handle<ExecutedHeroScript>>& cards, const std::string& name) {
    // Compares the name MakeCard stored, which is the other player's for a player kill. A
    // destroyed card never matches.
    return std::any_of(cards.begin(), cards.end(), [&name](const engine::Handle<ExecutedHeroScript>& card) {
        const ExecutedHeroScript* live = card.TryGet();
        return live != nullptr && live->data.userinfo.username == name;
    });
}

// A card's arrow opens its group: a card that stands for one death alone has none.
void ShowArrowIfGrouped(const std::vector<engine::Handle<ExecutedHeroScript>>& cards) {
    for (const auto& card : cards) {
        ExecutedHeroScript* live = card.TryGet();
        // Sub-cards have no arrow object and are passed over.
        engine::Object* arrow = live != nullptr ? live->arrowScreenImage.TryGet() : nullptr;
        if (arrow != nullptr) arrow->SetActive(!live->executedSimilarHero.empty());
    }
}

void Destroy(const engine::Handle<ExecutedHeroScript>& card) {
    if (ExecutedHeroScript* live = card.TryGet()) live->Owner().GetWorld().Destroy(live->Owner());
}

}  // namespace

void Graveyard::OnEnable() {
    // While one graveyard is registered, a further enable changes nothing, so the card lists are
    // cleared only on the enable that registers.
    if (!graveyards.empty()) return;
    // The lookup captures no object and reads the static list at each call, so it finds nothing,
    // rather than a dead graveyard, after OnDestroy. The result holds a Graveyard pointer and must
    // be cast back as exactly that type.
    core::GameManager::hooks().lookups[static_cast<std::size_t>(core::ObjectLookup::Graveyards)] =
        [](const std::string& id) -> std::any {
        for (const auto& entry : graveyards) {
            if (Graveyard* graveyard = entry.TryGet(); graveyard != nullptr && graveyard->id == id) {
                return std::any(graveyard);
            }
        }
        return {};
    };
    graveyards.push_back(engine::Handle<Graveyard>(*this));
    userheros.clear();
    otherHeros.clear();
}

void Graveyard::OnDestroy() {
    // An entry left behind would make the check in OnEnable turn away the next graveyard. Dead
    // handles are dropped along with this one.
    std::erase_if(graveyards, [this](const engine::Handle<Graveyard>& entry) {
        const Graveyard* live = entry.TryGet();
        return live == nullptr || live == this;
    });
}

void Graveyard::resetData() {
    for (auto* cards : {&userheros, &otherHeros}) {
        for (const auto& card : *cards) {
            if (ExecutedHeroScript* live = card.TryGet()) {
                // Sub-cards go before their main card, because those under `otherHeros` can be
                // reached only through its list.
                for (const auto& sub : live->executedSimilarHero) Destroy(sub);
                live->executedSimilarHero.clear();
            }
            Destroy(card);
        }
        cards->clear();
    }
}

// Returns null, after logging, when the card cannot be made; callers then skip that death and go
// on with the others.
ExecutedHeroScript* Graveyard::MakeCard(std::string_view templateId, engine::Object* area,
                                        const GraveyardInfo::Datum& entry, const std::string& name,
                                        const std::string& killText) {
    core::GameManager* registry = core::GameManager::GetInstance();
    if (registry == nullptr || area == nullptr) {
        engine::LogError("Graveyard: no registry or area for a card of {}", name);
        return nullptr;
    }
    engine::Object* made = registry->CreateObjectByID(templateId, *area);
    ExecutedHeroScript* card = made != nullptr ? made->GetComponent<ExecutedHeroScript>() : nullptr;
    if (card == nullptr) {
        engine::LogError("Graveyard: the template {} makes no card", templateId);
        return nullptr;
    }
    // `name` goes in as the username whichever side that player was on: for a kill by the player
    // it is the victim's owner, not the killer. Grouping depends on this.
    card->data.userinfo.username = name;
    card->data.userinfo.usernameText = killText;
    card->data.heroinfo.hero_name = entry.heroinfo.hero_name;
    card->data.heroinfo.stats_key = entry.heroinfo.stats_key;  // for the hero's picture
    card->data.Created_date = entry.Created_date;
    // Comes last because onLoad reads the fields set above.
    card->onLoad();
    return card;
}

void Graveyard::onSetData() { onSetData(GraveyardRequests::graveYardData); }

void Graveyard::onSetData(const GraveyardInfo::RootObject& graveYardData) {
    resetData();
    // The dashboard must already know the player's name: it alone tells a kill by the player from
    // a kill by someone else, and a mismatch sends the death to the "Killed By" branch.
    const std::string& player = core::DashboardManager::instance().userName;
    const auto& entries = graveYardData.data;
    for (const GraveyardInfo::Datum& death : entries) {
        const std::string& killer = death.userinfo.username;
        const std::string& owner = death.otheruserinfo.username;
        if (death.attack_type == "MonsterAttack") {
            if (auto* card = MakeCard(core::GameManager::KEY_GRAVEYARD, ownHeroesArea.TryGet(), death, owner,
                                      "Killed By Monster")) {
                otherHeros.emplace_back(*card);
            }
        } else if (IsPlayerKill(death.attack_type) && killer == player) {
            // The player's kills, one card for each owner; every further kill of that owner's heroes, in any
            // of the four battle kinds, is a hidden sub-card under it.
            if (HasCardNamed(userheros, owner)) continue;
            // With three kills of Ann's heroes, the first makes the main card and the inner loop
            // makes two sub-cards. When the outer loop reaches the second and third, HasCardNamed
            // finds "Ann" and skips them.
            const std::string text = "Killed " + owner + "'s Hero";
            ExecutedHeroScript* card =
                MakeCard(core::GameManager::KEY_GRAVEYARD, otherHeroesArea.TryGet(), death, owner, text);
            if (card == nullptr) continue;
            const engine::Handle<ExecutedHeroScript> cardHandle(*card);
            userheros.push_back(cardHandle);
            bool first = false;
            for (const GraveyardInfo::Datum& other : entries) {
                if (!IsPlayerKill(other.attack_type) || other.userinfo.username != player ||
                    other.otheruserinfo.username != owner) {
                    continue;
                }
                // The first match in the list stands for the main card, so it gets no sub-card.
                if (!first) {
                    first = true;
                    continue;
                }
                ExecutedHeroScript* sub =
                    MakeCard(core::GameManager::KEY_GRAVEYARD1, otherHeroesArea.TryGet(), other, owner, text);
                // The main card is fetched again through its handle, since making another object
                // comes between this use and the last.
                ExecutedHeroScript* live = cardHandle.TryGet();
                if (sub == nullptr || live == nullptr) continue;
                // These sub-cards stand in `userheros` as well as in their main card's list;
                // sharing the main card's name, they do not change the HasCardNamed check.
                userheros.emplace_back(*sub);
                live->executedSimilarHero.emplace_back(*sub);
                // Starts hidden to agree with the main card's `showing`, which is false until its
                // arrow is pressed.
                sub->Owner().SetActive(false);
            }
        } else if (IsPlayerKill(death.attack_type)) {
            // The player's heroes killed by others, one card for each killer.
            if (HasCardNamed(otherHeros, killer)) continue;
            const std::string text = "Killed By " + killer;
            ExecutedHeroScript* card =
                MakeCard(core::GameManager::KEY_GRAVEYARD, ownHeroesArea.TryGet(), death, killer, text);
            if (card == nullptr) continue;
            const engine::Handle<ExecutedHeroScript> cardHandle(*card);
            // Listed before the sub-cards are made, so a failed sub-card does not cost the group
            // its main card.
            otherHeros.push_back(cardHandle);
            bool first = false;
            for (const GraveyardInfo::Datum& other : entries) {
                if (other.userinfo.username != killer) continue;
                if (!first) {
                    first = true;
                    continue;
                }
                ExecutedHeroScript* sub =
                    MakeCard(core::GameManager::KEY_GRAVEYARD1, ownHeroesArea.TryGet(), other, killer, text);
                ExecutedHeroScript* live = cardHandle.TryGet();
                if (sub == nullptr || live == nullptr) continue;
                live->executedSimilarHero.emplace_back(*sub);
                sub->Owner().SetActive(false);
            }
        } else {
            // An unknown kind is logged and skipped, so one such death does not stop the rest.
            engine::Log("Graveyard: a death of kind '{}' is not shown", death.attack_type);
        }
    }
    // Must follow the loop, as it asks whether each card's group is empty.
    ShowArrowIfGrouped(userheros);
    ShowArrowIfGrouped(otherHeros);
}

}  // namespace army
