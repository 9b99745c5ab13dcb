// An input line whose whole text counts as selected when the user enters
// it (and when the program puts a text in): the first typed character or
// deletion replaces the text, a cursor key keeps it and ends the selection.
// The selected text is drawn in the colours of a focused current element.
#pragma once

#include <final/final.h>

namespace brenmarrow {

class TFieldLine : public finalcut::FLineEdit {
 public:
  enum class Enter { passed, taken };

  // Enter::passed leaves Enter to the dialog (its default button);
  // Enter::taken lets the line emit "activate".
  explicit TFieldLine(finalcut::FWidget* parent, Enter enter = Enter::passed);

  // Shows text, selected.
  void offer(const finalcut::FString& line);

 protected:
  void onKeyPress(finalcut::FKeyEvent* ev) override;
  void onFocusIn(finalcut::FFocusEvent* ev) override;
  void onFocusOut(finalcut::FFocusEvent* ev) override;

 private:
  void select();
  void unselect();

  Enter enterKey;
  bool selected = false;
};

// Whether a key replaces a selected text: a printable character or one of
// the deleting keys.
bool replacesSelection(finalcut::FKey key);
bool isDeletingKey(finalcut::FKey key);

}  // namespace brenmarrow
