#include "ui/menu_bar.h"

#include "core/support/texts.h"

#include <algorithm>
#include <vector>

#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "ui/display_text.h"
#include "ui/hotkey_text.h"
#include "ui/key_bindings.h"

namespace brenmarrow {

namespace {

struct Entry {
  int text;  // language text number; 0 for a separator
  Command command;
};

const char* keyTextOf(const Entry& e) { return e.text == 0 ? nullptr : menuKeyText(e.command); }

// The label with its key text right-aligned at a common column.
finalcut::FString paddedLabel(const Entry& e, std::size_t labelWidth, std::size_t keyWidth) {
  const std::string label = lngText(e.text);
  std::wstring text = displayText(hotkeyMarkup(label));
  const std::size_t shown = displayText(plainText(label)).size();
  const char* keyText = keyTextOf(e);
  const std::string key = keyText ? keyText : "";
  if (keyWidth > 0) {
    text += std::wstring(labelWidth - shown + 2 + keyWidth - key.size(), L' ');
    text += displayText(key);
  }
  return finalcut::FString{text};
}

void addMenu(finalcut::FMenu* menu, const std::vector<Entry>& entries, const std::function<void(Command)>& run) {
  std::size_t labelWidth = 0, keyWidth = 0;
  for (const auto& e : entries) {
    if (e.text == 0) continue;
    labelWidth = std::max(labelWidth, displayText(plainText(lngText(e.text))).size());
    if (const char* key = keyTextOf(e)) keyWidth = std::max(keyWidth, std::string(key).size());
  }
  for (const auto& e : entries) {
    if (e.text == 0) {
      (new finalcut::FMenuItem{menu})->setSeparator();
      continue;
    }
    auto* item = new finalcut::FMenuItem{paddedLabel(e, labelWidth, keyWidth), menu};
    const Command c = e.command;
    item->addCallback("clicked", [run, c] { run(c); });
  }
}

finalcut::FString menuTitle(int text) { return finalcut::FString{displayText(hotkeyMarkup(lngText(text)))}; }

void unselectAll(finalcut::FMenuList* list) {
  for (auto* item : list->getItemList()) {
    if (item->hasMenu()) {
      item->getMenu()->unselectItem();
      unselectAll(item->getMenu());
    }
  }
}

}  // namespace

TMenuBar::TMenuBar(finalcut::FWidget* desktop, std::function<void(Command)> run)
    : FMenuBar{desktop},
      // The classic system-menu glyph, highlighted like a hot key.
      system{finalcut::FString{L"&\u2261"}, this},
      file{menuTitle(2), this},
      commands{menuTitle(49), this},
      window{menuTitle(5), this} {
  addAccelerator(finalcut::FKey::Meta_space, system.getItem());
  addMenu(&system,
          {{72, cmVideo}, {0, 0}, {1, cmAbout}, {109, cmCredits}, {112, cmMail}, {113, cmWeb}},
          run);
  addMenu(&file, {{3, cmOpenFile}, {0, 0}, {4, cmQuit}}, run);
  addMenu(&commands, {{50, cmSearchDialog}, {51, cmCompareDialog}, {52, cmPutDialog}, {txt::undoMenuEntry, cmUndo}}, run);
  addMenu(&window,
          {{73, cmResize},
           {7, cmZoom},
           {6, cmNext},
           {74, cmPrev},
           {0, 0},
           {8, cmShowConsoleInput},
           {9, cmShowConsoleOutput},
           {77, cmShowOffsetViewer},
           {100, cmShowGameViewer}},
          run);
}

void TMenuBar::activate() {
  finalcut::FAccelEvent ev{finalcut::Event::Accelerator, getFocusWidget()};
  finalcut::FApplication::sendEvent(this, &ev);
}

void TMenuBar::onKeyPress(finalcut::FKeyEvent* ev) {
  FMenuBar::onKeyPress(ev);
  // With no window to return to, FINAL CUT selects the bar item again
  // after Esc and keeps the focus there.
  if (finalcut::isEscapeKey(ev->key()) && hasSelectedItem() && !getOpenMenu()) {
    unselectItem();
    redraw();
    if (auto* main = getMainWidget()) main->setFocus();
  }
}

void menuFocusFix() {
  auto* bar = finalcut::FWidget::getMenuBar();
  if (!bar || finalcut::FWidget::getOpenMenu() || bar->hasSelectedItem()) return;  // a menu is in use
  unselectAll(bar);  // selected items ignore their hot key
  auto* focus = finalcut::FWidget::getFocusWidget();
  auto* window = focus ? finalcut::FWindow::getWindowWidget(focus) : nullptr;
  if (window && (window == bar || window->isMenuWidget())) {
    if (auto* main = finalcut::FWidget::getMainWidget()) main->setFocus();
  }
}

}  // namespace brenmarrow
