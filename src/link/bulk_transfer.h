#pragma once

// Whole-image transfers between the editor and the processor, page block by page block.
//
//   BulkRead(mode, full, command)  fills the ParameterStore from the processor's memory mode.
//       full (after the handshake): ReadStatus gives the processor's own DeviceMode, which
//       replaces mode; ReadVisibility for pages 0..9 gives the item visibility flags.
//       command: ReadBlock (handshake, loading a mode) or ReadBackBlock (after a preset file was
//       written). 1 + 10 + 16 requests for the full set, 16 otherwise.
//   BulkWrite(mode)                sends the TransferImage into memory mode mode (16 WriteBlock).
//
// Page visit order of both: pass 1 pages 0..7 with argument DeviceMode into slot 0; pass 2 pages
// 0, 4, 5, 6, 7 with argument 11 + DeviceMode into slot 1; pass 3 pages 8..10 with argument
// DeviceMode and ModeByteOverride = DeviceMode into slot 0. The first failed request ends the
// operation. The finish steps always run: the main window is never left disabled, the progress
// bar never left visible, and the undo history is empty afterwards.

#include <QString>
#include <array>
#include <functional>

#include "link/packet.h"
#include "link/prompts.h"
#include "params/device_addresses.h"
#include "params/model.h"

namespace halvo {

class DeviceLink;
class LinkWindow;
class UndoHistory;

struct BulkPass {
  std::array<int, 8> pages;
  int pageCount;
  int slot;               // store slot the records travel from or to; 11 × slot is added
  bool modeByteOverride;  // pages 8..10: the argument is forced to 0, the override names the mode
};
inline constexpr std::array<BulkPass, 3> kBulkPasses{{
    {{0, 1, 2, 3, 4, 5, 6, 7}, 8, kSlotSing, false},
    {{0, 4, 5, 6, 7}, 5, kSlotDisco, false},
    {{8, 9, 10}, 3, kSlotSing, true},
}};

class BulkTransfer {
 public:
  static inline const QString kDataCountMessage =
      QStringLiteral("Number of returned data is not as expected. Please check! ");
  static inline const QString kWriteErrorMessage =
      QStringLiteral("Error writing data to the device!");
  // ReadVisibility covers the pages with an item list.
  static constexpr int kVisibilityPageCount = 10;
  static constexpr int kMaxDeviceMode = kDeviceModeCount - 1;

  BulkTransfer(ParamModel& model, DeviceLink& link, LinkWindow& window, Prompts& prompts,
               UndoHistory& undo);

  bool BulkRead(int mode, bool full, DeviceCommand command);
  bool BulkWrite(int mode);

  // The processor memory mode the editor works with (0..10).
  int DeviceMode() const { return deviceMode_; }
  void SetDeviceMode(int mode) { deviceMode_ = mode; }
  // A BulkRead or BulkWrite is in progress.
  bool Running() const { return running_; }
  // Called as every BulkRead ends, whatever its result: the store holds what was read.
  void SetReadFinishedListener(std::function<void()> listener) {
    readFinished_ = std::move(listener);
  }

 private:
  bool ReadStatusAndVisibility(int& mode);
  bool ReadPages(int mode, DeviceCommand command);
  // Parses the latest block reply into the store; false (after the message) when its size does
  // not match the page's records.
  bool ParseBlock(int page, int slot);
  void FinishRead();
  bool WritePages(int mode);

  ParamModel& model_;
  DeviceLink& link_;
  LinkWindow& window_;
  Prompts& prompts_;
  UndoHistory& undo_;
  int deviceMode_ = 0;
  bool running_ = false;
  std::function<void()> readFinished_;
};

}  // namespace halvo
