#include "link/usb_comm.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <vector>

#include "link/packet.h"

namespace halvo {

namespace {

QString UsbIds(const DeviceFinding& f) {
  return QStringLiteral("USB %1:%2")
      .arg(f.vendorId, 4, 16, QLatin1Char('0'))
      .arg(f.productId, 4, 16, QLatin1Char('0'));
}

struct Verdict : InterfaceVerdict {
  bool oversize = false;
};

// The processor's interface, with reports this transport can carry.
Verdict JudgeInterface(const std::optional<ReportDescriptor>& descriptor, std::uint16_t usagePage) {
  Verdict verdict{ProcessorReportLengths(descriptor, usagePage)};
  if (!verdict.lengths) return verdict;
  if (verdict.lengths->output <= 2) {
    verdict.reason = "its output report leaves no room for data";
  } else if (verdict.lengths->output > UsbComm::kReportBufferSize) {
    verdict.reason = "its output report is longer than 67 bytes";
    verdict.oversize = true;
  }
  if (!verdict.reason.empty()) verdict.lengths.reset();
  return verdict;
}

}  // namespace

QString DescribeFinding(const DeviceFinding& f) {
  switch (f.status) {
    case DeviceFinding::Status::Open: {
      QString text = QStringLiteral("Processor found at %1 (%2").arg(f.path, UsbIds(f));
      if (f.interfaceNumber >= 0) text += QStringLiteral(", interface %1").arg(f.interfaceNumber);
      text += QStringLiteral("); it can be used.");
      if (f.listed > 1) {
        text += QStringLiteral(
                    " %1 interfaces carry its ids; the first usable one in "
                    "enumeration order is used.")
                    .arg(f.listed);
      }
      return text;
    }
    case DeviceFinding::Status::NoAccess:
      if (!f.advice.isEmpty()) {
        return QStringLiteral("The processor's report socket %1 refuses this user (%2). %3")
            .arg(f.path, f.reason, f.advice);
      }
      return QStringLiteral(
                 "The processor is connected (%1, %2), but this user has no access rights to "
                 "it. %3")
          .arg(f.path, UsbIds(f), UdevRuleAdvice());
    case DeviceFinding::Status::NotUsable:
      return QStringLiteral("A device with the processor's ids (%1) at %2 cannot be used: %3.")
          .arg(UsbIds(f), f.path, f.reason);
    case DeviceFinding::Status::Held:
      return f.reason;
    case DeviceFinding::Status::NoDevice:
      break;
  }
  return QStringLiteral("No processor found (%1).").arg(UsbIds(f));
}

QString UdevRuleAdvice(const QString& programFolder, const QString& buildRoot,
                       const QString& sourceRoot) {
  const QString replug = QStringLiteral("then unplug the processor and plug it in again.");
  const QString reload =
      QStringLiteral("\"sudo udevadm control --reload-rules && sudo udevadm trigger\"");
  const QString program = QDir::cleanPath(programFolder);
  if (!buildRoot.isEmpty() && (program == QDir::cleanPath(buildRoot) ||
                               program.startsWith(QDir::cleanPath(buildRoot) + u'/'))) {
    return QStringLiteral(
               "Install the udev rule %1 (see \"Connecting the processor\" in the README), %2")
        .arg(QDir::cleanPath(sourceRoot + QStringLiteral("/packaging/70-halvo.rules")), replug);
  }
  const QString prefix = QDir::cleanPath(program + QStringLiteral("/.."));
  const QString rule = QDir::cleanPath(prefix + QStringLiteral("/lib/udev/rules.d/70-halvo.rules"));
  // udev reads the rules under /usr/lib (and /lib); a rule installed under another prefix
  // (~/.local) has to be copied where it looks.
  if (prefix == QLatin1String("/usr") || prefix == QLatin1String("/")) {
    return QStringLiteral(
               "The installed udev rule %1 grants access to the logged-in user once udev has "
               "read it: run %2, %3")
        .arg(rule, reload, replug);
  }
  return QStringLiteral("Copy the udev rule %1 into /etc/udev/rules.d/, run %2, %3")
      .arg(rule, reload, replug);
}

QString UdevRuleAdvice() {
  const QString program =
      QCoreApplication::instance() != nullptr ? QCoreApplication::applicationDirPath() : QString();
  return UdevRuleAdvice(program, QStringLiteral(HALVO_BUILD_ROOT),
                        QStringLiteral(HALVO_SOURCE_ROOT));
}

int DeviceCheckExitCode(const DeviceFinding& finding) {
  switch (finding.status) {
    case DeviceFinding::Status::Open:
      return 0;
    case DeviceFinding::Status::NoAccess:
      return 2;
    case DeviceFinding::Status::NotUsable:
    case DeviceFinding::Status::NoDevice:
    case DeviceFinding::Status::Held:
      break;
  }
  return 1;
}

UsbComm::UsbComm(HidBackend& backend, Prompts& prompts, QObject* parent)
    : QObject(parent), backend_(backend), prompts_(prompts) {
  pollTimer_.setTimerType(Qt::PreciseTimer);
  UpdateTimerInterval();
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

void UsbComm::SetPollInterval(int ms) {
  pollIntervalMs_ = ms;
  UpdateTimerInterval();
}

void UsbComm::UpdateTimerInterval() {
  // No busy polling while there is nothing to read: the timer then only paces the search.
  const int interval = handle_ ? pollIntervalMs_ : kSearchIntervalMs;
  if (pollTimer_.interval() != interval) pollTimer_.setInterval(interval);
}

void UsbComm::Close() {
  handle_.reset();
  handlePath_.clear();
  UpdateTimerInterval();
}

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

std::pair<int, int> UsbComm::Ids() const {
  const bool fallBack = productId_.isEmpty();
  return {ParseId(fallBack ? kDefaultVendorID : vendorId_),
          ParseId(fallBack ? kDefaultProductID : productId_)};
}

void UsbComm::ForgetVanished(const std::vector<HidDeviceInfo>& listed) {
  const auto present = [&listed](const std::string& path) {
    return std::any_of(listed.begin(), listed.end(),
                       [&path](const HidDeviceInfo& info) { return info.path == path; });
  };
  std::erase_if(rejected_, [&](const auto& entry) { return !present(entry.first); });
  std::erase_if(accessExplained_, [&](const std::string& path) { return !present(path); });
}

void UsbComm::Reject(const std::string& path, const std::string& reason, bool oversize) {
  rejected_[path] = reason;
  // Shown once per appearance of such a device (it is not opened again until it leaves);
  // without waiting, as the search runs in a timer handler.
  if (oversize) prompts_.Notice(kDeviceFailedMessage, PromptIcon::Warning);
}

void UsbComm::Publish(const DeviceFinding& finding) {
  finding_ = finding;
  if (finding.status == DeviceFinding::Status::Held) {
    // Told once per holder, without waiting: the search goes on, and opens the device once
    // the holder has stopped.
    if (heldExplained_ != finding.reason) {
      heldExplained_ = finding.reason;
      prompts_.Notice(finding.reason, PromptIcon::Information);
    }
    return;
  }
  heldExplained_.clear();
  if (finding.status != DeviceFinding::Status::NoAccess) return;
  const std::string path = finding.path.toStdString();
  if (!accessExplained_.insert(path).second) return;
  prompts_.Notice(DescribeFinding(finding), PromptIcon::Warning);
}

bool UsbComm::Connect() {
  Close();
  lastSearch_ = now_();
  const auto [vendor, product] = Ids();
  DeviceFinding finding;
  finding.vendorId = vendor;
  finding.productId = product;
  if (vendor < 0 || product < 0) {
    Publish(finding);
    emit Plug(false);
    return false;
  }

  const std::vector<HidDeviceInfo> listed =
      backend_.Enumerate(static_cast<std::uint16_t>(vendor), static_cast<std::uint16_t>(product));
  ForgetVanished(listed);
  std::optional<DeviceFinding> held;
  std::optional<DeviceFinding> denied;
  std::optional<DeviceFinding> unusable;
  const auto note = [&finding](std::optional<DeviceFinding>& slot, DeviceFinding::Status status,
                               const HidDeviceInfo& info, const std::string& reason) {
    if (slot) return;
    slot = finding;
    slot->status = status;
    slot->path = QString::fromStdString(info.path);
    slot->interfaceNumber = info.interfaceNumber;
    slot->reason = QString::fromStdString(reason);
  };

  for (const HidDeviceInfo& info : listed) {
    if (info.idsKnown && (info.vendorId != vendor || info.productId != product)) continue;
    ++finding.listed;
    if (handle_) continue;  // counting the rest only
    if (const auto refused = rejected_.find(info.path); refused != rejected_.end()) {
      note(unusable, DeviceFinding::Status::NotUsable, info, refused->second);
      continue;
    }
    // Judged before opening where the platform tells the descriptor without it.
    std::optional<Verdict> verdict;
    if (info.reportDescriptor) {
      verdict = JudgeInterface(info.reportDescriptor, info.usagePage);
      if (!verdict->lengths) {
        Reject(info.path, verdict->reason, verdict->oversize);
        note(unusable, DeviceFinding::Status::NotUsable, info, verdict->reason);
        continue;
      }
    }
    HidOpenResult opened = backend_.Open(info.path);
    if (opened.failure == HidOpenResult::Failure::Held) {
      note(held, DeviceFinding::Status::Held, info, opened.reason);
      continue;
    }
    if (opened.failure == HidOpenResult::Failure::NoAccess) {
      // Not remembered: a failed open for want of rights costs nothing, and the rights may
      // come without a re-plug.
      note(denied, DeviceFinding::Status::NoAccess, info, opened.reason);
      if (denied->path == QString::fromStdString(info.path)) {
        denied->advice = QString::fromStdString(opened.advice);
      }
      continue;
    }
    if (opened.failure == HidOpenResult::Failure::NotUsable) {
      note(unusable, DeviceFinding::Status::NotUsable, info, opened.reason);
      continue;
    }
    if (!opened.handle) continue;  // gone meanwhile
    const HidAttributes attributes = opened.handle->Attributes();
    if (attributes.vendorId != vendor || attributes.productId != product) {
      --finding.listed;
      continue;
    }
    if (!verdict) verdict = JudgeInterface(attributes.reportDescriptor, info.usagePage);
    if (!verdict->lengths) {
      Reject(info.path, verdict->reason, verdict->oversize);
      note(unusable, DeviceFinding::Status::NotUsable, info, verdict->reason);
      continue;
    }
    handle_ = std::move(opened.handle);
    handlePath_ = info.path;
    inputReportLength_ = verdict->lengths->input;
    outputReportLength_ = verdict->lengths->output;
    accessExplained_.erase(info.path);
    finding.status = DeviceFinding::Status::Open;
    finding.path = QString::fromStdString(info.path);
    finding.interfaceNumber = info.interfaceNumber;
  }

  if (!handle_) {
    const int listedCount = finding.listed;
    if (held) {
      finding = *held;
    } else if (denied) {
      finding = *denied;
    } else if (unusable) {
      finding = *unusable;
    }
    finding.listed = listedCount;
  }
  UpdateTimerInterval();
  Publish(finding);
  emit Plug(handle_ != nullptr);
  return handle_ != nullptr;
}

bool UsbComm::ConnectIfDue() {
  if (lastSearch_ && now_() - *lastSearch_ < std::chrono::milliseconds(kSearchIntervalMs)) {
    return false;
  }
  return Connect();
}

bool UsbComm::WriteOneReport(std::span<const std::uint8_t> payload) {
  if (!handle_ || outputReportLength_ - 2 < static_cast<int>(payload.size())) return false;
  std::vector<std::uint8_t> report(static_cast<std::size_t>(outputReportLength_), 0);
  report[0] = kOutputReportId;
  report[1] = static_cast<std::uint8_t>(payload.size());
  std::copy(payload.begin(), payload.end(), report.begin() + 2);
  const bool written = handle_->WriteReport(report);
  // The report may carry password digits; the heap keeps what is freed.
  SecureWipe(report);
  return written;
}

bool UsbComm::SendData(std::span<const std::uint8_t> bytes) {
  if (!handle_ && !ConnectIfDue()) return false;
  const std::size_t chunk = static_cast<std::size_t>(outputReportLength_ - 2);
  for (std::size_t at = 0; at < bytes.size(); at += chunk) {
    const auto payload = bytes.subspan(at, std::min(chunk, bytes.size() - at));
    if (WriteOneReport(payload)) continue;
    // A failed write leaves the handle in doubt: open again (unless a search just ran) and
    // write the same report once more.
    Drain(0, 0);
    Close();
    if (!ConnectIfDue() || !WriteOneReport(payload)) return false;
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

int UsbComm::Drain(int firstWaitMs, int nextWaitMs) {
  if (draining_ || !handle_ || inputReportLength_ <= 0) return 0;
  draining_ = true;
  int reports = 0;
  std::vector<std::uint8_t> buffer(static_cast<std::size_t>(inputReportLength_));
  int waitMs = firstWaitMs;
  // A DataArrival handler may close the device; stop then.
  while (handle_) {
    const int got = handle_->ReadReport(buffer, waitMs);
    if (got < 0) {
      // The device is gone (unplugged) or failed: the handle will not recover.
      Close();
      DeviceFinding lost;
      std::tie(lost.vendorId, lost.productId) = Ids();
      finding_ = lost;
      emit Plug(false);
      break;
    }
    if (got == 0) break;
    ++reports;
    Deliver(std::span(buffer).first(static_cast<std::size_t>(got)));
    waitMs = nextWaitMs;
  }
  draining_ = false;
  return reports;
}

void UsbComm::CheckOpenDevice() {
  // Reports that have arrived would be lost with the handle: take them first.
  Drain(0, 0);
  if (!handle_) return;
  if (reopenPolicy_ == ReopenPolicy::EveryCheck) {
    Close();
    Connect();
    return;
  }
  const auto [vendor, product] = Ids();
  const std::vector<HidDeviceInfo> listed =
      backend_.Enumerate(static_cast<std::uint16_t>(vendor), static_cast<std::uint16_t>(product));
  ForgetVanished(listed);
  const bool stillListed = std::any_of(
      listed.begin(), listed.end(), [this](const auto& info) { return info.path == handlePath_; });
  if (!stillListed) {
    Close();
    Connect();
  }
}

void UsbComm::PollTick() {
  pollTimer_.stop();
  if (handle_) {
    if (++usbplugticks_ > kReopenAfterTicks) {
      usbplugticks_ = 0;
      CheckOpenDevice();
    }
    if (handle_ && inputReportLength_ > 0) Drain(kDrainWaitMs, kDrainWaitMs);
  } else {
    usbplugticks_ = 0;
    ConnectIfDue();
  }
  UpdateTimerInterval();
  if (running_) pollTimer_.start();
}

bool UsbComm::ReadData(QByteArray& out) {
  if (autoReadData_) return false;
  if (!handle_ && !Connect()) return false;
  std::vector<std::uint8_t> buffer(static_cast<std::size_t>(inputReportLength_));
  int got = handle_->ReadReport(buffer, readTimeOut_);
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
