#pragma once

// Texts for people from the libraries that do without Qt (the model, the filter exchange, the
// measurement). UiText(context, source) is the source text in the language shown: the programs
// route it through Qt's catalogues at start (SetUiTextTranslator, done by ApplyLanguage), and
// without a route it is the English source. The extraction tool reads UiText as Qt's
// translate(), so the texts land in the core's catalogues.
//
//   UiText("FilterReport", "Line %1 skipped (%2): %3")
//   FillText(text, {"12", reason, line})     %1..%9 replaced, in one pass

#include <initializer_list>
#include <string>
#include <string_view>

namespace halvo {

using UiTextTranslator = std::string (*)(const char* context, const char* source);

void SetUiTextTranslator(UiTextTranslator translator);
std::string UiText(const char* context, const char* source);
// Each %N (1..9) becomes the Nth argument; a %N without one, and any other %, stays as it is.
std::string FillText(std::string_view text, std::initializer_list<std::string_view> args);

}  // namespace halvo

namespace halvo {

// Columns a terminal or a fixed-width table gives a UTF-8 text: two for a wide (CJK) character.
int TextColumns(std::string_view text);

}  // namespace halvo
