// A dialog's widget that leaves Enter to the dialog, whose default button
// it is: an input line, a check box or a radio button of a dialog that Enter
// accepts.
#pragma once

#include <final/final.h>

namespace brenmarrow {

template <typename Base>
class EnterPassing final : public Base {
 public:
  using Base::Base;

 protected:
  void onKeyPress(finalcut::FKeyEvent* ev) override {
    if (finalcut::isEnterKey(ev->key())) return;
    Base::onKeyPress(ev);
  }
};

}  // namespace brenmarrow
