#pragma once

#include <cstdint>

namespace zarvo {

class DataNode;

// A set of the layers 0 to 31, by which cameras and ray casts choose objects.
struct LayerMask {
  std::uint32_t bits = ~0u;

  static constexpr LayerMask Only(int layer) { return {1u << layer}; }
  constexpr bool Has(int layer) const { return (bits >> layer & 1) != 0; }
};

int ReadLayer(const DataNode& node);
// A list of layers.
void Read(const DataNode& node, LayerMask& mask);

}  // namespace zarvo
