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
  CommandId command;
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

void addMenu(finalcut::FMenu* menu, const std::vector<Entry>& entries, const std::function<void(CommandId)>& run) {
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
    const CommandId c = e.command;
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

TMenuBar::TMenuBar(finalcut::FWidget* desktop, std::function<void(CommandId)> run)
    : FMenuBar{desktop},
      // The system menu has no letter: its title is the ≡ glyph, in the
      // hot-key colour, and Alt-Space opens it.
      system{finalcut::FString{L"&\u2261"}, this},
      file{menuTitle(txt::menuFile), this},
      commands{menuTitle(txt::menuCommands), this},
      window{menuTitle(txt::menuWindow), this} {
  addAccelerator(finalcut::FKey::Meta_space, system.getItem());
  addMenu(&system,
          {{txt::menuVideoMode, cmVideo}, {0, 0}, {txt::menuAbout, cmAbout}, {txt::menuCredits, cmCredits}, {txt::menuMail, cmMail}, {txt::menuWeb, cmWeb}},
          run);
  addMenu(&file, {{txt::menuOpen, cmOpenFile}, {0, 0}, {txt::menuExit, cmQuit}}, run);
  addMenu(&commands, {{txt::menuSearch, cmSearchDialog}, {txt::menuCompare, cmCompareDialog}, {txt::menuPut, cmPutDialog}, {txt::undoMenuEntry, cmUndo}, {txt::backMenuEntry, cmBack}}, run);
  addMenu(&window,
          {{txt::menuSizeMove, cmResize},
           {txt::menuZoom, cmZoom},
           {txt::menuNext, cmNext},
           {txt::menuPrevious, cmPrev},
           {0, 0},
           {txt::menuConsoleInput, cmShowConsoleInput},
           {txt::menuConsoleOutput, cmShowConsoleOutput},
           {txt::menuOffsetViewer, cmShowOffsetViewer},
           {txt::gameViewerTitle, cmShowGameViewer}},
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
