#pragma once

// The texts baked into the skin's keys, tabs, displays and list items, in every language the
// editor speaks. The painters name a legend by its English text; the generator paints one image
// per language whose text differs from the English, and the editor's skin cache serves that
// image while the language is shown. English legends are painted exactly as before.

#include <QString>
#include <span>

#include "i18n/ui_language.h"

namespace halvo::skingen {

struct LegendText {
  const char* english;
  const char* simplified;   // zh_CN
  const char* traditional;  // zh_TW
};

// Every legend of the skin exactly once. Names that stay as they are in every language (memory
// mode names, filter designs, numbers and units) are listed with their English text.
std::span<const LegendText> LegendTable();

// The table's row of an English legend, or nullptr.
const LegendText* FindLegend(const QString& english);

// The legend in `language`; the English text itself for a text the table does not hold.
QString LegendIn(const QString& english, UiLanguage language);

// Whether the text is written in Chinese characters (painted with the CJK face).
bool NeedsCjkFace(const QString& text);

}  // namespace halvo::skingen
