#include "link/bulk_transfer.h"

#include <QCoreApplication>

#include "link/device_link.h"
#include "link/link_window.h"
#include "params/page_tables.h"
#include "params/store_ops.h"
#include "params/undo_history.h"

namespace halvo {

namespace {

class RunningFlag {
 public:
  explicit RunningFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~RunningFlag() { flag_ = false; }
  RunningFlag(const RunningFlag&) = delete;
  RunningFlag& operator=(const RunningFlag&) = delete;

 private:
  bool& flag_;
};

int BlockArgument(const BulkPass& pass, int mode) {
  // Pages 8..10 lie above 2047, where the packet forces the argument to 0: the override names
  // the mode there.
  return pass.modeByteOverride ? mode : pass.slot * kDeviceModeCount + mode;
}

}  // namespace

BulkTransfer::BulkTransfer(ParamModel& model, DeviceLink& link, LinkWindow& window,
                           Prompts& prompts, UndoHistory& undo)
    : model_(model), link_(link), window_(window), prompts_(prompts), undo_(undo) {}

bool BulkTransfer::BulkRead(int mode, bool full, DeviceCommand command) {
  const RunningFlag running(running_);
  window_.SetMainEnabled(false);
  window_.ShowProgress(true);
  window_.CloseRecordingWindow();
  QCoreApplication::processEvents();

  bool ok = !full || ReadStatusAndVisibility(mode);
  if (ok) {
    window_.SetDeviceModeDisplay(mode);
    ok = ReadPages(mode, command);
  }
  if (ok) {
    for (int fader = 0; fader < kCommonFaderCount; ++fader) {
      window_.SetCommonFaderMaxValue(
          fader, model_.store.At(kFaderStepsFirstAddress + fader, kSlotSing)->Value);
    }
    // Pass 2 skips pages 1..3 and reads only the scene-dependent values of the others; the
    // shared values reach slot 1 here.
    MirrorSharedAfterRead(model_.store);
  }
  FinishRead();
  return ok;
}

bool BulkTransfer::ReadStatusAndVisibility(int& mode) {
  if (!link_.SendDeviceCommand(DeviceCommand::ReadStatus, 0, 0)) return false;
  const auto& reply = link_.ReplyBuffer();
  // A mode outside 0..10 would name another mode's slot in every block argument.
  if (link_.ReplyPayloadLength() < 2 || reply[1] > kMaxDeviceMode) {
    prompts_.Message(kDataCountMessage, PromptIcon::Warning);
    return false;
  }
  deviceMode_ = reply[1];
  mode = deviceMode_;

  for (int page = 0; page < kVisibilityPageCount; ++page) {
    if (!link_.SendDeviceCommand(DeviceCommand::ReadVisibility, 0, page)) return false;
    const int items = PageItemCount(page);
    const int payload = link_.ReplyPayloadLength();
    // Bytes past the reply's payload belong to an older frame: those items keep their flag.
    for (int item = 0; item < items && 2 * item + 1 < payload; ++item) {
      model_.visibility.SetItemVisibility(
          item, page, link_.ReplyBuffer()[static_cast<std::size_t>(2 * item + 1)] & 1);
    }
  }
  ApplyItemVisibility(model_.visibility);
  return true;
}

bool BulkTransfer::ReadPages(int mode, DeviceCommand command) {
  for (const BulkPass& pass : kBulkPasses) {
    for (int i = 0; i < pass.pageCount; ++i) {
      const int page = pass.pages[static_cast<std::size_t>(i)];
      if (pass.modeByteOverride) link_.SetModeByteOverride(mode);
      const int first = model_.state.PageFirstAddress[static_cast<std::size_t>(page)];
      if (!link_.SendDeviceCommand(command, BlockArgument(pass, mode), first)) {
        link_.SetModeByteOverride(0);  // a request that was never built leaves it pending
        return false;
      }
      if (!ParseBlock(page, pass.slot)) return false;
    }
  }
  return true;
}

bool BulkTransfer::ParseBlock(int page, int slot) {
  const int first = model_.state.PageFirstAddress[static_cast<std::size_t>(page)];
  const int last = model_.state.PageLastAddress[static_cast<std::size_t>(page)];
  const int payload = link_.ReplyPayloadLength();
  const std::uint8_t* bytes = link_.ReplyBuffer().data();
  int p = 0;
  bool complete = true;
  for (int address = first; address <= last; ++address) {
    ParamRecord* record = model_.store.At(address, slot);
    if (record == nullptr) {
      complete = false;
      break;
    }
    // Pages 8..10 hold plain values only, whatever their Kind says.
    const bool band = address < kFirstSharedAddress && TravelsAsBand(model_.store, address);
    const int size = RecordWireSize(band);
    // A short reply: the records it carries are taken, nothing is read past its end.
    if (p + size > payload) {
      complete = false;
      break;
    }
    DecodeRecord(bytes + p, band, *record);
    p += size;
  }
  if (complete && p == payload) return true;
  prompts_.Message(kDataCountMessage, PromptIcon::Warning);
  return false;
}

void BulkTransfer::FinishRead() {
  const int scene = model_.store.At(kSceneAddress, kSlotSing)->Value;
  // The scene indexes the store's slots and the SING/DISCO buttons: only 0 and 1 are scenes.
  model_.state.CurrentMode = scene == kSlotDisco ? kSlotDisco : kSlotSing;
  model_.state.AutoModeControl = model_.store.At(kAutoControlAddress, kSlotSing)->Value != 0;
  window_.ShowScene(model_.state.CurrentMode, model_.state.AutoModeControl);
  window_.SetMainEnabled(true);
  window_.RefreshPageControls();
  window_.ShowProgress(false);
  undo_.ClearUndoHistory();
  if (readFinished_) readFinished_();
}

bool BulkTransfer::BulkWrite(int mode) {
  const RunningFlag running(running_);
  window_.SetMainEnabled(false);
  window_.ShowProgress(true);
  QCoreApplication::processEvents();

  const bool ok = WritePages(mode);
  // A request that was never sent (a page too long for one packet, another request running) is
  // a fault of the editor; a request without a reply has had its own message.
  if (!ok && link_.LastFailure() != DeviceLink::Failure::NoReply) {
    prompts_.Message(kWriteErrorMessage, PromptIcon::Error);
  }
  window_.ShowProgress(false);
  window_.SetMainEnabled(true);
  undo_.ClearUndoHistory();
  return ok;
}

bool BulkTransfer::WritePages(int mode) {
  for (const BulkPass& pass : kBulkPasses) {
    for (int i = 0; i < pass.pageCount; ++i) {
      const int page = pass.pages[static_cast<std::size_t>(i)];
      if (pass.modeByteOverride) link_.SetModeByteOverride(mode);
      const int first = model_.state.PageFirstAddress[static_cast<std::size_t>(page)];
      if (!link_.SendDeviceCommand(DeviceCommand::WriteBlock, BlockArgument(pass, mode), first)) {
        link_.SetModeByteOverride(0);
        return false;
      }
    }
  }
  return true;
}

}  // namespace halvo
