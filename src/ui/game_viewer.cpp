#include "ui/game_viewer.h"

#include "core/support/out_str.h"

namespace brenmarrow {

TGameViewer::TGameViewer(finalcut::FWidget* desktop) : TWindow{desktop, lngStr(100), startBounds} {}

}  // namespace brenmarrow
