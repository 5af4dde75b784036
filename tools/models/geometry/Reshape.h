#pragma once

#include "models/geometry/Face.h"
#include "models/language/Arguments.h"
#include "platform/render/Bounds.h"

// The options that work on all the faces of a statement at once, in that statement's own space.
namespace zarvo::models {

Bounds BoundsOf(const Faces& faces);
// Where the point lies in the box, from 0 to 1 each way.
Vec3 FractionIn(const Bounds& bounds, Vec3 point);
// Keeps their fronts outside when the matrix mirrors.
void Transform(std::span<Face> faces, const Mat4& matrix);

// omit, grid and flip.
void Refine(Arguments& arguments, Faces& faces);
// anchor, taper, lean, twist, bend and jitter.
void Deform(Arguments& arguments, Faces& faces);

}  // namespace zarvo::models
