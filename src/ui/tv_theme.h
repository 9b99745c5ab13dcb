// The program's colours: grey menu and status lines with red hot keys, a
// dotted blue-on-grey desktop, grey dialogs with green buttons, blue input
// lines and cyan lists, on the VGA palette (FINAL CUT's own palette would
// redefine the terminal's colours). FINAL CUT numbers the 16 colours 0..15
// like the two halves of a text-mode attribute byte, so each colour pair is
// written as one such byte (background high, foreground low).
#pragma once

#include <final/final.h>

namespace brenmarrow {

class TvTheme final : public finalcut::FWidgetColors {
 public:
  TvTheme() { TvTheme::setColorTheme(); }
  finalcut::FString getClassName() const override { return "TvTheme"; }
  void setColorTheme() override;
};

class VgaPalette final : public finalcut::FColorPalette {
 public:
  explicit VgaPalette(const FSetPalette& f) : FColorPalette{f} {}
  finalcut::FString getClassName() const override { return "VgaPalette"; }
  void setColorPalette() override { setVGAdefaultPalette(); }
  void resetColorPalette() override { setVGAdefaultPalette(); }
};

// Colours of a blue window (the console output, file windows): yellow text
// on blue, white frame.
constexpr int blueWindowText = 0x1E;
constexpr int blueWindowFrame = 0x1F;

// Installs the theme and the palette; call after the terminal is set up.
// With NO_COLOR set (and not empty) the screen is monochrome: attributes
// instead of colours.
void useTvTheme();

// The foreground and background of an attribute byte.
inline finalcut::FColor attrForeground(int attr) { return static_cast<finalcut::FColor>(attr & 0x0F); }
inline finalcut::FColor attrBackground(int attr) { return static_cast<finalcut::FColor>((attr >> 4) & 0x0F); }

}  // namespace brenmarrow
