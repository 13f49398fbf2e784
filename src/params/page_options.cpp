#include "params/page_options.h"

#include <optional>

#include "params/number_reader.h"
#include "params/page_tables.h"
#include "params/ui_text.h"

namespace halvo {
namespace {

constexpr const char* kSubPageNames[] = {"echo", "reverb", "effect"};

std::string Lower(std::string text) {
  for (char& c : text) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return text;
}

std::string PageChoices(int lastPage) {
  std::string text;
  for (int page = 0; page <= lastPage; ++page) {
    text += (page == 0 ? "" : ", ") + std::to_string(page) + " " + std::string(PageKey(page));
  }
  return text;
}

// A number within 0..last or one of the names, in the names' order.
template <class Name>
std::optional<int> NumberOrName(const std::string& text, int last, Name name) {
  if (const auto number = ReadInteger(text, 0, last)) return number;
  const std::string lower = Lower(text);
  for (int i = 0; i <= last; ++i) {
    if (lower == name(i)) return i;
  }
  return std::nullopt;
}

}  // namespace

OptionRead ReadPageOption(std::span<const std::string> args, std::size_t& i, int lastPage,
                          PageOptions& options, std::string& error) {
  const std::string& arg = args[i];
  const bool subPage = arg == "--sub-page" || arg == "--subpage";
  if (arg != "--page" && arg != "--slot" && !subPage) return OptionRead::kNotMine;
  if (i + 1 >= args.size()) {
    error = FillText(UiText("PageOptions", "%1 needs a value"), {arg});
    return OptionRead::kError;
  }
  const std::string& text = args[++i];
  const auto bad = [&](const std::string& what) {
    error = FillText(UiText("PageOptions", "%1 must be %2, not '%3'"), {arg, what, text});
    return OptionRead::kError;
  };
  if (arg == "--page") {
    const auto page = NumberOrName(text, lastPage, [](int p) { return std::string(PageKey(p)); });
    if (!page) return bad(FillText(UiText("PageOptions", "a page %1"), {PageChoices(lastPage)}));
    options.page = *page;
    options.havePage = true;
  } else if (arg == "--slot") {
    const auto slot = NumberOrName(
        text, kSlotDisco, [](int s) { return std::string(s == kSlotSing ? "sing" : "disco"); });
    if (!slot) return bad(UiText("PageOptions", "0 (SING) or 1 (DISCO)"));
    options.slot = *slot;
    options.haveSlot = true;
  } else {
    const auto sub = NumberOrName(text, 2, [](int s) { return std::string(kSubPageNames[s]); });
    if (!sub) return bad(UiText("PageOptions", "0 (echo), 1 (reverb) or 2 (effect)"));
    options.subPage = *sub;
  }
  return OptionRead::kRead;
}

std::string PageOptionsHelp(int lastPage) {
  return FillText(UiText("PageOptions",
                         "  --page P       %1\n"
                         "                 (the number or the name)\n"
                         "  --slot S       0 or sing, 1 or disco\n"
                         "  --sub-page E   on page 3: 0 echo (default), 1 reverb, 2 effect\n"),
                  {PageChoices(lastPage)});
}

}  // namespace halvo
