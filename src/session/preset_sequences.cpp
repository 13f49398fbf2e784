#include "session/preset_sequences.h"

#include <array>
#include <filesystem>
#include <string>

#include "link/bulk_transfer.h"
#include "link/device_link.h"
#include "link/link_supervisor.h"
#include "link/link_window.h"
#include "link/packet.h"
#include "link/prompts.h"
#include "params/device_addresses.h"
#include "params/preset_file.h"
#include "params/undo_history.h"

namespace halvo {

namespace {

std::filesystem::path ToPath(const QString& path) {
  return std::filesystem::path(path.toStdString());
}

}  // namespace

PresetOpenResult OpenPresetIntoProcessor(const PresetLink& link, const QString& path) {
  std::string error;
  if (!ReadPresetFile(ToPath(path), link.model.transfer, error)) {
    link.prompts.Message(QString::fromStdString(error), PromptIcon::Warning);
    return PresetOpenResult::FileRefused;
  }
  link.undo.ClearUndoHistory();
  // The processor's current memory mode takes the file; the store follows from the read-back.
  const int mode = link.bulk.DeviceMode();
  if (!link.bulk.BulkWrite(mode)) return PresetOpenResult::WriteFailed;
  if (!link.bulk.BulkRead(mode, false, DeviceCommand::ReadBackBlock)) {
    return PresetOpenResult::ReadBackFailed;
  }
  return PresetOpenResult::Done;
}

bool SaveStoreToFile(const ParamModel& model, Prompts& prompts, const QString& path) {
  std::string error;
  if (WritePresetFile(ToPath(path), model.store, error)) return true;
  prompts.Message(QString::fromStdString(error), PromptIcon::Warning);
  return false;
}

std::vector<RecordDifference> WireDifferences(const ParamModel& model, const RecordImage& other) {
  std::vector<RecordDifference> differences;
  for (const BulkPass& pass : kBulkPasses) {
    for (int i = 0; i < pass.pageCount; ++i) {
      const auto page = static_cast<std::size_t>(pass.pages[static_cast<std::size_t>(i)]);
      for (int address = model.state.PageFirstAddress[page];
           address <= model.state.PageLastAddress[page]; ++address) {
        const ParamRecord* back = model.store.At(address, pass.slot);
        const ParamRecord* file = other.At(address, pass.slot);
        if (back == nullptr || file == nullptr) continue;
        // Fields the wire does not carry (Kind, Defined, PerMode) stay the editor's own.
        const bool band = address < kFirstSharedAddress && TravelsAsBand(model.store, address);
        std::array<std::uint8_t, kBandRecordSize> a{};
        std::array<std::uint8_t, kBandRecordSize> b{};
        EncodeRecord(*back, band, a.data());
        EncodeRecord(*file, band, b.data());
        if (a != b) differences.push_back({address, pass.slot});
      }
    }
  }
  return differences;
}

bool SavePermitted(const ParamModel& model) {
  const ParamRecord* r = model.store.At(kAuthorityAddress, kSlotSing);
  return r != nullptr && r->Value != 0;
}

bool RecallDeviceMode(const ModeServices& s, int index) {
  if (index < 0 || index >= kRecallableModes) return false;
  if (!s.supervisor.Online()) return false;
  s.bulk.SetDeviceMode(index);
  // The read shows the mode, replaces both scene slots, sets the scene buttons, refreshes the
  // page and empties the undo history.
  return s.bulk.BulkRead(index, false, DeviceCommand::ReadBlock);
}

StoreResult StoreDeviceMode(const ModeServices& s, int index) {
  if (index < 0 || index >= kUserPresetCount) return StoreResult::BadIndex;
  if (!SavePermitted(s.model)) {
    s.prompts.Message(kNoSavePermission, PromptIcon::Warning);
    return StoreResult::NotPermitted;
  }
  StoreResult result = StoreResult::Offline;
  if (s.supervisor.Online()) {
    s.window.SetMainEnabled(false);
    s.window.ShowProgress(true);
    const int mode = index + kFirstUserPreset;
    // A failure has been reported by the link layer; the mode shown stays as it was.
    result = StoreResult::Failed;
    const bool answered = s.link.SendDeviceCommand(DeviceCommand::StoreMode, mode, 0);
    if (answered && s.link.LastReplyRefused()) {
      s.prompts.Message(kStoreRefused, PromptIcon::Warning);
      result = StoreResult::Refused;
    } else if (answered) {
      s.bulk.SetDeviceMode(mode);
      s.window.SetDeviceModeDisplay(mode);
      s.prompts.Message(kWritingCompleted, PromptIcon::Warning);
      result = StoreResult::Done;
    }
  }
  s.window.SetMainEnabled(true);
  s.window.ShowProgress(false);
  return result;
}

}  // namespace halvo
