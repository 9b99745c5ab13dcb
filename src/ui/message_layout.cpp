/*
 * Computes a message box's frame, line columns and button place from its text, title, flags and an
 * optional mouse cell, and the rectangles that grow a small box into that frame. Lines are capped
 * in count and length before the frame is sized and placed.
 */
#include "ui/message_layout.h"

#include <algorithm>

#include "core/frontend.h"
#include "ui/display_text.h"

namespace brenmarrow {

namespace {

// The lines of the text: every line feed ends one; the rest is dropped.
std::vector<std::wstring> splitLines(const std::string& text) {
  std::vector<std::wstring> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n') continue;
    lines.push_back(displayText(text.data() + start, i - start));
    start = i + 1;
  }
  return lines;
}

int columnOf(int textWidth, int length, TextAlign align) {
  switch (align) {
    case TextAlign::left:
      return 1;
    case TextAlign::right:
      return std::max(1, textWidth - length);  // a full-width line would touch the frame
    case TextAlign::centred:
      break;
  }
  return (textWidth - length) / 2 + 2;
}

Cell target(int flags, const Rect& frame, int screenWidth, int screenHeight, std::optional<Cell> mouse) {
  const int maxX = screenWidth - frame.width;
  // maxX and maxY are the largest origins that keep the frame within the screen less two rows.
  const int maxY = screenHeight - 2 - frame.height;
  if (flags & msgCentered) return {maxX / 2, maxY / 2};
  if (flags & msgTopLeft) return {0, 0};
  if (!mouse) return {maxX / 2, maxY / 2};
  // The frame is centred across the mouse and ends one row below it: mouse (40,10) with a 30x7
  // frame gives (25,5). The minimum is applied last, so it wins when the frame is too large.
  int y = mouse->y - frame.height + 2;
  int x = mouse->x - frame.width / 2;
  x = std::max(x, 0);
  y = std::max(y, 0);
  y = std::min(y, maxY);
  x = std::min(x, maxX);
  return {x, y};
}

}  // namespace

MessageLayout layoutMessage(const std::string& text, const std::string& title, int flags, TextAlign align,
                            int screenWidth, int screenHeight, std::optional<Cell> mouse) {
  MessageLayout m;
  std::vector<std::wstring> lines = splitLines(text);
  int longest = 0;
  for (const auto& line : lines) longest = std::max(longest, static_cast<int>(line.size()));

  m.lineCount = std::min(static_cast<int>(lines.size()), MessageLayout::maxLines);
  const int titleLength = static_cast<int>(displayText(title).size());
  // A line of 12 with a title of 8 gives width 18, so the frame is 21 wide.
  m.textWidth = std::min(std::max(longest, titleLength + 10), MessageLayout::maxLineLength);
  m.frame.width = m.textWidth + 3;
  m.frame.height = m.lineCount + 5;

  // Placement flags other than centred/top-left are ignored, as in the
  // frontend's contract; centred wins over top-left.
  const Cell at = target(flags, m.frame, screenWidth, screenHeight, mouse);
  m.frame.x = at.x;
  m.frame.y = at.y;

  for (int l = 0; l < m.lineCount; ++l) {
    std::wstring shown = lines[l].substr(0, m.textWidth);
    const int n = static_cast<int>(shown.size());
    m.lines.push_back({std::move(shown), columnOf(m.textWidth, n, align), l + 1});
  }
  // Centres a 10-cell button: a frame 21 wide puts it at column 5.
  m.buttonColumn = (m.frame.width - 10) / 2;
  m.buttonRow = m.frame.height - 3;
  return m;
}

Rect animationStart(const Rect& target) {
  const int cx = target.x + target.width / 2;
  const int cy = target.y + target.height / 2;
  // Starts as a 7x2 rectangle whose exclusive corner is the target's centre.
  return fromCorners(cx - 7, cy - 2, cx, cy);
}

std::vector<Rect> animationSteps(const Rect& start, const Rect& target) {
  std::vector<Rect> steps;
  int ax = start.x, ay = start.y, bx = start.right(), by = start.bottom();
  for (;;) {
    bool moved = false;
    // Each pass moves each side that has not reached the target one cell outward, so the step
    // count equals the largest side distance.
    if (ax > target.x) --ax, moved = true;
    if (ay > target.y) --ay, moved = true;
    if (bx < target.right()) ++bx, moved = true;
    if (by < target.bottom()) ++by, moved = true;
    if (!moved) break;
    steps.push_back(fromCorners(ax, ay, bx, by));
  }
  return steps;
}

}  // namespace brenmarrow
