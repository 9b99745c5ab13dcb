// The geometry of a message window, worked out from its text alone: the
// lines it shows and where, its size, where it opens on the desktop, and
// the steps of its opening animation. Kept apart from the widgets so that
// every rule can be checked without a terminal.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/geometry.h"

namespace brenmarrow {

enum class TextAlign { centred, left, right };

struct MessageLine {
  std::wstring text;  // as shown: at most maxLineLength characters
  int column;         // inside the window, 1 = first column after the frame
  int row;            // 1 = first row inside the frame
};

struct MessageLayout {
  static constexpr int maxLines = 20;
  static constexpr int maxLineLength = 75;

  int lineCount = 0;  // L: lines shown
  int textWidth = 0;  // T: width of the text area
  Rect frame;         // the window: W = T + 3 columns, H = L + 5 rows
  std::vector<MessageLine> lines;
  int buttonColumn = 0;  // x0 = (W - 10) / 2
  int buttonRow = 0;     // H - 3
};

// text: lines each ended by a line feed (text after the last one is not
// shown). flags: the frontend's placement flags (msgCentered, msgTopLeft;
// neither: near the mouse). mouse: the screen cell of the last mouse
// position seen, if any; without one the window is centred. The desktop is
// the screen less the menu bar and the status line.
MessageLayout layoutMessage(const std::string& text, const std::string& title, int flags, TextAlign align,
                            int screenWidth, int screenHeight, std::optional<Cell> mouse);

// The small rectangle the window starts from, around the target's centre.
Rect animationStart(const Rect& target);

// The rectangles of the opening animation from start to target, one per
// moving step: each step moves every edge that has not reached the target
// one cell outward; edges never move inward.
std::vector<Rect> animationSteps(const Rect& start, const Rect& target);

}  // namespace brenmarrow
