#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace orvandel {

class Node;

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape, Space, D, N };

namespace Input {

/// Whether the key went down for this frame. Always false while a text input has the keyboard.
bool KeyWentDown(Key key);
/// Whether a text input has the keyboard.
bool IsTyping();
bool IsDown(int pointer);
/// The pointer with which a key presses a button.
inline constexpr int kKeyPointer = -1;
/// The node that would receive a press at that pixel, or else the one that would stop it; null when there is neither.
Node* PressTarget(Vec2 pixel);

// For the window and the harness. Events wait for the input stage of the next frame.
void Press(int pointer, Vec2 pixel);
void Move(int pointer, Vec2 pixel);
void Release(int pointer, Vec2 pixel);
void Wheel(Vec2 pixel, float notches);
void PressKey(Key key);
/// Typed or pasted text.
void Type(std::string_view text);
/// What an input method has composed so far.
void Compose(std::string_view text);

// For the application.
void Dispatch();
void CancelPointers();

}  // namespace Input
}  // namespace orvandel
