#include "ui/field_line.h"

#include <cstdint>

namespace brenmarrow {

using finalcut::FKey;

bool isDeletingKey(FKey key) { return key == FKey::Backspace || key == FKey::Del_char || key == FKey::Erase; }

bool replacesSelection(FKey key) {
  const auto code = static_cast<uint32_t>(key);
  // Printable characters arrive as their code point; special keys and Alt-
  // combinations lie above the Unicode range.
  const bool typed = code >= 0x20 && code < 0x110000 && code != 0x7f;
  return typed || isDeletingKey(key);
}

TFieldLine::TFieldLine(finalcut::FWidget* parent, Enter enter) : FLineEdit{parent}, enterKey(enter) {}

void TFieldLine::offer(const finalcut::FString& line) {
  setText(line);
  select();
}

void TFieldLine::select() {
  selected = true;
  if (hasFocus()) {
    const auto& theme = getColorTheme();
    setForegroundColor(theme->current_element_focus_fg);
    setBackgroundColor(theme->current_element_focus_bg);
  }
  redraw();
}

void TFieldLine::unselect() {
  if (!selected) return;
  selected = false;
  resetColors();
  redraw();
}

void TFieldLine::onFocusIn(finalcut::FFocusEvent* ev) {
  FLineEdit::onFocusIn(ev);
  setCursorPosition(getText().getLength());
  select();
}

void TFieldLine::onFocusOut(finalcut::FFocusEvent* ev) {
  unselect();
  FLineEdit::onFocusOut(ev);
}

namespace {

// Keys the line edits with, whatever its length.
bool isEditingKey(FKey key) {
  switch (key) {
    case FKey::Left:
    case FKey::Right:
    case FKey::Home:
    case FKey::End:
    case FKey::Insert:
    case FKey::Tab:
    case FKey::Back_tab:
      return true;
    default:
      return isDeletingKey(key);
  }
}

}  // namespace

void TFieldLine::onKeyPress(finalcut::FKeyEvent* ev) {
  const FKey key = ev->key();
  if (finalcut::isEnterKey(key)) {
    if (enterKey == Enter::passed) return;  // not accepted: the dialog's default button
    FLineEdit::onKeyPress(ev);
    return;
  }
  // FINAL CUT's full line takes every other key (with a beep), Alt with a
  // label's hot key and Esc included; they belong to the dialog.
  const bool full = getText().getLength() >= getMaxLength();
  if (full && !isEditingKey(key) && !replacesSelection(key)) {
    unselect();
    return;
  }
  if (selected && replacesSelection(key)) {
    setText(finalcut::FString{});
    unselect();
    if (isDeletingKey(key)) {
      ev->accept();
      return;
    }
  } else if (selected) {
    unselect();
  }
  FLineEdit::onKeyPress(ev);
}

}  // namespace brenmarrow
