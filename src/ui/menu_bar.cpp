#include "ui/menu_bar.h"

#include <algorithm>
#include <vector>

#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "ui/display_text.h"
#include "ui/hotkey_text.h"
#include "ui/action_table.h"
#include "ui/key_bindings.h"

namespace brenmarrow {

namespace {

// The label with its key text right-aligned at a common column.
finalcut::FString paddedLabel(const Action& a, std::size_t labelWidth, std::size_t keyWidth) {
  const std::string label = lngText(a.menuText);
  std::wstring text = displayText(hotkeyMarkup(label));
  const std::size_t shown = displayText(plainText(label)).size();
  const char* keyText = menuKeyText(a.command);
  const std::string key = keyText ? keyText : "";
  if (keyWidth > 0) {
    text += std::wstring(labelWidth - shown + 2 + keyWidth - key.size(), L' ');
    text += displayText(key);
  }
  return finalcut::FString{text};
}

// The entries of one menu, in table order.
void addMenu(finalcut::FMenu* menu, MenuId id, const std::function<void(CommandId)>& run) {
  std::vector<const Action*> entries;
  for (const Action& a : actions())
    if (a.menu == id) entries.push_back(&a);
  std::size_t labelWidth = 0, keyWidth = 0;
  for (const Action* a : entries) {
    labelWidth = std::max(labelWidth, displayText(plainText(lngText(a->menuText))).size());
    if (const char* key = menuKeyText(a->command)) keyWidth = std::max(keyWidth, std::string(key).size());
  }
  for (const Action* a : entries) {
    if (a->separatorBefore && a != entries.front()) (new finalcut::FMenuItem{menu})->setSeparator();
    auto* item = new finalcut::FMenuItem{paddedLabel(*a, labelWidth, keyWidth), menu};
    const CommandId c = a->command;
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
  addMenu(&system, MenuId::system, run);
  addMenu(&file, MenuId::file, run);
  addMenu(&commands, MenuId::commands, run);
  addMenu(&window, MenuId::window, run);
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
