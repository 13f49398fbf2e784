/*
 * Ties one ProcessorSession to the MQTT client for one room. Messages on the set/ and cmd/ topics
 * are queued in pending_ and run one at a time by Drain, which holds the queue while the processor
 * is not Ready, for up to kProcessorWaitMs per request. Handle checks size, encoding and body
 * before HandleSet, HandleCommand or HandlePush touch the processor, and Finished republishes
 * before answering. State and discovery topics are published only when their text differs from
 * what published_ and discoveryPublished_ record. draining_ is shared by Drain and PollPanel, so
 * one processor request's nested event loop never starts another.
 */
#include "bus/room_agent.h"

#include <QDateTime>
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryFile>
#include <span>
#include <string_view>

#include "bus/home_assistant.h"
#include "link/bulk_transfer.h"
#include "link/device_link.h"
#include "link/link_state.h"
#include "link/packet.h"
#include "link/usb_comm.h"
#include "params/list_choices.h"
#include "params/preset_file.h"
#include "params/store_ops.h"
#include "session/console_prompts.h"
#include "session/image_commands.h"
#include "session/parameter_catalogue.h"
#include "session/parameter_set.h"
#include "session/password_checks.h"
#include "session/password_input.h"
#include "session/processor_session.h"

namespace halvo::bus {

namespace {

// UTC with milliseconds, the form written to the status's "changed".
QString Now() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs); }

// Searching, Held, Offline and Lost are all reported as "absent".
QString ProcessorText(ProcessorSession::State state) {
  switch (state) {
    case ProcessorSession::State::Online:
      return QStringLiteral("online");
    case ProcessorSession::State::Reading:
      return QStringLiteral("reading");
    case ProcessorSession::State::AccessDenied:
      return QStringLiteral("no-access");
    case ProcessorSession::State::Searching:
    case ProcessorSession::State::Held:
    case ProcessorSession::State::Offline:
    case ProcessorSession::State::Lost:
      break;
  }
  return QStringLiteral("absent");
}

QString ModeName(int mode) {
  const std::span<const std::string_view> names = ListChoices(kMemoryModeList);
  // A mode of -1 (not yet read) or one past the list's end gives "".
  if (mode < 0 || mode >= static_cast<int>(names.size())) return {};
  const std::string_view name = names[static_cast<std::size_t>(mode)];
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

RoomAgent::RoomAgent(ProcessorSession& session, MqttClient& client, RoomTopics topics)
    : s_(session), client_(client), topics_(std::move(topics)) {
  // Model, memory mode and scene stay unset until SessionChanged sees the processor Online.
  status_.agentOnline = true;
  status_.processor = ProcessorText(s_.CurrentState());
  status_.changed = Now();
  connect(&client_, &MqttClient::ConnectionAnswered, this, &RoomAgent::BrokerConnected);
  connect(&client_, &MqttClient::MessageArrived, this, &RoomAgent::Arrived);
  connect(&s_, &ProcessorSession::StateChanged, this, &RoomAgent::SessionChanged);
  // The link itself finds a processor gone only after five seconds of silence; the room is told
  // at once, and one plugged in again meanwhile is identified and read afresh, not taken for
  // the one that left. From the event loop: the transport may say so inside a request's wait.
  connect(&s_.Transport(), &UsbComm::Plug, this, [this](bool found) {
    // Only a removal is acted on, and it is queued, so ProcessorGone runs from the event loop
    // rather than inside the transport's signal or a request's wait.
    if (!found) QMetaObject::invokeMethod(this, &RoomAgent::ProcessorGone, Qt::QueuedConnection);
  });
  // Once the image matches the processor, Ready may newly hold, so the state and status are
  // published and any waiting requests are drained.
  connect(&s_, &ProcessorSession::ImageMatchesProcessor, this, [this] {
    PublishChangedState();
    SessionChanged();
    DrainLater();
  });
  // Drain restarts this single-shot timer while the front request waits for the processor, so it
  // looks again every 100 ms.
  retry_.setSingleShot(true);
  retry_.setInterval(100);
  connect(&retry_, &QTimer::timeout, this, &RoomAgent::DrainLater);
  panelPoll_.setInterval(kPanelPollMs);
  connect(&panelPoll_, &QTimer::timeout, this, [this] {
    // The request waits in a nested event loop: never inside this timer's handler.
    QMetaObject::invokeMethod(this, &RoomAgent::PollPanel, Qt::QueuedConnection);
  });
  panelPoll_.start();
  // The link's own messages (a time-out, a refusal) explain a failed request in its answer.
  s_.UserPrompts().SetFilter([this](const QString& text) {
    lastLinkMessage_ = text.trimmed();
    return true;
  });
}

QByteArray RoomAgent::OfflineStatus() const {
  // A copy, so the live status_ is untouched; the cleared processor is left out of the payload.
  RoomStatus offline = status_;
  offline.agentOnline = false;
  offline.processor.clear();
  offline.changed = Now();
  return StatusPayload(offline);
}

// QoS 1 and retained, so it replaces the online status held by the broker.
void RoomAgent::PublishOffline() { client_.Publish(topics_.Status(), OfflineStatus(), 1, true); }

void RoomAgent::EnableHomeAssistant(const std::string& prefix, const std::string& venue,
                                    const std::string& room) {
  discovery_ = Discovery{prefix, venue, room};
  PublishDiscovery();
}

void RoomAgent::PublishDiscovery() {
  // Does nothing until EnableHomeAssistant has been called and the broker is connected;
  // BrokerConnected calls this again after the connection.
  if (!discovery_ || !client_.Connected()) return;
  for (DiscoveryConfig& config :
       HomeAssistantConfigs(discovery_->prefix, discovery_->venue, discovery_->room, topics_,
                            s_.Model(), status_.model)) {
    // A new topic is inserted and published; a known topic is republished only when its payload
    // has changed.
    auto [it, added] = discoveryPublished_.try_emplace(config.topic, config.payload);
    if (!added && it->second == config.payload) continue;
    it->second = config.payload;
    client_.Publish(config.topic, config.payload, 1, true);
  }
}

void RoomAgent::BrokerConnected(int reasonCode) {
  // A refused connection gets no subscriptions and no publishing; the next accepted one does all
  // of this.
  if (reasonCode != 0) return;
  client_.Subscribe(topics_.SetFilter(), 1);
  client_.Subscribe(topics_.CommandFilter(), 1);
  // With both maps empty, every state and discovery topic is published in full on this connection.
  published_.clear();
  discoveryPublished_.clear();
  // State values are published only once the processor is Online, that is, after its full read.
  if (s_.CurrentState() == ProcessorSession::State::Online) PublishChangedState();
  PublishDiscovery();
  PublishStatus();
}

void RoomAgent::ProcessorGone() {
  // Nothing happens when supervision is already offline, so a repeated removal does nothing.
  if (!s_.Supervision().Online()) return;
  s_.Supervision().GoOffline();
  s_.Link().EndPendingRequest();
  SessionChanged();
}

// Only processor, model, memory mode and scene are compared, and memoryModeName follows the mode.
// While the processor is not Online, the last known model, mode and scene are carried over from
// status_.
void RoomAgent::SessionChanged() {
  RoomStatus now = status_;
  now.processor = ProcessorText(s_.CurrentState());
  // Online is after the full read (before it, reading): model, memory mode and scene known.
  if (s_.CurrentState() == ProcessorSession::State::Online) {
    now.model =
        s_.Supervision().ModelVariant() ? QStringLiteral("reduced") : QStringLiteral("full");
    now.memoryMode = s_.Bulk().DeviceMode();
    now.memoryModeName = ModeName(now.memoryMode);
    // Any mode other than kSlotDisco is reported as sing.
    now.scene = s_.Model().state.CurrentMode == kSlotDisco ? QStringLiteral("disco")
                                                           : QStringLiteral("sing");
  }
  if (now.processor == status_.processor && now.model == status_.model &&
      now.memoryMode == status_.memoryMode && now.scene == status_.scene) {
    return;
  }
  now.changed = Now();
  status_ = now;
  // The state before the status: whoever sees the processor online finds its state current.
  if (s_.CurrentState() == ProcessorSession::State::Online) PublishChangedState();
  // The levels' ranges follow the processor's step counts, the device its model.
  PublishDiscovery();
  PublishStatus();
}

void RoomAgent::PublishStatus() {
  if (client_.Connected()) client_.Publish(topics_.Status(), StatusPayload(status_), 1, true);
}

void RoomAgent::PublishChangedState() {
  if (!client_.Connected()) return;
  const ParamModel& m = s_.Model();
  for (const ParameterInfo& info : ParameterCatalogue::Instance().All()) {
    if (info.name.empty()) continue;
    // Each named parameter is read from the slot that matches the current scene; a parameter with
    // no record there is skipped.
    const ParamRecord* record =
        m.store.At(info.address, ReadSlot(info.address, m.state.CurrentMode));
    if (record == nullptr) continue;
    std::string value = ValueLine(info, *record, m);
    // Only values whose text differs from the one last published go out, so a full pass after a
    // request sends just the changes.
    auto [it, added] = published_.try_emplace(info.name, value);
    if (!added && it->second == value) continue;
    it->second = value;
    client_.Publish(topics_.State(info.name), QByteArray::fromStdString(value), 1, true);
  }
  PublishDiscovery();
}

bool RoomAgent::Ready() {
  // Online alone is not enough: the full read must also be over.
  return s_.CurrentState() == ProcessorSession::State::Online && s_.FullReadOver();
}

void RoomAgent::PollPanel() {
  // A poll is skipped while a request runs or waits, or while the processor is not ready.
  if (draining_ || !pending_.empty() || !Ready()) return;
  // Requests that arrive meanwhile wait, as behind any other request.
  draining_ = true;
  if (s_.Link().SendDeviceCommand(DeviceCommand::ReadStatus, 0, 0) &&
      s_.Link().ReplyPayloadLength() >= 2) {
    // Byte 1 of the reply holds the memory mode, hence the length check of at least 2.
    const int mode = s_.Link().ReplyBuffer()[1];
    if (mode != s_.Bulk().DeviceMode() && mode <= BulkTransfer::kMaxDeviceMode) {
      // The mode is the processor's own choice already: reading it only brings its settings.
      s_.Bulk().SetDeviceMode(mode);
      // The new mode's settings are published only when the read succeeds.
      if (s_.Bulk().BulkRead(mode, false, DeviceCommand::ReadBlock)) {
        PublishChangedState();
        SessionChanged();
      }
    }
  }
  draining_ = false;
  // Requests that queued during the poll are drained from the event loop.
  if (!pending_.empty()) DrainLater();
}

void RoomAgent::Arrived(const MqttMessage& message) {
  Pending request{message, {}};
  // The wait is measured from arrival, not from when Drain reaches the request.
  request.age.start();
  pending_.push_back(std::move(request));
  // When a drain is already running, this call returns at once; the running loop's while takes up
  // the new message.
  Drain();
}

void RoomAgent::DrainLater() {
  // A request waits for its reply in a nested event loop: never inside a timer's handler or the
  // session's signal, but from the event loop itself.
  QMetaObject::invokeMethod(this, &RoomAgent::Drain, Qt::QueuedConnection);
}

void RoomAgent::Drain() {
  // A request waiting for the processor runs the event loop: the next one waits its turn.
  if (draining_) return;
  draining_ = true;
  while (!pending_.empty()) {
    // The front request blocks the queue while the processor is not ready. A request that arrived
    // 1 s before the processor went missing waits up to 4 s more, retrying every 100 ms; after
    // that it is handled, and NotReady answers it as absent.
    if (!Ready() && !pending_.front().age.hasExpired(kProcessorWaitMs)) {
      retry_.start();
      break;
    }
    // Popped before Handle, because Handle may run a nested event loop in which Arrived appends to
    // the queue.
    const MqttMessage message = std::move(pending_.front().message);
    pending_.pop_front();
    Handle(message);
  }
  draining_ = false;
}

void RoomAgent::Answer(const MqttMessage& request, int code, const QString& message,
                       const std::string& value) {
  // A request without a response topic gets no answer. The answer is QoS 1, not retained, and
  // echoes the request's correlation data.
  if (request.responseTopic.empty()) return;
  client_.Publish(request.responseTopic, ResultPayload(code, message, value), 1, false, 0, {},
                  request.correlation);
}

void RoomAgent::Handle(const MqttMessage& message) {
  const std::string name = topics_.SetName(message.topic);
  const std::string command = topics_.CommandName(message.topic);
  // A topic under neither prefix, or a bare set/ or cmd/, is dropped without an answer.
  if (name.empty() && command.empty()) return;
  const bool push = command == "push";
  // A push may carry a whole preset file; anything else is limited to kMaxRequestBytes, so a
  // 300-byte set value is refused before it is decoded.
  const qsizetype limit = push ? static_cast<qsizetype>(kPresetFileBytes) : kMaxRequestBytes;
  if (message.payload.size() > limit) {
    Answer(message, kExitUsage,
           push ? QStringLiteral("the request is %1 bytes long; a preset file has %2.")
                      .arg(message.payload.size())
                      .arg(limit)
                : QStringLiteral("the value is %1 bytes long; a request takes at most %2.")
                      .arg(message.payload.size())
                      .arg(limit),
           {});
    return;
  }
  // A push's payload is binary, so it skips the UTF-8 and JSON steps.
  if (push) return HandlePush(message);
  QStringDecoder decode(QStringDecoder::Utf8);
  const QString text = decode(message.payload);
  // A payload that is not valid UTF-8, or that holds a NUL, is refused.
  if (decode.hasError() || text.contains(QChar(0))) {
    Answer(message, kExitUsage, QStringLiteral("the value is not UTF-8 text."), {});
    return;
  }
  QString error;
  std::optional<RequestBody> body = ParseRequestBody(text, error);
  if (!body) {
    Answer(message, kExitUsage, error, {});
    return;
  }
  if (!name.empty()) {
    HandleSet(message, name, *body);
  } else if (body->password) {
    Answer(message, kExitUsage,
           QStringLiteral("cmd/%1 takes no password.").arg(QString::fromStdString(command)), {});
  } else {
    HandleCommand(message, command, body->value);
  }
  // Reached on every path after parsing, so a password that came with any request is wiped here,
  // whatever the handler did.
  if (body->password) WipeText(*body->password);
}

bool RoomAgent::NotReady(const MqttMessage& message) {
  if (Ready()) return false;
  Answer(message, kExitNotFound,
         QStringLiteral("the processor is %1; nothing was done.")
             .arg(ProcessorText(s_.CurrentState())),
         {});
  return true;
}

void RoomAgent::Finished(const MqttMessage& message, const SetResult& result) {
  // lastLinkMessage_ was cleared just before the operation, so it holds only what the link said
  // during it.
  const QString why = result.message.isEmpty() ? lastLinkMessage_ : result.message;
  // The state first: whoever has the answer finds the state already changed.
  PublishChangedState();
  SessionChanged();
  Answer(message, result.code, why, result.value);
}

void RoomAgent::HandleCommand(const MqttMessage& message, const std::string& command,
                              const std::string& value) {
  if (command == "scene") {
    const std::optional<int> scene = ParseScene(value);
    // The value is checked before readiness, so bad input is answered as such even while the
    // processor is absent.
    if (!scene) return Answer(message, kExitUsage, kSceneUsage, {});
    if (NotReady(message)) return;
    lastLinkMessage_.clear();
    return Finished(message, SwitchScene(s_, *scene));
  }
  if (command == "recall") {
    const std::optional<int> mode = ParseRecallMode(value);
    if (!mode) return Answer(message, kExitUsage, kRecallUsage, {});
    if (NotReady(message)) return;
    lastLinkMessage_.clear();
    return Finished(message, RecallMode(s_, *mode));
  }
  if (command == "store") {
    const std::optional<int> mode = ParseStoreMode(value);
    if (!mode) return Answer(message, kExitUsage, kStoreUsage, {});
    if (NotReady(message)) return;
    lastLinkMessage_.clear();
    return Finished(message, StoreMode(s_, *mode));
  }
  if (command == "pull") {
    if (!value.empty())
      return Answer(message, kExitUsage, QStringLiteral("pull takes no value."), {});
    if (NotReady(message)) return;
    lastLinkMessage_.clear();
    SetResult result;
    const std::optional<QByteArray> file = PullPresetFile(s_, result);
    if (file) {
      result.message = QStringLiteral(
                           "the processor's settings as a preset file of %1 bytes, "
                           "base64-encoded in the value.")
                           .arg(file->size());
      // The file's bytes travel base64-encoded, because the answer's value is JSON text.
      result.value = file->toBase64().toStdString();
    }
    return Finished(message, result);
  }
  // Any other command is refused with the list of known ones.
  Answer(message, kExitUsage,
         QStringLiteral("no command '%1'; commands: scene, recall, store, pull, push.")
             .arg(QString::fromStdString(command)),
         {});
}

void RoomAgent::HandlePush(const MqttMessage& message) {
  {
    // A file the sequence would refuse is refused before anything is written.
    RecordImage scratch;
    std::string error;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(message.payload.constData());
    if (!DecodePreset(std::span(bytes, static_cast<std::size_t>(message.payload.size())), scratch,
                      error)) {
      return Answer(message, kExitUsage, QString::fromStdString(error), {});
    }
  }
  if (NotReady(message)) return;
  // The preset sequence reads its file from disk, as for the editor and halvo-ctl.
  QTemporaryFile file;
  // The whole payload must be written and flushed before the sequence reads the file by name;
  // QTemporaryFile removes it when this function returns.
  if (!file.open() || file.write(message.payload) != message.payload.size() || !file.flush()) {
    return Answer(message, kExitRefused,
                  QStringLiteral("the preset file could not be kept for the write: %1.")
                      .arg(file.errorString()),
                  {});
  }
  lastLinkMessage_.clear();
  PushResult push = PushPresetFile(s_, file.fileName(), QStringLiteral("the preset file"));
  if (!push.differences.empty()) {
    // The first few records are enough to see what the processor would not take.
    QStringList records;
    const ParameterCatalogue& names = ParameterCatalogue::Instance();
    // At most the first 10 differences are listed, and "…" marks any more.
    for (std::size_t i = 0; i < push.differences.size() && i < 10; ++i) {
      const RecordDifference& d = push.differences[i];
      const std::string shown = names.NameOfAddress(d.address);
      records << QStringLiteral("address %1 slot %2%3")
                     .arg(d.address)
                     .arg(d.slot)
                     .arg(shown.empty() ? QString()
                                        : QStringLiteral(" ") + QString::fromStdString(shown));
    }
    // chopped(1) drops the message's final character before the list is added, and a "." is put
    // back at the end: "…differs." becomes "…differs: address 5 slot 1, address 7 slot 1."
    push.result.message =
        push.result.message.chopped(1) + QStringLiteral(": ") + records.join(QStringLiteral(", ")) +
        (push.differences.size() > 10 ? QStringLiteral(", …") : QString()) + QStringLiteral(".");
  }
  Finished(message, push.result);
}

void RoomAgent::HandleSet(const MqttMessage& message, const std::string& name, RequestBody& body) {
  const std::string& value = body.value;
  std::string error;
  // The name is looked up first, then the text is checked against that parameter, both before the
  // password and the processor.
  const std::optional<ParameterInfo> info = ParameterCatalogue::Instance().Find(name, error);
  if (!info) {
    Answer(message, kExitUsage, QString::fromStdString(error), {});
    return;
  }
  if (!ParameterTextAccepted(*info, value, error)) {
    Answer(message, kExitUsage, QString::fromStdString(error), {});
    return;
  }
  // A negative passwordKind means the parameter takes no password.
  if (info->passwordKind < 0 && body.password) {
    Answer(message, kExitUsage,
           QStringLiteral("%1 takes no password.").arg(QString::fromStdString(name)), {});
    return;
  }
  if (info->passwordKind >= 0) {
    if (!body.password) {
      Answer(message, kExitUsage,
             QStringLiteral("%1 needs an installer password: send {\"value\": \"...\", "
                            "\"password\": \"...\"}.")
                 .arg(QString::fromStdString(name)),
             {});
      return;
    }
    QString entry = QString::fromStdString(*body.password);
    // The digit count comes from the parameter's password kind; the QString copy is overwritten
    // with '0' right after the check, whatever its outcome.
    const std::optional<PasswordProblem> problem =
        CheckVerifyEntry(entry, PasswordDigitCount(info->passwordKind));
    entry.fill(QLatin1Char('0'));
    if (problem) {
      // An empty problem message is given a wording of its own.
      Answer(message, kExitUsage,
             problem->message.isEmpty() ? QStringLiteral("no password given.") : problem->message,
             {});
      return;
    }
  }
  // Only a fully checked request reaches the processor, and only when it is ready.
  if (NotReady(message)) return;
  lastLinkMessage_.clear();
  // The password is wiped once the processor has checked it.
  Finished(message, SetParameter(s_, *info, name, value, std::nullopt,
                                 body.password ? &*body.password : nullptr));
}

}  // namespace halvo::bus
