#pragma once

// The Latin faces the program ships (fonts/, embedded as ":/fonts/<file>.ttf"): DejaVu Sans in
// regular and bold for labels and widgets, DejaVu Sans Mono for the skin's value texts. With
// them text measures and draws the same on every machine, whatever Latin fonts it has; CJK
// glyphs still come from the system (fonts-wqy-microhei).

#include <QFont>

namespace halvo {

inline constexpr char kUiFontFamily[] = "DejaVu Sans";
inline constexpr char kUiMonoFontFamily[] = "DejaVu Sans Mono";

// Adds the shipped faces to the application's font database. Needs a QGuiApplication; the
// first call does the work, later calls return its result. False when a face could not be
// loaded (the font database then falls back to what the system has).
bool RegisterUiFonts();

// The shipped sans face at a pixel size; registers the faces first if nobody did.
QFont UiFont(int pixelSize, bool bold = false);

// Makes the shipped sans face the application's default, at the default's size, so menus,
// entry boxes and lists measure the same everywhere too.
void UseUiFontAsApplicationFont();

}  // namespace halvo
