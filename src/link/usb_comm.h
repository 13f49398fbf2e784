#pragma once

// USB_Comm: finds the processor among the HID devices, writes byte strings as output reports
// and polls input reports, raising DataArrival with their payload. It knows nothing of frames.
//
//   Connect()          find and open the device now (raises Plug)
//   SendData(bytes)    write as output reports: id 1, count, payload, zero fill
//   PollTick()         pollTimer handler: drain input reports (5 ms) while open; every 101st tick
//                      look whether the device is still listed; search (500 ms) while closed
//   ReadData(out)      one report on demand, only while AutoReadData is false
//   Start() / Stop()   pollTimer on/off, as when the component runs in a window
//   Finding()          what the last search found: the open device, none, one without access
//                      rights, or one that cannot be used (and why)
//
// A working handle is kept. On Linux the close of the last handle of a HID interface stops the
// kernel's polling of the device and drops the input reports on their way, and the next open
// blocks for 50 ms; re-opening at a fixed rhythm would lose a reply every half second. The
// handle is closed after a read or write error, or when its device is no longer listed; the
// search that follows runs at most every 500 ms. Interfaces refused once (wrong reports) are
// not opened again until they leave the list. A device that is listed but may not be opened is
// explained once per appearance, without waiting for the user.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "link/hid_backend.h"
#include "link/prompts.h"

namespace halvo {

struct DeviceFinding {
  // Held: another program (halvo-agent) owns it; reason says which and how to stop it.
  enum class Status { NoDevice, Open, NoAccess, NotUsable, Held };
  Status status = Status::NoDevice;
  int vendorId = -1;
  int productId = -1;
  QString path;
  // NotUsable: why; NoAccess: the system's words for it.
  QString reason;
  int interfaceNumber = -1;
  // Interfaces listed with the processor's ids.
  int listed = 0;
  // NoAccess: the backend's own advice (a report socket's owner and mode); empty for a USB
  // device, whose fix is the udev rule.
  QString advice;
  friend bool operator==(const DeviceFinding&, const DeviceFinding&) = default;
};

// One paragraph for the user; for NoAccess it names the fix.
QString DescribeFinding(const DeviceFinding& finding);
// The udev rule to name for a USB device this user may not open: the installed one when the
// program runs installed (programFolder is PREFIX/bin), the source tree's when it runs from
// the build tree buildRoot of sourceRoot.
QString UdevRuleAdvice(const QString& programFolder, const QString& buildRoot,
                       const QString& sourceRoot);
// For this program.
QString UdevRuleAdvice();
// halvo-editor --check-device: 0 found and usable, 1 none usable, 2 found without access.
int DeviceCheckExitCode(const DeviceFinding& finding);

class UsbComm : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString VendorID READ VendorID WRITE SetVendorID)
  Q_PROPERTY(QString ProductID READ ProductID WRITE SetProductID)
  Q_PROPERTY(bool AutoReadData READ AutoReadData WRITE SetAutoReadData)
  Q_PROPERTY(int ReadTimeOut READ ReadTimeOut WRITE SetReadTimeOut)

 public:
  using Clock = std::chrono::steady_clock;

  static constexpr int kPollIntervalMs = 5;
  // The device is looked at (or, with ReopenPolicy::EveryCheck, re-opened) on the tick after
  // this many ticks.
  static constexpr int kReopenAfterTicks = 100;
  // Searches while no device is open are at least this far apart.
  static constexpr int kSearchIntervalMs = 500;
  static constexpr int kDrainWaitMs = 1;
  // Report id, count and at most 65 payload bytes.
  static constexpr int kReportBufferSize = 67;
  static constexpr std::uint8_t kOutputReportId = kProcessorOutputReportId;
  static constexpr std::uint8_t kInputReportId = kProcessorInputReportId;
  static inline const QString kDefaultVendorID = QStringLiteral("&H473");
  static inline const QString kDefaultProductID = QStringLiteral("&H3023");
  static inline const QString kDeviceFailedMessage = QStringLiteral("操作USB设备失败！");

  enum class ReopenPolicy {
    WhenBroken,  // keep a working handle (hidraw: closing one loses input)
    EveryCheck,  // close and open again at every check, harmless where a close loses nothing
  };

  UsbComm(HidBackend& backend, Prompts& prompts, QObject* parent = nullptr);
  ~UsbComm() override;

  QString VendorID() const { return vendorId_; }
  void SetVendorID(const QString& id) { vendorId_ = id; }
  QString ProductID() const { return productId_; }
  void SetProductID(const QString& id) { productId_ = id; }
  bool AutoReadData() const { return autoReadData_; }
  void SetAutoReadData(bool on);
  int ReadTimeOut() const { return readTimeOut_; }
  void SetReadTimeOut(int ms) { readTimeOut_ = ms; }
  void SetReopenPolicy(ReopenPolicy policy) { reopenPolicy_ = policy; }
  // Tests move time on by hand.
  void SetClock(std::function<Clock::time_point()> now) { now_ = std::move(now); }

  bool Connect();
  bool SendData(std::span<const std::uint8_t> bytes);
  bool SendData(const QByteArray& bytes);
  bool ReadData(QByteArray& out);
  void PollTick();
  // Raises DataArrival for the input reports already waiting, without waiting and without
  // counting a poll tick. Does nothing inside a DataArrival handler of a running drain.
  void DrainInput() { Drain(0, 0); }
  // As DrainInput, but waits up to waitMs for the first report when none is waiting (a backend
  // that knows nothing can arrive returns at once). Returns the reports read. A request's wait
  // sleeps here, so a report is taken the moment it arrives, not at the next timer tick.
  int AwaitInput(int waitMs) { return Drain(waitMs, 0); }

  void Start();
  void Stop();
  // Closes the device; the next Connect opens it again.
  void Close();

  bool IsOpen() const { return handle_ != nullptr; }
  int InputReportLength() const { return inputReportLength_; }
  int OutputReportLength() const { return outputReportLength_; }
  int UsbPlugTicks() const { return usbplugticks_; }
  QTimer& PollTimer() { return pollTimer_; }
  // The poll interval while open; 5 ms unless a benchmark asks for another cadence.
  void SetPollInterval(int ms);

  const DeviceFinding& Finding() const { return finding_; }
  bool AccessDenied() const { return finding_.status == DeviceFinding::Status::NoAccess; }
  QString AccessDeniedPath() const { return AccessDenied() ? finding_.path : QString(); }
  bool Held() const { return finding_.status == DeviceFinding::Status::Held; }

  // "&H1210" -> 0x1210; a text without the prefix is decimal; -1 when it is no number.
  static int ParseId(const QString& text);

 signals:
  void DataArrival(const QByteArray& bytes);
  void Plug(bool found);

 private:
  bool ConnectIfDue();
  // The 101st tick: is the open device still there?
  void CheckOpenDevice();
  void ForgetVanished(const std::vector<HidDeviceInfo>& listed);
  void Reject(const std::string& path, const std::string& reason, bool oversize = false);
  void Publish(const DeviceFinding& finding);
  void UpdateTimerInterval();
  bool WriteOneReport(std::span<const std::uint8_t> payload);
  // Raises DataArrival for one input report when it carries something.
  void Deliver(std::span<const std::uint8_t> report);
  // Reads every report waiting on the handle, the first with firstWaitMs, the others with
  // nextWaitMs, and returns how many it read; a read error closes the handle.
  int Drain(int firstWaitMs, int nextWaitMs);
  std::pair<int, int> Ids() const;

  HidBackend& backend_;
  Prompts& prompts_;
  QString vendorId_ = kDefaultVendorID;
  QString productId_ = kDefaultProductID;
  bool autoReadData_ = true;
  int readTimeOut_ = 500;
  ReopenPolicy reopenPolicy_ = ReopenPolicy::WhenBroken;
  std::function<Clock::time_point()> now_ = [] { return Clock::now(); };

  std::unique_ptr<HidHandle> handle_;
  std::string handlePath_;
  int inputReportLength_ = 0;
  int outputReportLength_ = 0;
  int usbplugticks_ = 0;
  int pollIntervalMs_ = kPollIntervalMs;
  QTimer pollTimer_;
  bool running_ = false;
  bool draining_ = false;
  std::optional<Clock::time_point> lastSearch_;
  // Interfaces refused, by path, with the reason; forgotten when they leave the list.
  std::map<std::string, std::string> rejected_;
  // Paths whose missing access rights have been explained during this appearance.
  std::set<std::string> accessExplained_;
  // The holder last explained; told again only when another one holds the device.
  QString heldExplained_;
  DeviceFinding finding_;
};

}  // namespace halvo
