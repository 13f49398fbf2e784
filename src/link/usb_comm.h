#pragma once

// USB_Comm: finds the processor among the HID devices, writes byte strings as output reports
// and polls input reports, raising DataArrival with their payload. It knows nothing of frames.
//
//   Connect()          find and open the device (raises Plug)
//   SendData(bytes)    write as output reports: id 1, count, payload, zero fill
//   PollTick()         pollTimer handler (5 ms): re-open every 101st tick, drain input reports
//   ReadData(out)      one report on demand, only while AutoReadData is false
//   Start() / Stop()   pollTimer on/off, as when the component runs in a window
//   AccessDenied()     a matching device was enumerated but could not be opened (access rights)

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <span>

#include "link/hid_backend.h"
#include "link/prompts.h"

namespace halvo {

class UsbComm : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString VendorID READ VendorID WRITE SetVendorID)
  Q_PROPERTY(QString ProductID READ ProductID WRITE SetProductID)
  Q_PROPERTY(bool AutoReadData READ AutoReadData WRITE SetAutoReadData)
  Q_PROPERTY(int ReadTimeOut READ ReadTimeOut WRITE SetReadTimeOut)

 public:
  static constexpr int kPollIntervalMs = 5;
  // The device is closed and opened again on the tick after this many ticks.
  static constexpr int kReopenAfterTicks = 100;
  static constexpr int kDrainWaitMs = 1;
  // Report id, count and at most 65 payload bytes.
  static constexpr int kReportBufferSize = 67;
  static constexpr std::uint8_t kOutputReportId = 1;
  static constexpr std::uint8_t kInputReportId = 2;
  static inline const QString kDefaultVendorID = QStringLiteral("&H473");
  static inline const QString kDefaultProductID = QStringLiteral("&H3023");
  static inline const QString kDeviceFailedMessage = QStringLiteral("操作USB设备失败！");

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

  bool Connect();
  bool SendData(std::span<const std::uint8_t> bytes);
  bool SendData(const QByteArray& bytes);
  bool ReadData(QByteArray& out);
  void PollTick();
  // Raises DataArrival for the input reports already waiting, without waiting and without
  // counting a poll tick (the re-open rhythm stays the poll's). A request's wait calls it every
  // millisecond so that a reply is taken when it arrives, not at the next 5 ms poll. Does
  // nothing inside a DataArrival handler of a running drain.
  void DrainInput() { Drain(0); }

  void Start();
  void Stop();
  // Closes the device; the next Connect opens it again.
  void Close();

  bool IsOpen() const { return handle_ != nullptr; }
  int InputReportLength() const { return inputReportLength_; }
  int OutputReportLength() const { return outputReportLength_; }
  int UsbPlugTicks() const { return usbplugticks_; }
  QTimer& PollTimer() { return pollTimer_; }
  // The poll interval; 5 ms unless a benchmark asks for another cadence.
  void SetPollInterval(int ms) { pollTimer_.setInterval(ms); }

  bool AccessDenied() const { return accessDenied_; }
  QString AccessDeniedPath() const { return accessDeniedPath_; }

  // "&H1210" -> 0x1210; a text without the prefix is decimal; -1 when it is no number.
  static int ParseId(const QString& text);

 signals:
  void DataArrival(const QByteArray& bytes);
  void Plug(bool found);

 private:
  bool WriteOneReport(std::span<const std::uint8_t> payload);
  // Raises DataArrival for one input report when it carries something.
  void Deliver(std::span<const std::uint8_t> report);
  // Reads every report waiting on the handle, each with the given wait.
  void Drain(int waitMs);

  HidBackend& backend_;
  Prompts& prompts_;
  QString vendorId_ = kDefaultVendorID;
  QString productId_ = kDefaultProductID;
  bool autoReadData_ = true;
  int readTimeOut_ = 500;

  std::unique_ptr<HidHandle> handle_;
  int inputReportLength_ = 0;
  int outputReportLength_ = 0;
  int usbplugticks_ = 0;
  QTimer pollTimer_;
  bool running_ = false;
  bool accessDenied_ = false;
  QString accessDeniedPath_;
  bool oversizeReported_ = false;
  bool draining_ = false;
};

}  // namespace halvo
