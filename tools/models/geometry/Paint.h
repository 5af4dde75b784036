#pragma once

#include "models/geometry/Face.h"
#include "models/language/Arguments.h"

namespace zarvo::models {

// The options of one statement that colour its faces and lay pictures on them. Colours and slots
// reach only the faces that no statement further in has given their own.
class Paint {
 public:
  // `id` is the statement's; it is entered in `style` as the owner of what it sets.
  Paint(Arguments& arguments, int id, Style& style);

  void Apply(Faces& faces, const Scope& dice) const;

 private:
  enum class Pattern { Rings, Sides, Checks, Random };
  enum class Along { X, Y, Z, Out };
  enum class Projection { Front, Top, Side, Around, Box };

  std::size_t Entry(const Face& face, std::size_t count, float chance) const;
  void Map(Faces& faces) const;

  int id_;
  std::vector<Vec4> colors_;
  std::vector<int> slots_;
  std::vector<float> shades_;
  std::optional<Pattern> pattern_;
  Along along_;
  float vary_;
  std::optional<Projection> projection_;
  Vec4 region_{0, 0, 1, 1};
  float tile_;
};

}  // namespace zarvo::models
