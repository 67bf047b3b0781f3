/*
 * Taking a row runs the builder stored under its name, so the table never changes and both methods
 * can be const.
 */
#include "core/timers/timer_row_pool.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"

namespace core {

engine::Object* TimerRowPool::Take(std::string_view name) const {
    auto row = rows.find(name);
    engine::Object* under = parent.TryGet();
    // A name may be present with an empty function, and calling that would throw.
    if (row == rows.end() || !row->second || under == nullptr) {
        engine::LogWarning("timer rows: no row named {} to take", name);
        return nullptr;
    }
    return &row->second(*under);
}

void TimerRowPool::Return(engine::Object& row) const { engine::Destroy(row); }

}  // namespace core
