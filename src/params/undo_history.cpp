#include "params/undo_history.h"

#include "params/store_ops.h"

namespace halvo {
namespace {

UndoRecord Keep(const ParamRecord& r) {
  return {r.Value, r.QType, r.FreqIndex, r.GainCode, r.QIndex, r.SlopeIndex, r.EQdisabled};
}

bool SameBand(const ParamRecord& r, const UndoRecord& u) {
  return r.QType == u.QType && r.FreqIndex == u.FreqIndex && r.GainCode == u.GainCode &&
         r.QIndex == u.QIndex && r.SlopeIndex == u.SlopeIndex && r.EQdisabled == u.EQdisabled;
}

// Ends the busy state on every way out of a restore.
class BusyScope {
 public:
  explicit BusyScope(const std::function<void(bool)>& busy) : busy_(busy) {
    if (busy_) busy_(true);
  }
  ~BusyScope() {
    if (busy_) busy_(false);
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  const std::function<void(bool)>& busy_;
};

}  // namespace

UndoHistory::UndoHistory(ParamModel& model, Callbacks callbacks)
    : model_(model), callbacks_(std::move(callbacks)) {}

UndoRecord* UndoHistory::Snapshot(int position) {
  // Taken on the first snapshot: 1.7 MB a program that never edits need not clear at start.
  if (snapshots_.empty()) snapshots_.resize(static_cast<std::size_t>(kDepth) * kAddresses);
  const int physical = (ringStart_ + position) % kDepth;
  return &snapshots_[static_cast<std::size_t>(physical) * kAddresses];
}

void UndoHistory::ClearUndoHistory() {
  undoPosition_ = -1;
  redoLimit_ = -1;
  // A burst that was open before the clear took its snapshot in the old history: the next edit
  // must take a new one, or it could not be undone.
  editBurstOpen_ = false;
  if (callbacks_.Changed) callbacks_.Changed();
}

void UndoHistory::PushUndoSnapshot() { Push(true); }

void UndoHistory::Push(bool discardRedo) {
  if (undoPosition_ >= kDepth - 1) {
    ringStart_ = (ringStart_ + 1) % kDepth;  // the oldest snapshot is lost
    undoPosition_ = kDepth - 1;
  } else {
    ++undoPosition_;
  }
  UndoRecord* snapshot = Snapshot(undoPosition_);
  const int slot = model_.state.CurrentMode;
  for (int a = 0; a < kAddresses; ++a) {
    if (const ParamRecord* r = model_.store.At(a, slot)) snapshot[a] = Keep(*r);
  }
  // A new edit after an undo starts a new branch: the undone snapshots above it are dropped,
  // so redo never brings back a state that the edit has replaced.
  if (discardRedo || redoLimit_ < undoPosition_) redoLimit_ = undoPosition_;
  if (callbacks_.Changed) callbacks_.Changed();
}

void UndoHistory::BeginEditStep() {
  if (!editBurstOpen_) {
    editBurstOpen_ = true;
    PushUndoSnapshot();
  }
  if (callbacks_.RestartBurstTimer) callbacks_.RestartBurstTimer();
}

bool UndoHistory::UndoStep() {
  if (undoPosition_ == -1) return false;
  Push(false);  // the current state becomes available to redo
  --undoPosition_;
  Restore(undoPosition_);
  --undoPosition_;
  if (callbacks_.Refresh) callbacks_.Refresh();
  if (callbacks_.Changed) callbacks_.Changed();
  return true;
}

bool UndoHistory::RedoStep() {
  if (redoLimit_ == -1 || undoPosition_ + 2 > redoLimit_) return false;
  Restore(undoPosition_ + 2);
  ++undoPosition_;
  if (callbacks_.Refresh) callbacks_.Refresh();
  if (callbacks_.Changed) callbacks_.Changed();
  return true;
}

void UndoHistory::Restore(int position) {
  BusyScope busy(callbacks_.Busy);
  const UndoRecord* snapshot = Snapshot(position);
  const int slot = model_.state.CurrentMode;
  for (int a = 0; a < kAddresses; ++a) {
    const ParamRecord* current = model_.store.At(a, slot);
    if (current == nullptr || !IsTrue(current->Defined)) continue;
    const UndoRecord& kept = snapshot[a];
    if (current->Kind == kKindBand) {
      if (SameBand(*current, kept)) continue;
      WriteRecord(model_.store, a, slot, [&kept](ParamRecord& r) {
        r.QType = kept.QType;
        r.FreqIndex = kept.FreqIndex;
        r.GainCode = kept.GainCode;
        r.QIndex = kept.QIndex;
        r.SlopeIndex = kept.SlopeIndex;
        r.EQdisabled = kept.EQdisabled;
      });
    } else {
      if (current->Value == kept.Value) continue;
      WriteValue(model_.store, a, slot, kept.Value);
    }
    // The link layer has reported a failed send and gone offline; the addresses above keep
    // their current values.
    if (callbacks_.Online && callbacks_.Online() && callbacks_.Send && !callbacks_.Send(a)) break;
  }
}

}  // namespace halvo
