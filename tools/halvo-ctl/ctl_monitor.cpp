// halvo-ctl monitor: the processor's comings and goings, one event a line, until stopped.
#include <csignal>

#include <QDateTime>
#include <QJsonObject>
#include <QMetaObject>
#include <QTimer>
#include <atomic>

#include "ctl_common.h"
#include "link/bulk_transfer.h"
#include "link/device_link.h"
#include "link/link_state.h"
#include "link/packet.h"
#include "link/usb_comm.h"
#include "params/device_addresses.h"
#include "params/list_choices.h"
#include "params/preset_file.h"
#include "params/store_ops.h"
#include "params/undo_history.h"
#include "session/console_prompts.h"
#include "session/parameter_catalogue.h"
#include "session/parameter_set.h"
#include "session/password_checks.h"
#include "session/password_input.h"
#include "session/preset_sequences.h"
#include "session/processor_session.h"

namespace halvo::ctl {

namespace {

std::atomic<bool> gStopRequested{false};

void OnStopSignal(int) { gStopRequested = true; }

class Monitor : public QObject {
 public:
  Monitor(ProcessorSession& s, const Arguments& a) : s_(s), a_(a) {
    s_.UserPrompts().SetFilter([this](const QString& text) {
      if (text == DeviceLink::kTimeoutMessage) {
        Event("timeout", {});
      } else if (s_.Transport().AccessDenied() &&
                 text == DescribeFinding(s_.Transport().Finding())) {
        Event("access-denied",
              {{"device", s_.Transport().Finding().path}, {"message", text.trimmed()}});
      } else {
        Event("message", {{"message", text.trimmed()}});
      }
      return false;
    });
    connect(&s_.Transport(), &UsbComm::Plug, this, [this](bool found) { Plugged(found); });
    s_.SetOnlineListener([this](bool online) {
      if (online) {
        const bool reduced = s_.Supervision().ModelVariant();
        Event("online",
              {{"identification", QString::fromStdString(std::string(
                                      reduced ? kIdentifyReplyReduced : kIdentifyReplyFull))},
               {"variant", reduced ? QStringLiteral("reduced") : QStringLiteral("full")}});
      } else {
        Event("offline", {});
        knownMode_.reset();
      }
    });
    // The mode the full read after each handshake finds.
    connect(&s_.Link(), &DeviceLink::RequestSent, this, [this](DeviceCommand command, int) {
      if (command == DeviceCommand::ReadStatus && s_.Bulk().Running()) readRunning_ = true;
    });
    if (a_.pollSeconds) {
      poll_.setInterval(*a_.pollSeconds * 1000);
      connect(&poll_, &QTimer::timeout, this, [this] {
        // The request waits in a nested event loop: never inside this timer's handler.
        QMetaObject::invokeMethod(this, &Monitor::PollMode, Qt::QueuedConnection);
      });
      poll_.start();
    }
    watch_.setInterval(20);
    connect(&watch_, &QTimer::timeout, this, &Monitor::Watch);
    watch_.start();
  }

  void Plugged(bool found) {
    const DeviceFinding& finding = s_.Transport().Finding();
    // A device that went away keeps its last finding until the next search: not found is absent.
    DeviceFinding::Status status = finding.status;
    if (!found && status == DeviceFinding::Status::Open) status = DeviceFinding::Status::NoDevice;
    if (status == lastStatus_) return;
    lastStatus_ = status;
    switch (status) {
      case DeviceFinding::Status::Open:
        Event("found", {{"device", finding.path}});
        // Nothing else to wait for: identify at once rather than on the tenth tick.
        s_.Supervision().IdentifyNow();
        break;
      case DeviceFinding::Status::NoDevice:
        Event("absent", {});
        break;
      case DeviceFinding::Status::NoAccess:
        // Its explanation arrives as the transport's notice (access-denied).
        break;
      case DeviceFinding::Status::NotUsable:
        Event("not-usable", {{"device", finding.path}, {"message", finding.reason}});
        break;
      case DeviceFinding::Status::Held:
        Event("held", {{"device", finding.path}, {"message", finding.reason}});
        break;
    }
  }

 private:
  void Watch() {
    if (readRunning_ && s_.FullReadOver()) {
      readRunning_ = false;
      if (s_.Online()) ModeSeen(s_.Bulk().DeviceMode());
    }
  }

  void PollMode() {
    if (!s_.Online() || !s_.FullReadOver() || s_.Link().Busy() || s_.Bulk().Running()) return;
    if (!s_.Link().SendDeviceCommand(DeviceCommand::ReadStatus, 0, 0)) return;
    if (s_.Link().ReplyPayloadLength() < 2) return;
    const int mode = s_.Link().ReplyBuffer()[1];
    if (mode <= BulkTransfer::kMaxDeviceMode) ModeSeen(mode);
  }

  void ModeSeen(int mode) {
    if (knownMode_ == mode) return;
    knownMode_ = mode;
    Event("memory-mode", {{"mode", mode}, {"name", QString::fromStdString(ModeName(mode))}});
  }

  void Event(const char* name, const QJsonObject& fields) {
    const QString time = QDateTime::currentDateTime().toString(Qt::ISODate);
    if (a_.json) {
      QJsonObject object = fields;
      object.insert(QStringLiteral("time"), time);
      object.insert(QStringLiteral("event"), QLatin1String(name));
      OutJson(object);
      return;
    }
    std::string line = time.toStdString() + " " + name;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
      const QJsonValue v = it.value();
      line += ' ';
      line += it.key().toStdString();
      line += '=';
      line += v.isDouble() ? std::to_string(v.toInt()) : v.toString().toStdString();
    }
    Out(line);
  }

  ProcessorSession& s_;
  const Arguments& a_;
  QTimer poll_;
  QTimer watch_;
  std::optional<int> knownMode_;
  bool readRunning_ = false;
  // Before the first search nothing is known: its finding, absent too, is printed.
  std::optional<DeviceFinding::Status> lastStatus_;
};

}  // namespace

int RunMonitor(const Arguments& a) {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  ConsolePrompts prompts(kProgram);
  ProcessorSession s(Device(a), prompts);
  if (const auto exit = TraceFailure(s)) return *exit;
  Monitor monitor(s, a);
  // The first search happens now; later ones come from the transport's own poll.
  s.Transport().Connect();
  s.RunUntil([] { return gStopRequested.load(); }, -1);
  return kExitDone;
}

}  // namespace halvo::ctl
