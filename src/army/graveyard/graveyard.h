#pragma once
// The graveyard screen's object: the cards of the heroes the player executed or killed (`userheros`, shown in
// the other-heroes area) and of the player's own heroes killed by others or by monsters (`otherHeros`, shown
// in the own-heroes area). Every answer destroys all cards and makes them anew.

#include <string>
#include <vector>

#include "army/graveyard/graveyard_records.h"
#include "core/frame/identity.h"
#include "engine/base/handle.h"

namespace engine {
class Object;
}

namespace army {

class ExecutedHeroScript;

class Graveyard : public core::Identity {
public:
    using core::Identity::Identity;

    // The one graveyard of the gameplay scene, registered when it is first enabled.
    static inline std::vector<engine::Handle<Graveyard>> graveyards;

    std::vector<engine::Handle<ExecutedHeroScript>> userheros;
    std::vector<engine::Handle<ExecutedHeroScript>> otherHeros;
    engine::Handle<engine::Object> otherHeroesArea;  // where `userheros` stand
    engine::Handle<engine::Object> ownHeroesArea;    // where `otherHeros` stand

    void OnEnable() override;
    void OnDestroy() override;

    // Rebuilds both areas from the answer.
    void onSetData(const GraveyardInfo::RootObject& graveYardData);
    // The same from the last answer kept.
    void onSetData();
    void resetData();

private:
    ExecutedHeroScript* MakeCard(std::string_view templateId, engine::Object* area, const GraveyardInfo::Datum& entry,
                                 const std::string& name, const std::string& killText);
};

}  // namespace army
