#pragma once

// Link supervision: whether the editor is online with the processor.
//
//   SupervisionTick()   the handler of the main window's 50 ms timer supervisionTimer: sync byte
//                       every 20 ticks while online, loss after 101 ticks without a received
//                       0xFF, identification request every 10 ticks while searching, the full
//                       read after going online, the graph's marker pulse; the loss shows its
//                       warning as a notice after the state has changed; once AppClosing is
//                       set the tick does nothing
//   GoOnline/GoOffline  the receive path's handshake and the failed request (LinkSupervisor)
//   OfflineModeChosen, OnlineModeChosen, ConnectStatusClicked   the user's choice
//
// Derived states: Searching (not Online, not OfflineMode), Online, Offline mode (OfflineMode).
//
// Wiring: LinkState first (DeviceLink needs it as its LinkSupervisor), then DeviceLink, the main
// window and BulkTransfer, then Attach(window, link, bulk) before the event loop runs. Until then
// the tick and the commands do nothing.
//
// While a request waits for its reply, the transport is waited on in slices of a millisecond
// (replyPoll) instead of at its next 5 ms poll: each slice sleeps in the transport's read until
// a report arrives or the millisecond is over, then lets the event loop run. A reply is taken
// the moment its last report arrives, so a request costs its transfer time, which is what a
// 27-request read needs to stay at the link's own pace. Nothing of this runs while no request
// waits: the idle and searching link keeps its 5 ms poll alone.
//
// The full read after the handshake runs from a queued call that the tick makes, not inside the
// tick: Qt never re-enters a timer's handler while it runs, so a read inside the tick would
// silence the tick (no sync bytes, no progress, no loss detection) for the whole read.

#include <QObject>
#include <QString>
#include <QTimer>

#include "link/link_supervisor.h"
#include "link/link_window.h"
#include "link/prompts.h"

namespace halvo {

class BulkTransfer;
class DeviceLink;
class UsbComm;

// Asked right before the full read that follows a handshake would replace the store. A gate
// that holds it (the store has edits the processor has not received) answers later through
// LinkState::ReleaseFullRead; the link stays online meanwhile, with its sync bytes.
class FullReadGate {
 public:
  virtual ~FullReadGate() = default;
  virtual bool HoldFullRead() = 0;
};

class LinkState : public QObject, public LinkSupervisor {
  Q_OBJECT

 public:
  static constexpr int kTickIntervalMs = 50;  // supervisionTimer
  static constexpr int kSyncEveryTicks = 20;
  // The link is lost on the tick that takes SupervisionTicks above this.
  static constexpr int kSupervisionLimitTicks = 100;
  static constexpr int kSearchEveryTicks = 10;
  static constexpr int kReplyPollMs = 1;

  static inline const QString kCaptionOffline = QStringLiteral("Orvane Entertainment - offline");
  static inline const QString kCaptionOnline = QStringLiteral("Orvane Entertainment - online");
  static inline const QString kCaptionOfflineMode =
      QStringLiteral("Orvane Entertainment - offline mode");
  // Captions of the hidden online switch, the button that holds whether online is allowed.
  static inline const QString kOnlineSwitchStartCaption = QStringLiteral("联机开启");
  static inline const QString kAllowOnline = QStringLiteral("Allow online");
  static inline const QString kNotAllowedOnline = QStringLiteral("Not allowed online");

  // cmdConnectStatus values.
  static constexpr int kStatusOffline = 0;
  static constexpr int kStatusOnline = 1;
  static constexpr int kStatusNotAllowed = 2;

  // appClosing is the application's AppClosing flag; it must outlive this object.
  LinkState(UsbComm& transport, Prompts& prompts, const bool& appClosing,
            QObject* parent = nullptr);

  void Attach(LinkWindow& window, DeviceLink& link, BulkTransfer& bulk);
  bool Attached() const { return window_ != nullptr; }
  // nullptr: the full read runs at once (halvo-ctl, unattended runs).
  void SetFullReadGate(FullReadGate* gate) { gate_ = gate; }
  // The gate holds the full read after the latest handshake.
  bool FullReadHeld() const { return fullReadHeld_; }
  // The held read starts on the next tick, without asking the gate again; nothing unless it is
  // held and the link still online.
  void ReleaseFullRead();

  void SupervisionTick();
  // Sends the identification request now instead of on the tenth searching tick (a program that
  // has just opened the device has nothing else to wait for); nothing unless searching.
  void IdentifyNow();

  // ---- LinkSupervisor ----
  bool Online() const override { return online_; }
  // Ignored while OfflineMode: a late answer to the last request must not take the link online
  // behind the user's back.
  void GoOnline(bool modelVariant) override;
  void GoOffline() override;
  void SyncReceived() override { supervisionTicks_ = 0; }
  bool AppClosing() const override { return appClosing_; }

  // ---- user commands ----
  void OfflineModeChosen();
  void OnlineModeChosen();
  void ConnectStatusClicked();

  // ---- state ----
  bool OfflineMode() const override { return offlineMode_; }
  bool Searching() const { return !online_ && !offlineMode_; }
  int SearchTicks() const { return searchTicks_; }
  int SyncTicks() const { return syncTicks_; }
  int SupervisionTicks() const { return supervisionTicks_; }
  bool BulkReadPending() const { return bulkReadPending_; }
  // The full read has been queued by a tick and has not started yet.
  bool BulkReadQueued() const { return bulkReadQueued_; }
  bool ModelVariant() const { return modelVariant_; }
  const QString& OnlineSwitchCaption() const { return onlineSwitchCaption_; }
  QTimer& ReplyPoll() { return replyPoll_; }

 private:
  void SendSyncByte();
  void SendIdentifyRequest();
  void StartPendingBulkRead();
  void RunFullBulkRead();
  // The caption that the state shows: online, offline mode or searching.
  void ShowStateCaption();
  // Tells the link's monitor the state (it keeps changes only).
  void RecordState();
  void ReplyPollTick();
  // The link left Online: a held read is no longer anyone's to release.
  void DropHeldRead();

  UsbComm& transport_;
  Prompts& prompts_;
  const bool& appClosing_;
  LinkWindow* window_ = nullptr;
  DeviceLink* link_ = nullptr;
  BulkTransfer* bulk_ = nullptr;

  bool online_ = false;
  bool offlineMode_ = false;
  int searchTicks_ = 0;
  int syncTicks_ = 0;
  int supervisionTicks_ = 0;
  bool bulkReadPending_ = false;
  bool bulkReadQueued_ = false;
  FullReadGate* gate_ = nullptr;
  bool fullReadHeld_ = false;
  bool gatePassed_ = false;
  bool modelVariant_ = false;
  QString onlineSwitchCaption_ = kOnlineSwitchStartCaption;
  QTimer replyPoll_;
};

}  // namespace halvo
