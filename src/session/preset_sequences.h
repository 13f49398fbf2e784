#pragma once

// The sequences the processor's settings travel in as a whole, written once for the editor's
// "Preset Open…" / "Preset Save …", its unattended options and halvo-ctl push / pull:
//
//   OpenPresetIntoProcessor   file -> TransferImage (a file that cannot be read or has the wrong
//                             size is refused with a message and nothing is sent), BulkWrite into
//                             the processor's current memory mode, read-back into the store
//   SaveStoreToFile           the store (after a full read: the processor's read-back) to a
//                             file, atomically
//   ReadBackDifferences       where the read-back differs from the file just opened, compared in
//                             the form the wire carries each record
//   RecallDeviceMode / StoreDeviceMode
//                             the memory modes, as the main window's commands do

#include <QString>
#include <vector>

#include "params/model.h"

namespace halvo {

class BulkTransfer;
class DeviceLink;
class LinkSupervisor;
class LinkWindow;
class Prompts;
class UndoHistory;

struct PresetLink {
  ParamModel& model;
  BulkTransfer& bulk;
  UndoHistory& undo;
  Prompts& prompts;
};

enum class PresetOpenResult { Done, FileRefused, WriteFailed, ReadBackFailed };

PresetOpenResult OpenPresetIntoProcessor(const PresetLink& link, const QString& path);
// False after a message naming the file and the reason; the previous file is left intact.
bool SaveStoreToFile(const ParamModel& model, Prompts& prompts, const QString& path);

struct RecordDifference {
  int address = 0;
  int slot = 0;
  friend bool operator==(const RecordDifference&, const RecordDifference&) = default;
};
// Every record of the bulk passes (page blocks of both scenes and the device-wide pages) whose
// wire form differs between the store and other.
std::vector<RecordDifference> WireDifferences(const ParamModel& model, const RecordImage& other);
// WireDifferences against the TransferImage.
inline std::vector<RecordDifference> ReadBackDifferences(const ParamModel& model) {
  return WireDifferences(model, model.transfer);
}

// What recalling and storing a memory mode work with.
struct ModeServices {
  ParamModel& model;
  Prompts& prompts;
  LinkWindow& window;
  DeviceLink& link;
  LinkSupervisor& supervisor;
  BulkTransfer& bulk;
  UndoHistory& undo;
};

inline const QString kNoSavePermission =
    QStringLiteral("Guest users have no permissions to save files.");
inline const QString kWritingCompleted = QStringLiteral("Writing completed!");
// Memory mode of the first user preset ("P01"), their number, and the modes one may recall.
inline constexpr int kFirstUserPreset = 3;
inline constexpr int kUserPresetCount = 7;
inline constexpr int kRecallableModes = 10;

// False while authority management forbids saving presets (kAuthorityAddress at 0).
bool SavePermitted(const ParamModel& model);

// Recalls memory mode index (0..9): a partial read of that mode. False when offline, for an
// index outside 0..9 or when the read failed.
bool RecallDeviceMode(const ModeServices& s, int index);
enum class StoreResult { Done, NotPermitted, Refused, Offline, Failed, BadIndex };
inline const QString kStoreRefused =
    QStringLiteral("The processor refused to store the preset; it keeps what it held.");
// Stores the settings in use into user preset index (0..6, memory mode index + 3) when
// authority management allows it. Refused (after kStoreRefused) when the processor answers
// with its refusal.
StoreResult StoreDeviceMode(const ModeServices& s, int index);

}  // namespace halvo
