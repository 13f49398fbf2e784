#pragma once

namespace halvo {

// What the packet layer (DeviceLink) needs from the link supervision and the application. The
// supervision implements it; tests implement it with plain flags.
class LinkSupervisor {
 public:
  virtual ~LinkSupervisor() = default;

  // The processor answered the identification request and the link has not been lost since.
  virtual bool Online() const = 0;
  // Called by the receive path for a valid identification reply while not online; modelVariant
  // is true for the reduced variant of the processor.
  virtual void GoOnline(bool modelVariant) = 0;
  // Called after a request failed all its attempts (the time-out message, if any, has been
  // shown before).
  virtual void GoOffline() = 0;
  // A sync byte 0xFF arrived (at any position of the received byte stream).
  virtual void SyncReceived() = 0;
  // The application is closing: a waiting request ends at once and no message is shown.
  virtual bool AppClosing() const = 0;
  // The user forbade the search (offline mode).
  virtual bool OfflineMode() const { return false; }
};

}  // namespace halvo
