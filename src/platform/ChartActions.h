// SPDX-License-Identifier: GPL-3.0-or-later
// The codes of the chart's action map: messages, modifiers, key codes and actions.
#pragma once

namespace ChartActions {

// Messages a binding reacts to.
constexpr int MsgKeyDown = 256;
constexpr int MsgKeyUp = 257;
constexpr int MsgMouseMove = 512;
constexpr int MsgLeftButtonDown = 513;
constexpr int MsgLeftButtonUp = 514;
constexpr int MsgLeftButtonDoubleClick = 515;
constexpr int MsgRightButtonDown = 516;
constexpr int MsgRightButtonUp = 517;
constexpr int MsgRightButtonDoubleClick = 518;
constexpr int MsgMiddleButtonDown = 519;
constexpr int MsgMiddleButtonUp = 520;
constexpr int MsgMiddleButtonDoubleClick = 521;

// Modifier bits: the buttons and keys held besides the message's own button.
constexpr int LeftButtonHeld = 0x01;
constexpr int RightButtonHeld = 0x02;
constexpr int ShiftHeld = 0x04;
constexpr int ControlHeld = 0x08;
constexpr int MiddleButtonHeld = 0x10;

// Key codes of key messages (letters and digits are their upper-case character codes).
constexpr int KeyBackspace = 8;
constexpr int KeyTab = 9;
constexpr int KeyReturn = 13;
constexpr int KeyEscape = 27;
constexpr int KeySpace = 32;
constexpr int KeyLeft = 37;
constexpr int KeyUp = 38;
constexpr int KeyRight = 39;
constexpr int KeyDown = 40;
constexpr int KeyDelete = 46;

// Actions.
constexpr int ZoomStart = 6;  // the zoom rectangle starts at the pointer
constexpr int ZoomUpdate = 7; // the rectangle follows the pointer
constexpr int Cancel = 9;     // the running zoom is dropped, nothing changes
constexpr int ZoomEnd = 12;   // the rectangle becomes the new axis limits

bool IsKnownAction(int action);

} // namespace ChartActions
