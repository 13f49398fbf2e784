#pragma once

// The language of the names people read (params/display_names.h) is the language shown.

#include "i18n/ui_language.h"
#include "params/display_names.h"

namespace halvo {

inline NameLanguage ShownNameLanguage() {
  switch (CurrentLanguage()) {
    case UiLanguage::SimplifiedChinese:
      return NameLanguage::Simplified;
    case UiLanguage::TraditionalChinese:
      return NameLanguage::Traditional;
    case UiLanguage::English:
      break;
  }
  return NameLanguage::English;
}

}  // namespace halvo
