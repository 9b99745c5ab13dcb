/*
 * Keeps one help window, built at the first request and refilled at each later one: a title with
 * the optional topic, then the key lines and command lines in a text view that fills the window
 * below the title. showHelpWindow creates the window if needed, fills it, then shows, raises,
 * focuses and redraws it, and the destroy callback clears the pointer so the next request builds a
 * new one.
 */
#include "ui/help_window.h"

#include <algorithm>

#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "ui/display_text.h"
#include "ui/key_help.h"
#include "ui/window.h"
#include "ui/window_list.h"

namespace brenmarrow {

namespace {

constexpr std::size_t keyColumn = 22;

std::string keyLine(const std::string& key, const std::string& what) {
  std::string line = "  " + key;
  // Pads the key to keyColumn characters, or adds one space when it is that long or longer; "F1"
  // gets 20 spaces, so its text starts 24 characters in.
  line += std::string(key.size() < keyColumn ? keyColumn - key.size() : 1, ' ');
  return line + what;
}

class THelpWindow final : public TWindow {
 public:
  explicit THelpWindow(finalcut::FWidget* desktop)
      : TWindow{desktop, lngStr(txt::helpTitle), bounds(desktop)}, text{this} {
    setResizeable();
    text.ignorePadding();
    adjustSize();
  }

  void fill(const XStr& topic, const std::vector<XStr>& commandLines) {
    const XStr title = topic.empty() ? lngStr(txt::helpTitle) : lngStr(txt::helpTitle) + ": " + topic;
    setText(finalcut::FString{displayText(title.c_str(), static_cast<std::size_t>(title.size()))});
    text.clear();
    // Without a topic, the keys section and the commands heading come first; with a topic, only
    // the given command lines are shown.
    if (topic.empty()) {
      text.append(finalcut::FString{displayText(lngText(txt::helpKeys))});
      for (const std::string& line : keyHelpLines()) text.append(finalcut::FString{displayText(line)});
      text.append(finalcut::FString{});
      text.append(finalcut::FString{displayText(lngText(txt::helpCommands))});
    }
    for (const XStr& line : commandLines)
      text.append(finalcut::FString{displayText("  " + std::string(line.c_str()))});
    text.scrollToY(0);
  }
  // The keys scroll the text.
  void focusText() { text.setFocus(); }

 protected:
  void adjustSize() override {
    TWindow::adjustSize();
    // The view starts below the title and stays at least one row high, even on a window one row
    // tall.
    text.setGeometry(finalcut::FPoint{1, 2}, finalcut::FSize{getWidth(), getHeight() > 1 ? getHeight() - 1 : 1});
  }
  void onKeyPress(finalcut::FKeyEvent* ev) override {
    // Esc hides the window only while it is not being moved or sized by keyboard; otherwise
    // TWindow gets the key.
    if (finalcut::isEscapeKey(ev->key()) && getMoveSizeWidget() != this) {
      ev->accept();
      hideWindow();
      return;
    }
    TWindow::onKeyPress(ev);
  }

 private:
  static Rect bounds(const finalcut::FWidget* desktop) {
    const int width = std::max(20, desktopWidthOf(desktop) - 8);
    const int height = std::max(6, desktopHeightOf(desktop) - 4);
    return Rect{4, 1, width, height};
  }

  finalcut::FTextView text;
};

THelpWindow* helpWindow = nullptr;  // made at the first request, a child of the desktop

}  // namespace

std::vector<std::string> keyHelpLines() {
  std::vector<std::string> lines;
  for (const KeyHelp& k : keyHelp()) lines.push_back(keyLine(k.key, k.what));
  return lines;
}

void showHelpWindow(finalcut::FWidget* desktop, const XStr& topic, const std::vector<XStr>& commandLines) {
  if (!helpWindow) {
    helpWindow = new THelpWindow{desktop};
    // Deleted with the desktop; the pointer goes with it.
    helpWindow->addCallback("destroy", [] { helpWindow = nullptr; });
  }
  helpWindow->fill(topic, commandLines);
  helpWindow->show();
  WindowList::bringToFront(helpWindow);
  helpWindow->focusText();
  helpWindow->redraw();
}

}  // namespace brenmarrow
