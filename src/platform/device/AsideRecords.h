#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/device/StoreFile.h"

// Records that a store keeps aside, to be read by no one in this build: a damaged value, or one that a
// save would have dropped unread. Each is "<key>.damaged-<n>", where n counts up across all keys, so
// the oldest is the one with the lowest n.
namespace zarvo {

// How many a store keeps; beyond it the oldest go. With each value under kStoreValueBytes, they take
// at most 2 MiB of a file that may hold 16.
inline constexpr std::size_t kAsideRecords = 8;

bool IsAsideKey(std::string_view key);
// Keeps `value` as the newest aside record of `key`, unless one of them holds it already, and drops
// the oldest beyond kAsideRecords. Gives the aside key.
std::string KeepAside(StoreRows& rows, std::string_view key, std::string value);
// Drops the oldest aside records beyond kAsideRecords.
void TrimAside(StoreRows& rows);

}  // namespace zarvo
