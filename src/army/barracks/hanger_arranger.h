#pragma once
// One hanger row: every kind of a troop type stands in it as a model, hidden until the training screen shows
// it. The screen steps through the row's models; the row slides sideways to bring the shown one to its origin,
// where the camera looks.

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace engine {
class Object;
}

namespace army {

class MoveModelNew;

class HangerArranger final : public engine::Component {
public:
    float speedTransit = 16.0f;  // metres per second
    float distanceGap = 4.0f;    // the slide of one step: the models' spacing
    engine::Handle<engine::Object> parentHanger;
    std::vector<engine::Handle<engine::Object>> inSeenObjs;
    engine::Handle<MoveModelNew> rotateModelScript;
    int currentCharacetrInGroupIndex = 0;
    bool onTransit = false;

    void ArrangeSoldiers(const std::vector<engine::Handle<engine::Object>>& models, float gap);
    // Selects the kind and shows its model at the row's origin; the model's index (0 when none matches).
    int SeeTheCurrentIDCharacterAndGetItsIndex(const std::string& id);
    void NextCharacter();
    void PrevCharacter();
    void TurnOffGOBeforeBack();
    engine::Object* GetTransformFromID(const std::string& id) const;
    int GetCurrentCharacterInGroupIndex() const { return currentCharacetrInGroupIndex; }
    void ResetModel(engine::Object& model);

private:
    void Step(int by);
    engine::Task Transit(glm::vec3 target);
    std::optional<std::size_t> IndexOf(const std::string& id) const;
};

}  // namespace army
