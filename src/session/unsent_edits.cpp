#include "session/unsent_edits.h"

#include "link/bulk_transfer.h"
#include "link/device_link.h"
#include "link/link_window.h"
#include "params/store_ops.h"

namespace halvo {

UnsentEdits::UnsentEdits(ParamModel& model, DeviceLink& link, LinkState& state, BulkTransfer& bulk,
                         LinkWindow& window, QObject* parent)
    : QObject(parent),
      model_(model),
      link_(link),
      state_(state),
      bulk_(bulk),
      window_(window),
      processorImage_(model.store) {
  connect(&link_, &DeviceLink::ParameterWritten, this, &UnsentEdits::TakeRecord);
  bulk_.SetReadFinishedListener([this] { processorImage_ = model_.store; });
  state_.SetFullReadGate(this);
}

UnsentEdits::~UnsentEdits() {
  state_.SetFullReadGate(nullptr);
  bulk_.SetReadFinishedListener({});
}

void UnsentEdits::TakeRecord(int address, int slot) {
  const ParamRecord* sent = model_.store.At(address, slot);
  if (sent == nullptr) return;
  // A record both scenes share was written to both slots of the store, and the processor keeps
  // it once.
  const bool shared = address >= kFirstSharedAddress || sent->PerMode == kFalse;
  for (int s : {kSlotSing, kSlotDisco}) {
    if (s == slot || shared) *processorImage_.At(address, s) = *model_.store.At(address, s);
  }
}

std::vector<RecordDifference> UnsentEdits::Waiting() const {
  return WireDifferences(model_, processorImage_);
}

bool UnsentEdits::ReadWaiting() const {
  return asking_ && state_.Online() && state_.FullReadHeld();
}

bool UnsentEdits::HoldFullRead() {
  if (asking_) return true;
  if (!Any()) return false;
  asking_ = true;
  emit EditsWaiting();
  return true;
}

bool UnsentEdits::WriteToProcessor() {
  // Answered also when the link went meanwhile: its next appearance asks again.
  asking_ = false;
  if (!state_.Online() || !state_.FullReadHeld()) return false;
  window_.SetMainEnabled(false);
  window_.ShowProgress(true);
  bool ok = true;
  for (const RecordDifference& d : Waiting()) {
    // Taken from the image once sent: the second slot of a shared record is already there.
    const ParamRecord* known = processorImage_.At(d.address, d.slot);
    const ParamRecord* edited = model_.store.At(d.address, d.slot);
    if (known != nullptr && edited != nullptr && *known == *edited) continue;
    if (!link_.SendWriteParameter(d.address, d.slot)) {
      ok = false;
      break;
    }
  }
  window_.ShowProgress(false);
  window_.SetMainEnabled(true);
  if (!ok) return false;
  state_.ReleaseFullRead();
  return true;
}

bool UnsentEdits::ReadProcessor() {
  asking_ = false;
  if (!state_.Online() || !state_.FullReadHeld()) return false;
  state_.ReleaseFullRead();
  return true;
}

}  // namespace halvo
