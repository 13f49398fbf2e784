#pragma once

// Operations on the ParameterStore: the slot rule, the one writer every edit goes through,
// the default image, the mirror after a full read, tag parsing and the model's start-up.
//
//   ReadSlot(address, currentMode)        CurrentMode below 2048, slot 0 from 2048 on
//   ReadRecord(store, address, mode)      the record shown and sent for an address (or nullptr)
//   WriteRecord(store, address, mode, edit)
//                                         THE writer: edit(ParamRecord&) is applied to the
//                                         current slot and, for a shared record (PerMode False)
//                                         below 2048, to the other scene slot; from 2048 on to
//                                         slot 0 only. Edits, graph, undo and page reset use it.
//   WriteValue(store, address, mode, v)   WriteRecord setting Value
//   BuildDefaultImage(model)              default image, page ranges, transfer copy
//   MirrorSharedAfterRead(store)          slot 0 -> slot 1 for every shared address
//   AddressFromTag(tag)                   "EQ,3,&H1A" -> 794; -1 for a malformed tag
//   ParseTagNumber(text)                  decimal or "&H" hexadecimal number of a tag part
//   InitializeParamModel(model)           tables, default image, item counts, page 0, flags 0
//   ChoosePresetFolder / EnsurePresetFolder  the "mode" folder for preset files

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "params/model.h"
#include "params/parameter_store.h"

namespace halvo {

constexpr int ReadSlot(int address, int currentMode) {
  return address >= kFirstSharedAddress ? kSlotSing : currentMode;
}

inline const ParamRecord* ReadRecord(const ParameterStore& store, int address, int currentMode) {
  if (currentMode != kSlotSing && currentMode != kSlotDisco) return nullptr;
  return store.At(address, ReadSlot(address, currentMode));
}

// True when a write to the address also goes to the other scene slot. The PerMode flag is a
// property of the address; slot 0 carries it (slot 0 is the slot every read fills).
inline bool WriteIsMirrored(const ParameterStore& store, int address) {
  if (address >= kFirstSharedAddress) return false;
  const ParamRecord* first = store.At(address, kSlotSing);
  return first != nullptr && !IsTrue(first->PerMode);
}

// Returns false and writes nothing for an address outside the store or a mode other than
// SING/DISCO.
template <class Edit>
bool WriteRecord(ParameterStore& store, int address, int currentMode, Edit&& edit) {
  if (currentMode != kSlotSing && currentMode != kSlotDisco) return false;
  ParamRecord* primary = store.At(address, ReadSlot(address, currentMode));
  if (primary == nullptr) return false;
  const bool mirrored = WriteIsMirrored(store, address);
  edit(*primary);
  if (mirrored) {
    if (ParamRecord* other = store.At(address, 1 - currentMode)) edit(*other);
  }
  return true;
}

inline bool WriteValue(ParameterStore& store, int address, int currentMode, int value) {
  return WriteRecord(store, address, currentMode, [value](ParamRecord& r) { r.Value = value; });
}

// Builds the default image into slots 0..2 of pages 0..7 and slot 0 of pages 8..10, sets the
// page ranges of model.state and copies slots 0 and 1 into model.transfer. The store is
// cleared first, so the result does not depend on what was there.
void BuildDefaultImage(ParamModel& model);

void MirrorSharedAfterRead(ParameterStore& store);

std::optional<double> ParseTagNumber(std::string_view text);
int AddressFromTag(std::string_view tag);

// The model part of the main window's load: value tables, default image, page item counts
// (held by the page tables), CurrentPage 0 and every item shown.
void InitializeParamModel(ParamModel& model);

// "mode" under the program folder when it is there and writable (a portable install),
// otherwise "mode" under the fallback folder (the user's application data).
std::filesystem::path ChoosePresetFolder(const std::filesystem::path& programFolder,
                                         const std::filesystem::path& fallbackFolder);
// Creates the folder (and its parents) when missing; false with a message when it cannot.
bool EnsurePresetFolder(const std::filesystem::path& folder, std::string& error);

}  // namespace halvo
