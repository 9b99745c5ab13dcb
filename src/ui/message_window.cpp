#include "ui/message_window.h"

#include <chrono>
#include <thread>

#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "ui/cmd_dialog.h"
#include "ui/commands.h"
#include "ui/enter_passing.h"
#include "ui/mouse_position.h"
#include "ui/window.h"
#include "ui/window_list.h"

namespace brenmarrow {

namespace {

constexpr auto animationStep = std::chrono::milliseconds(10);

// A layout's frame carries the title in its top row; the FINAL CUT dialog
// has a title bar row of its own above the frame, so it is one row taller.
Rect dialogRect(const Rect& frame) { return Rect{frame.x, frame.y, frame.width, frame.height + 1}; }

// FLabel takes the first '&' as hot-key markup; doubled, it shows as is.
finalcut::FString literal(std::wstring text) {
  const auto amp = text.find(L'&');
  if (amp != std::wstring::npos) text.insert(amp, 1, L'&');
  return finalcut::FString{text};
}

class TMessageWindow final : public CmdDialog {
 public:
  TMessageWindow(finalcut::FWidget* desktop, const XStr& title, const MessageLayout& messageLayout)
      : CmdDialog{desktop, title, dialogRect(animationStart(messageLayout.frame))},
        layout(messageLayout),
        titleText(getText()) {}

  // Grows the window from the small start rectangle to its frame, one cell
  // per edge and step, 10 ms apart (nothing else runs meanwhile), then
  // fills in the lines and the OK button.
  void open(int desktopWidth, int desktopHeight) {
    // While small, the title would not fit (FINAL CUT aborts); the title
    // bar has no buttons (CmdDialog).
    setMinimumSize(finalcut::FSize{3, 3});
    setText("");
    const Rect start = animationStart(layout.frame);
    place(start, desktopWidth, desktopHeight, 3);
    show();
    for (const Rect& step : animationSteps(start, layout.frame)) {
      place(step, desktopWidth, desktopHeight, 3);
      getRootWidget()->redraw();
      forceTerminalUpdate();
      std::this_thread::sleep_for(animationStep);
    }
    std::this_thread::sleep_for(animationStep);  // the final pass, which moves nothing
    setMinimumSize(finalcut::FSize{15, 4});
    setText(titleText);
    place(layout.frame, desktopWidth, desktopHeight, 15);
    addContents();
    getRootWidget()->redraw();
  }

 private:
  void place(const Rect& r, int desktopWidth, int desktopHeight, int minWidth) {
    const Rect d = fitInto(dialogRect(r), desktopWidth, desktopHeight, minWidth, 3);
    setGeometry(finalcut::FPoint{d.x + 1, d.y + 1},
                finalcut::FSize{static_cast<std::size_t>(d.width), static_cast<std::size_t>(d.height)});
  }

  void addContents() {
    // The layout counts in client cells: column 1 and row 1 are the first
    // inside the frame.
    for (const auto& line : layout.lines) {
      auto* label = new finalcut::FLabel{literal(line.text), this};
      label->setGeometry(finalcut::FPoint{line.column, line.row},
                         finalcut::FSize{std::max<std::size_t>(1, line.text.size()), 1});
      label->show();
    }
    auto* ok = addButton(lngStr(txt::buttonOk), cmOK, layout.buttonColumn, layout.buttonRow, 10);
    ok->show();
    ok->setFocus();
  }

  MessageLayout layout;
  finalcut::FString titleText;
};

}  // namespace

void showMessage(finalcut::FWidget* desktop, const XStr& text, const XStr& title, int flags, TextAlign align) {
  const int screenWidth = static_cast<int>(desktop->getDesktopWidth());
  const int screenHeight = static_cast<int>(desktop->getDesktopHeight());
  std::optional<Cell> mouse = lastMousePosition();
  const MessageLayout layout = layoutMessage(text.c_str(), title.c_str(), flags, align, screenWidth, screenHeight, mouse);
  const ModalScope keepFocus;  // outlives the window: its end activates another one
  TMessageWindow window{desktop, title, layout};
  window.open(desktopWidthOf(desktop), desktopHeightOf(desktop));
  window.execute();
}

XStr inputRequest(finalcut::FWidget* desktop, const XStr& title, const XStr& initial) {
  constexpr int maxLength = requestLineLength;
  const XStr preset = initial.size() > maxLength ? initial.substr(0, maxLength) : initial;
  const ModalScope keepFocus;
  CmdDialog dialog{desktop, title, dialogRect(fromCorners(30, 20, 50, 26))};
  EnterPassing<finalcut::FLineEdit> line{&dialog};
  line.setGeometry(finalcut::FPoint{2, 1}, finalcut::FSize{16, 1});
  line.setMaxLength(maxLength);
  line.unsetShadow();
  line.setText(finalcut::FString{preset.c_str()});
  dialog.addButton(lngStr(txt::buttonCancel), cmCancel, 10, 3, 8);
  dialog.addButton(lngStr(txt::buttonOk), cmOK, 1, 3, 9);
  line.setFocus();
  if (dialog.execute() == cmCancel) return XStr();
  return XStr(line.getText().toString().c_str());
}

}  // namespace brenmarrow
