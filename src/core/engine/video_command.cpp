// The "video" command: switches the screen mode, by default the many-lines bit.
#include "core/engine/commands.h"
#include "core/frontend.h"
#include "core/interpreter.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {

// The mode starts from the current word, so the word forms change only the 8x8-font bit.
void videoCommand(Interpreter& in, const CommandArgs& args) {
  const XStr& word = args.a[1];
  uint16_t mode = in.frontend.screenMode();
  if (word.empty()) {
    // With no argument, the many-lines bit is toggled.
    mode ^= smFont8x8;
  } else if (word == "high") {
    mode |= smFont8x8;
  } else if (word == "low") {
    mode &= static_cast<uint16_t>(~smFont8x8);
  } else {
    int number = word.asInt();
    if (number != 0) {
      // A number replaces the whole word: 3, for example, also clears the font bit.
      mode = static_cast<uint16_t>(number);
      in.logf(lngStr(txt::screenModeSet), number);
    } else {
      // The refused word leaves the mode unchanged, but it is still set again below.
      in.refusef(lngStr(txt::notAScreenMode), word);
    }
  }
  in.frontend.setScreenMode(mode);
}

}  // namespace brenmarrow
