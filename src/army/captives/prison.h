#pragma once
// The player's prison: the heroes of other players it holds, in the order they came, and one countdown row
// for each, with a Pardon button. When a prison countdown ends the server moves the captive to the altar.
// The list is the client's copy; the server's pushes and answers change it.

#include <any>
#include <memory>
#include <vector>

#include "army/captives/captive_records.h"
#include "core/frame/identity.h"

namespace engine {
class Object;
}

namespace core {
struct TimerDataUnit;
}

namespace army {

class Prison : public core::Identity {
public:
    using core::Identity::Identity;

    std::vector<CharachterData::CapturedHeroDataUnit> capturedHeros;

    void onInit() override;
    // Given a pardon answer, the captive it names leaves the list; anything else is ignored.
    virtual void onPardon(const std::any& data);
    // A captive's countdown row under `parentHolder`, not registered.
    virtual std::shared_ptr<core::TimerDataUnit> GetTimerData(const CharachterData::CapturedHeroDataUnit& hero,
                                                              engine::Object& parentHolder);
    virtual void onStart();
    // Makes the rows that are missing: one for each captive whose countdown still runs and has none.
    virtual void onCreateTimer();
    // Given a captive record, that captive leaves the list; anything else is ignored.
    virtual void onTimerFinished(const std::any& data);

    void addHero(const CharachterData::CapturedHeroDataUnit& hero);
    // Drops the first captive with the record's `_id`; nothing when there is none.
    void removeHero(const CharachterData::CapturedHeroDataUnit& hero);
    // The captive with the id, or null.
    CharachterData::CapturedHeroDataUnit* Find(const std::string& id);

protected:
    // Builds and registers the rows of the captives under `holder`, labelled with `ending`, with the buttons
    // that `withExecute` adds.
    void CreateTimers(engine::Object* holder, const char* ending, bool withExecute);
};

}  // namespace army
