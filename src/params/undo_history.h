#pragma once

// Undo/redo over whole snapshots of the scene-dependent store (addresses 0..2047, slot
// CurrentMode), 30 deep. Qt-free: the editor owns editBurstTimer and the link, and plugs them
// in as callbacks.
//
//   UndoHistory history(model, {.Online = ..., .Send = ..., .RestartBurstTimer = ...});
//   ClearUndoHistory()   empty (window load, scene change, preset open, end of bulk transfers)
//   PushUndoSnapshot()   before a list/switch edit or a page reset; discards the redo branch
//   BeginEditStep()      before every fader or graph edit below 2048: one snapshot per burst,
//                        restarts the burst timer
//   BurstTimeout()       editBurstTimer's handler (1000 ms): ends the burst
//   UndoStep()/RedoStep() cmdUndo/cmdRedo; true when a snapshot was restored
//
// A restore writes only the addresses whose kept fields differ, through WriteRecord (so
// shared records reach both scene slots), and while Online() sends each one with Send(address),
// stopping at the first failed send. Busy(true/false) brackets it (the window is disabled
// while the sends wait); Refresh() follows every undo and redo step.

#include <cstdint>
#include <functional>
#include <vector>

#include "params/model.h"

namespace halvo {

// The fields of one address a snapshot keeps (Kind, Defined and PerMode never change by edits).
struct UndoRecord {
  std::int32_t Value = 0;
  std::uint8_t QType = 0;
  std::int32_t FreqIndex = 0;
  std::int32_t GainCode = 0;
  std::int32_t QIndex = 0;
  std::int32_t SlopeIndex = 0;
  StoredBool EQdisabled = kFalse;
};

class UndoHistory {
 public:
  static constexpr int kDepth = 30;
  static constexpr int kAddresses = kFirstSharedAddress;  // 0..2047
  static constexpr int kBurstTimeoutMs = 1000;

  struct Callbacks {
    std::function<bool()> Online;             // unset: offline
    std::function<bool(int address)> Send;    // SendDeviceCommand(WriteParameter, 0, address)
    std::function<void()> RestartBurstTimer;  // stop and start editBurstTimer
    std::function<void(bool busy)> Busy;      // true before a restore, false after it, always
    std::function<void()> Refresh;            // RefreshPageControls
    std::function<void()> Changed;            // CanUndo/CanRedo may answer otherwise now
  };

  explicit UndoHistory(ParamModel& model, Callbacks callbacks = {});
  void SetCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }

  void ClearUndoHistory();
  void PushUndoSnapshot();
  void BeginEditStep();
  void BurstTimeout() { editBurstOpen_ = false; }
  bool UndoStep();
  bool RedoStep();

  int UndoPosition() const { return undoPosition_; }
  int RedoLimit() const { return redoLimit_; }
  bool EditBurstOpen() const { return editBurstOpen_; }
  bool CanUndo() const { return undoPosition_ != -1; }
  bool CanRedo() const { return redoLimit_ != -1 && undoPosition_ + 2 <= redoLimit_; }

 private:
  void Push(bool discardRedo);
  void Restore(int position);
  UndoRecord* Snapshot(int position);

  ParamModel& model_;
  Callbacks callbacks_;
  // kDepth snapshots of kAddresses records, snapshot after snapshot. The ring's oldest
  // snapshot sits at ringStart_, so dropping it moves no data.
  std::vector<UndoRecord> snapshots_;
  int ringStart_ = 0;
  int undoPosition_ = -1;
  int redoLimit_ = -1;
  bool editBurstOpen_ = false;
};

}  // namespace halvo
