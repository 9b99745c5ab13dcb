// The lines of brenmarrow-batch's standard input, read so that a stop
// signal ends the wait for the next line at once (stdio would go on
// waiting, and a check before each read would miss a signal that arrives
// just before it).
#pragma once

#include <string>

namespace brenmarrow {

class InputLines {
 public:
  explicit InputLines(int descriptor) : fd(descriptor) {}

  // The next line without its line feed; false at the end of the input,
  // on a read error, or once a stop signal arrived. A last line without a
  // line feed still counts.
  bool next(std::string& line);

 private:
  bool fill();

  int fd;
  std::string pending;
  bool ended = false;
};

}  // namespace brenmarrow
