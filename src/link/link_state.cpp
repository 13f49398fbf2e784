#include "link/link_state.h"

#include <QElapsedTimer>
#include <QMetaObject>

#include "link/bulk_transfer.h"
#include "link/device_link.h"
#include "link/packet.h"
#include "link/usb_comm.h"

namespace halvo {

LinkState::LinkState(UsbComm& transport, Prompts& prompts, const bool& appClosing, QObject* parent)
    : QObject(parent), transport_(transport), prompts_(prompts), appClosing_(appClosing) {
  replyPoll_.setInterval(kReplyPollMs);
  replyPoll_.setTimerType(Qt::PreciseTimer);
  connect(&replyPoll_, &QTimer::timeout, this, &LinkState::ReplyPollTick);
}

void LinkState::Attach(LinkWindow& window, DeviceLink& link, BulkTransfer& bulk) {
  window_ = &window;
  link_ = &link;
  bulk_ = &bulk;
  connect(link_, &DeviceLink::RequestSent, &replyPoll_, qOverload<>(&QTimer::start),
          Qt::UniqueConnection);
  RecordState();
}

void LinkState::RecordState() {
  if (link_ == nullptr) return;
  link_->Monitor().StateChanged(online_        ? LinkHealthState::Online
                                : offlineMode_ ? LinkHealthState::OfflineMode
                                               : LinkHealthState::Searching);
}

void LinkState::ReplyPollTick() {
  if (!link_->WaitInProgress()) {
    replyPoll_.stop();
    return;
  }
  // The slice goes on while reports keep coming, so the next one finds the thread asleep in
  // the read, not in the event loop waiting for a timer that the dispatcher rounds to whole
  // milliseconds. A read that brings nothing ends it (it waited its millisecond, or the
  // transport cannot wait): the event loop runs, and the next tick, already due, comes back.
  QElapsedTimer slice;
  slice.start();
  while (link_->ReplyPending() && transport_.AwaitInput(kReplyPollMs) > 0 &&
         slice.elapsed() < kReplyPollMs) {
  }
}

void LinkState::SupervisionTick() {
  // A tick can still run inside the close sequence's event processing: once closing, it
  // starts no frame and no read.
  if (!Attached() || appClosing_) return;
  if (online_) {
    if (++syncTicks_ >= kSyncEveryTicks) {
      syncTicks_ = 0;
      SendSyncByte();
      if (window_->ProgressShowContent()) window_->SetProgressValue(window_->ProgressValue() + 1);
    }
    if (++supervisionTicks_ > kSupervisionLimitTicks) {
      online_ = false;
      DropHeldRead();
      link_->Monitor().StateChanged(LinkHealthState::Lost);
      // A waiting request is abandoned: it makes no further attempt once the link is offline.
      link_->EndPendingRequest();
      window_->SetConnectStatus(kStatusOffline);
      window_->SetCaption(kCaptionOffline);
      // Qt does not re-enter this handler while it runs: a box that waited here for the user
      // would stop the search until it was closed. The notice returns at once.
      prompts_.Notice(DeviceLink::kTimeoutMessage, PromptIcon::Warning);
    }
  }
  if (!online_) {
    supervisionTicks_ = 0;
    syncTicks_ = 0;
  }
  if (online_ || offlineMode_) {
    searchTicks_ = 0;
  } else if (++searchTicks_ >= kSearchEveryTicks) {
    searchTicks_ = 0;
    SendIdentifyRequest();
  }
  if (bulkReadPending_) {
    bulkReadPending_ = false;
    StartPendingBulkRead();
  }
  window_->MarkerPulseTick();
}

void LinkState::IdentifyNow() {
  if (!Attached() || !Searching()) return;
  searchTicks_ = 0;
  SendIdentifyRequest();
}

void LinkState::SendSyncByte() {
  const std::uint8_t sync[] = {kSyncByte};
  transport_.SendData(sync);
  link_->Monitor().SyncSent();
}

void LinkState::SendIdentifyRequest() {
  // The reply must start a frame of its own: a half-received frame is dropped.
  link_->ResetAssembly();
  const auto request = BuildIdentifyRequest();
  transport_.SendData(request);
  link_->Monitor().IdentifySent(request);
}

void LinkState::StartPendingBulkRead() {
  if (bulkReadQueued_) return;
  bulkReadQueued_ = true;
  QMetaObject::invokeMethod(this, &LinkState::RunFullBulkRead, Qt::QueuedConnection);
}

void LinkState::RunFullBulkRead() {
  bulkReadQueued_ = false;
  if (!online_ || !Attached()) return;
  // Another transfer or request is running (the link was lost and found again during it):
  // the read starts on a later tick, once that one has ended.
  if (bulk_->Running() || link_->Busy()) {
    bulkReadPending_ = true;
    return;
  }
  if (gate_ != nullptr && !gatePassed_) {
    if (gate_->HoldFullRead()) {
      fullReadHeld_ = true;
      return;
    }
  }
  gatePassed_ = false;
  bulk_->BulkRead(0, true, DeviceCommand::ReadBlock);
}

void LinkState::ReleaseFullRead() {
  if (!fullReadHeld_ || !online_) return;
  fullReadHeld_ = false;
  gatePassed_ = true;
  bulkReadPending_ = true;
}

void LinkState::DropHeldRead() {
  fullReadHeld_ = false;
  gatePassed_ = false;
}

void LinkState::GoOnline(bool modelVariant) {
  if (offlineMode_ || !Attached()) return;
  modelVariant_ = modelVariant;
  window_->ShowFirstPage();
  window_->ApplyModelVariant(modelVariant_);
  online_ = true;
  RecordState();
  window_->SetConnectStatus(kStatusOnline);
  window_->SetCaption(kCaptionOnline);
  bulkReadPending_ = true;
}

void LinkState::GoOffline() {
  if (online_ && link_ != nullptr) link_->Monitor().StateChanged(LinkHealthState::Lost);
  online_ = false;
  DropHeldRead();
  // The user's choice of offline mode came first and already shows; a request that failed
  // after it must not replace that with the searching caption.
  if (!Attached() || offlineMode_) return;
  window_->SetConnectStatus(kStatusOffline);
  window_->SetCaption(kCaptionOffline);
}

void LinkState::OfflineModeChosen() {
  if (!Attached()) return;
  window_->SetMenuTicks(false, true);
  offlineMode_ = true;
  online_ = false;
  DropHeldRead();
  RecordState();
  window_->SetConnectStatus(kStatusOffline);
  window_->SetCaption(kCaptionOfflineMode);
}

void LinkState::OnlineModeChosen() {
  if (!Attached()) return;
  window_->SetMenuTicks(true, false);
  offlineMode_ = false;
  RecordState();
  ShowStateCaption();
}

void LinkState::ConnectStatusClicked() {
  if (!Attached()) return;
  if (onlineSwitchCaption_ != kAllowOnline) {
    onlineSwitchCaption_ = kAllowOnline;
    offlineMode_ = false;
    window_->SetConnectStatus(online_ ? kStatusOnline : kStatusOffline);
  } else {
    onlineSwitchCaption_ = kNotAllowedOnline;
    offlineMode_ = true;
    online_ = false;
    DropHeldRead();
    window_->SetConnectStatus(kStatusNotAllowed);
  }
  RecordState();
  ShowStateCaption();
}

void LinkState::ShowStateCaption() {
  window_->SetCaption(online_        ? kCaptionOnline
                      : offlineMode_ ? kCaptionOfflineMode
                                     : kCaptionOffline);
}

}  // namespace halvo
