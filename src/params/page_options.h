#pragma once

// The options by which halvo-preset's verbs name a page of a preset: --page, --slot and
// --sub-page, read the same way by every verb that takes them.
//
//   ReadPageOption(args, i, options, error)  reads the option at args[i] and its value
//                                            (advancing i); kNotMine when args[i] is another
//   PageOptionsHelp(lastPage)                the help lines of the three options
//
// --page takes a number or the page names halvo-ctl uses ("music", "mic1", ... "sub");
// --slot 0, 1, sing or disco; --sub-page (or --subpage) 0, 1, 2, echo, reverb or effect.

#include <span>
#include <string>

#include "params/parameter_store.h"

namespace halvo {

struct PageOptions {
  int page = 0;
  int slot = kSlotSing;
  int subPage = 0;  // on the effect page: 0 echo, 1 reverb, 2 effect
  bool havePage = false;
  bool haveSlot = false;
};

enum class OptionRead { kNotMine, kRead, kError };

// lastPage: the highest page the verb can act on (7 for the equaliser pages).
OptionRead ReadPageOption(std::span<const std::string> args, std::size_t& i, int lastPage,
                          PageOptions& options, std::string& error);
std::string PageOptionsHelp(int lastPage);

}  // namespace halvo
