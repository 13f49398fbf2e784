#pragma once

// The names people read for the page items, in every language the programs speak: one table,
// beside the processor's own item lists (page_tables.h), so that the connection log, the trace,
// halvo-ctl and the reports all name an item the same way. Scripts never see these names: they
// use the catalogue's names (music.EQ3.gain), which the same table's script column supplies.
//
//   ItemNameRows()                    the table: processor name, script name, shown names
//   ItemDisplayName(processorName)    the shown names of an item of a list (bands included)
//   ItemDisplayNameOfAddress(address) the same by address
//   PageDisplayName(page)             "Music", "Mic 1", ... "Common"
//   CommonDisplayName(scriptName)     the device-wide parameters ("front-panel-lock", ...)
//   BandFieldDisplayName(field)       "frequency", "gain", "Q" of an equaliser band

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace halvo {

// In the order of the programs' language choice: English, Simplified, Traditional Chinese.
enum class NameLanguage { English, Simplified, Traditional };

struct DisplayName {
  std::string_view english;
  std::string_view simplified;
  std::string_view traditional;

  std::string_view In(NameLanguage language) const {
    switch (language) {
      case NameLanguage::Simplified:
        return simplified;
      case NameLanguage::Traditional:
        return traditional;
      case NameLanguage::English:
        break;
    }
    return english;
  }
};

struct ItemNameRow {
  std::string_view processorName;  // as the processor's item list spells it
  std::string_view scriptName;     // the ITEM of PAGE.ITEM in halvo-ctl
  DisplayName shown;
};

// Every named item of the lists but the equaliser bands, whose names are built from a set's
// prefix and the band's number ("Echo EQ2").
std::span<const ItemNameRow> ItemNameRows();

// The shown names of a band or item, owned by the table (a band's are built once).
std::optional<DisplayName> ItemDisplayName(std::string_view processorName);
std::optional<DisplayName> ItemDisplayNameOfAddress(int address);
// The script name of an item ("comp-threshold", "echo-EQ2"); "" for a name no list holds.
std::string ItemScriptName(std::string_view processorName);

DisplayName PageDisplayName(int page);
std::optional<DisplayName> CommonDisplayName(std::string_view scriptName);
// field: "freq", "gain" or "q".
std::optional<DisplayName> BandFieldDisplayName(std::string_view field);

}  // namespace halvo
