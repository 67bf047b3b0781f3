#pragma once
// The pieces a tree graph is built from: a numbered cell (a brass-rimmed tile with its label and the container
// its links hang from), a straight link line, and an elbow link of four pieces. They fit GraphGenerator's
// template fields as they stand.

namespace engine {
class Object;
}

namespace ui {

engine::Object& MakeGraphCell(engine::Object& parent);
engine::Object& MakeGraphLine(engine::Object& parent);
engine::Object& MakeGraphElbow(engine::Object& parent);

}  // namespace ui
