#pragma once

namespace zarvo {

// A key by its place on the keyboard, named as on the US layout. Escape is also the back key.
// clang-format off
enum class Key {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Escape, Return, Backspace, Delete, Tab, Space, Left, Right, Up, Down,
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::Down) + 1;

}  // namespace zarvo
