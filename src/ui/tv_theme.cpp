/*
 * Sets the program's colours: useTvTheme first switches the toolkit to monochrome when NO_COLOR
 * asks for it, then installs TvTheme and the VGA palette. TvTheme::setColorTheme fills each
 * foreground and background pair from one attribute byte through set(), and sets a few single
 * foregrounds directly. The monochrome switch comes before the theme is installed.
 */
#include "ui/tv_theme.h"

#include <cstdlib>

namespace brenmarrow {

namespace {

// NO_COLOR (no-color.org): set and not empty asks for no colours at all.
bool noColorAsked() {
  const char* value = std::getenv("NO_COLOR");
  // A NO_COLOR that is set but empty counts as not set.
  return value && *value;
}

// The toolkit's monochrome mode: no colour sequence is sent, and its
// widgets show focus, selection, menus and the status line by reverse,
// bold and underline instead (our own widgets follow isMonochron()). The
// terminal's colour count was read at start; it is taken back here.
void useMonochrome() {
  // The colour count is lowered to 1 both in the termcap data and in the attribute optimiser;
  // initialize() makes the optimiser re-read it.
  finalcut::FTermcap::max_color = 1;
  auto& attributes = finalcut::FOptiAttr::getInstance();
  attributes.setMaxColor(1);
  attributes.initialize();
  // This is the flag the program's own widgets test through isMonochron().
  finalcut::FTermData::getInstance().setMonochron(true);
}
// The low four bits give the foreground and the next four the background: 0x71 gives foreground 1
// and background 7.
void set(finalcut::FColor& fg, finalcut::FColor& bg, int attr) {
  fg = attrForeground(attr);
  bg = attrBackground(attr);
}
}  // namespace

// Every call rewrites all the fields listed here; each byte is background high and foreground low,
// so 0x08 for the shadow gives foreground 8 on background 0.
void TvTheme::setColorTheme() {
  set(term_fg, term_bg, 0x71);
  set(list_fg, list_bg, 0x30);
  set(selected_list_fg, selected_list_bg, 0x3E);
  set(current_element_focus_fg, current_element_focus_bg, 0x2F);
  set(current_element_fg, current_element_bg, 0x3F);
  // Only the foreground is assigned here; the matching background is not set in this method.
  current_inc_search_element_fg = finalcut::FColor::Yellow;
  set(selected_current_element_focus_fg, selected_current_element_focus_bg, 0x2E);
  set(selected_current_element_fg, selected_current_element_bg, 0x3E);
  set(label_fg, label_bg, 0x70);
  set(label_inactive_fg, label_inactive_bg, 0x78);
  set(label_hotkey_fg, label_hotkey_bg, 0x7E);
  label_emphasis_fg = finalcut::FColor::White;
  label_ellipsis_fg = finalcut::FColor::DarkGray;
  set(inputfield_active_focus_fg, inputfield_active_focus_bg, 0x1F);
  set(inputfield_active_fg, inputfield_active_bg, 0x1F);
  set(inputfield_inactive_fg, inputfield_inactive_bg, 0x17);
  set(dialog_fg, dialog_bg, 0x70);
  dialog_resize_fg = finalcut::FColor::LightGreen;
  dialog_emphasis_fg = finalcut::FColor::White;
  set(error_box_fg, error_box_bg, 0x4F);
  error_box_emphasis_fg = finalcut::FColor::Yellow;
  set(tooltip_fg, tooltip_bg, 0x30);
  set(shadow_fg, shadow_bg, 0x08);
  set(toggle_button_active_focus_fg, toggle_button_active_focus_bg, 0x3F);
  set(toggle_button_active_fg, toggle_button_active_bg, 0x30);
  set(toggle_button_inactive_fg, toggle_button_inactive_bg, 0x38);
  set(button_active_focus_fg, button_active_focus_bg, 0x2F);
  set(button_active_fg, button_active_bg, 0x20);
  set(button_inactive_fg, button_inactive_bg, 0x78);
  button_hotkey_fg = finalcut::FColor::Yellow;
  set(titlebar_active_fg, titlebar_active_bg, 0x7F);
  set(titlebar_inactive_fg, titlebar_inactive_bg, 0x78);
  set(titlebar_button_fg, titlebar_button_bg, 0x7A);
  set(titlebar_button_focus_fg, titlebar_button_focus_bg, 0x2F);
  set(menu_active_focus_fg, menu_active_focus_bg, 0x20);
  set(menu_active_fg, menu_active_bg, 0x70);
  set(menu_inactive_fg, menu_inactive_bg, 0x78);
  set(menu_hotkey_fg, menu_hotkey_bg, 0x74);
  set(statusbar_fg, statusbar_bg, 0x70);
  set(statusbar_hotkey_fg, statusbar_hotkey_bg, 0x74);
  // The separator gets a foreground only.
  statusbar_separator_fg = finalcut::FColor::Black;
  set(statusbar_active_fg, statusbar_active_bg, 0x20);
  set(statusbar_active_hotkey_fg, statusbar_active_hotkey_bg, 0x24);
  set(scrollbar_fg, scrollbar_bg, 0x31);
  set(scrollbar_button_fg, scrollbar_button_bg, 0x31);
  set(scrollbar_button_inactive_fg, scrollbar_button_inactive_bg, 0x38);
  set(progressbar_fg, progressbar_bg, 0x1F);
}

void useTvTheme() {
  // Monochrome must be chosen before the theme and palette are installed.
  if (noColorAsked()) useMonochrome();
  finalcut::FWidget::setColorTheme<TvTheme>();
  // Both setColorPalette and resetColorPalette of VgaPalette load the VGA defaults.
  finalcut::FVTerm::getFOutput()->setColorPaletteTheme<VgaPalette>();
}

}  // namespace brenmarrow
