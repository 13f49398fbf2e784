#include "link/usb_comm.h"

#include <algorithm>
#include <vector>

namespace halvo {

UsbComm::UsbComm(HidBackend& backend, Prompts& prompts, QObject* parent)
    : QObject(parent), backend_(backend), prompts_(prompts) {
  pollTimer_.setInterval(kPollIntervalMs);
  pollTimer_.setTimerType(Qt::PreciseTimer);
  connect(&pollTimer_, &QTimer::timeout, this, &UsbComm::PollTick);
}

UsbComm::~UsbComm() { Close(); }

void UsbComm::SetAutoReadData(bool on) {
  autoReadData_ = on;
  if (!on) Stop();
}

void UsbComm::Start() {
  if (!autoReadData_) return;
  running_ = true;
  pollTimer_.start();
}

void UsbComm::Stop() {
  running_ = false;
  pollTimer_.stop();
}

void UsbComm::Close() { handle_.reset(); }

int UsbComm::ParseId(const QString& text) {
  const QString trimmed = text.trimmed();
  bool ok = false;
  int value = -1;
  if (trimmed.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
    value = trimmed.mid(2).toInt(&ok, 16);
  } else {
    value = trimmed.toInt(&ok, 10);
  }
  return ok && value >= 0 && value <= 0xFFFF ? value : -1;
}

bool UsbComm::Connect() {
  Close();
  const bool fallBack = productId_.isEmpty();
  const int vendor = ParseId(fallBack ? kDefaultVendorID : vendorId_);
  const int product = ParseId(fallBack ? kDefaultProductID : productId_);

  bool found = false;
  bool denied = false;
  bool oversize = false;
  QString deniedPath;
  for (const HidDeviceInfo& info : backend_.Enumerate()) {
    if (info.idsKnown && (info.vendorId != vendor || info.productId != product)) continue;
    std::unique_ptr<HidHandle> handle = backend_.Open(info.path);
    if (!handle) {
      // A device that is listed with our ids but cannot be opened lacks access rights.
      if (info.idsKnown && !denied) {
        denied = true;
        deniedPath = QString::fromStdString(info.path);
      }
      continue;
    }
    const HidAttributes attributes = handle->Attributes();
    if (attributes.vendorId != vendor || attributes.productId != product) continue;
    // No room for a payload, or more than the report buffer holds: not a device we can drive.
    if (attributes.outputReportLength <= 2) continue;
    if (attributes.outputReportLength > kReportBufferSize) {
      oversize = true;
      continue;
    }
    handle_ = std::move(handle);
    inputReportLength_ = std::max(attributes.inputReportLength, 0);
    outputReportLength_ = attributes.outputReportLength;
    found = true;
    break;
  }

  accessDenied_ = denied && !found;
  accessDeniedPath_ = accessDenied_ ? deniedPath : QString();
  // Connect runs twice a second; the message is shown once per appearance of such a device.
  if (oversize && !found && !oversizeReported_) {
    oversizeReported_ = true;
    prompts_.Message(kDeviceFailedMessage, PromptIcon::Warning);
  } else if (!oversize) {
    oversizeReported_ = false;
  }
  emit Plug(found);
  return found;
}

bool UsbComm::WriteOneReport(std::span<const std::uint8_t> payload) {
  if (!handle_ || outputReportLength_ - 2 < static_cast<int>(payload.size())) return false;
  std::vector<std::uint8_t> report(static_cast<std::size_t>(outputReportLength_), 0);
  report[0] = kOutputReportId;
  report[1] = static_cast<std::uint8_t>(payload.size());
  std::copy(payload.begin(), payload.end(), report.begin() + 2);
  return handle_->WriteReport(report);
}

bool UsbComm::SendData(std::span<const std::uint8_t> bytes) {
  if (outputReportLength_ == 0 && !Connect()) return false;
  const std::size_t chunk = static_cast<std::size_t>(outputReportLength_ - 2);
  for (std::size_t at = 0; at < bytes.size(); at += chunk) {
    const auto payload = bytes.subspan(at, std::min(chunk, bytes.size() - at));
    if (WriteOneReport(payload)) continue;
    if (!Connect() || !WriteOneReport(payload)) return false;
  }
  return true;
}

bool UsbComm::SendData(const QByteArray& bytes) {
  return SendData(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                            static_cast<std::size_t>(bytes.size())));
}

void UsbComm::Deliver(std::span<const std::uint8_t> report) {
  if (report.size() < 2 || report[0] != kInputReportId || report[1] == 0) return;
  const std::size_t count = report[1];
  // A count beyond the report's end is a corrupt report, not data.
  if (count > report.size() - 2) return;
  emit DataArrival(
      QByteArray(reinterpret_cast<const char*>(report.data() + 2), static_cast<qsizetype>(count)));
}

void UsbComm::Drain(int waitMs) {
  if (draining_ || !handle_ || inputReportLength_ <= 0) return;
  draining_ = true;
  std::vector<std::uint8_t> buffer(static_cast<std::size_t>(inputReportLength_));
  // A DataArrival handler may close the device (the re-open path); stop then.
  while (handle_) {
    const int got = handle_->ReadReport(buffer, waitMs);
    if (got <= 0) break;
    Deliver(std::span(buffer).first(static_cast<std::size_t>(got)));
  }
  draining_ = false;
}

void UsbComm::PollTick() {
  if (++usbplugticks_ > kReopenAfterTicks) {
    // Closing a handle discards the reports queued on it; a reply that has already arrived
    // would be lost and its request would wait for a retry. Take them first.
    Drain(0);
    Close();
    Connect();
    usbplugticks_ = 0;
  }
  pollTimer_.stop();
  if (handle_ && inputReportLength_ > 0) {
    Drain(kDrainWaitMs);
  } else {
    Connect();
  }
  if (running_) pollTimer_.start();
}

bool UsbComm::ReadData(QByteArray& out) {
  if (autoReadData_) return false;
  if (inputReportLength_ == 0 && !Connect()) return false;
  std::vector<std::uint8_t> buffer(static_cast<std::size_t>(inputReportLength_));
  int got = handle_ ? handle_->ReadReport(buffer, readTimeOut_) : -1;
  if (got < 0) {
    if (!Connect()) return false;
    buffer.assign(static_cast<std::size_t>(inputReportLength_), 0);
    got = handle_->ReadReport(buffer, readTimeOut_);
  }
  if (got <= 0) return false;
  out = QByteArray(reinterpret_cast<const char*>(buffer.data()) + 1, got - 1);
  return true;
}

}  // namespace halvo
