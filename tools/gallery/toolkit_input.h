#pragma once
// The gallery's touch page: a tap row that counts its clicks and refuses swipes, a chapter that folds its
// lessons out and in, a "Pseudo3D" picture to pinch (or wheel) in and out, and a line that says whether the
// last press was over the interface layer.

namespace engine {
class Object;
}

void BuildToolkitInputPage(engine::Object& canvasRoot);
