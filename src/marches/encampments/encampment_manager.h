#pragma once
// The list of the player's encampments: one row for each encampment march the server keeps for the player,
// whatever its state (on its way or held), with the troops it holds and its cell, and a button that moves the
// map camera there. The rows are replaced as a whole by each answer; nothing changes them in between.

#include <cstdint>
#include <memory>
#include <string>

#include "core/frame/base_manager.h"
#include "engine/base/handle.h"
#include "marches/encampments/all_user_encampment_data.h"
#include "ui/navigation/object_pool.h"

namespace marches {

class EncampmentManager final : public core::BaseManager<EncampmentManager> {
public:
    // The row template, by the name "AllUserEncampmentsPrefab", and the parent the rows go under.
    engine::Handle<ui::ObjectPool> userEncampmentPrefabPool;
    std::shared_ptr<AllUserEncampmentData::RootObject> userEncampmentData;

    void Awake() override;

    void GetAllTheEncampments();
    void UpdateUserEncampments(const AllUserEncampmentData::RootObject& encampmentData);
    void ResetEncampments();
    // Moves the map camera to the cell when it lies in the kingdom.
    static void GoToEncampment(std::int32_t x, std::int32_t y);
};

}  // namespace marches
