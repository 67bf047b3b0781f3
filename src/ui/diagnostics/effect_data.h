#pragma once
// Where an effect object is placed and sorted, as an effect-editing tool keeps it, with its foldouts' states.

#include <glm/glm.hpp>

#include "engine/base/handle.h"

namespace engine {
class Object;
}

namespace ui {

struct EffectData {
    bool m_bFoldoutOpen = true;
    float m_fTimeSec = 0.0f;
    engine::Handle<engine::Object> m_goEffect;
    bool m_bTransformFoldout = true;
    glm::vec3 m_goPos{0.0f};
    glm::vec3 m_goRotation{0.0f};
    glm::vec3 m_goScale{1.0f};
    bool m_bSortingFoldout = true;
    int m_SortingLayerID = 0;
    int m_SortingOrder = 0;
};

}  // namespace ui
