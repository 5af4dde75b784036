/*
 * Reads layer numbers, refusing those outside 0 to 31, and gathers lists of them into bit masks.
 */
#include "platform/scene/LayerMask.h"

#include "platform/data/DataNode.h"

namespace zarvo {

int ReadLayer(const DataNode& node) {
  int layer = 0;
  Read(node, layer);
  if (layer < 0 || layer > 31) node.Fail("a layer lies between 0 and 31");
  return layer;
}

void Read(const DataNode& node, LayerMask& mask) {
  // A new mask has all bits set, so it is cleared first; layers 0 and 3 then give 9.
  mask.bits = 0;
  for (std::size_t i = 0; i < node.ListSize(); ++i) mask.bits |= LayerMask::Only(ReadLayer(node[i])).bits;
}

}  // namespace zarvo
