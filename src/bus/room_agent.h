#pragma once

// One room on the venue bus: a processor session published under the room's topics, and the
// requests of the bus applied to it with halvo-ctl's checks and edit rule (set, scene, recall).
//
// Requests arrive one at a time: a request that waits for the processor runs a nested event
// loop, in which the next one only queues up.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "bus/mqtt_client.h"
#include "bus/payloads.h"
#include "session/parameter_set.h"

namespace halvo {
class ProcessorSession;
}

namespace halvo::bus {

// A request larger than this is answered as bad input without being read (a push takes a
// preset file).
inline constexpr int kMaxRequestBytes = 256;
// A request that arrives while the processor is being found or read (the agent has just
// started, or the processor was plugged in) waits this long for it before it is answered as
// absent.
inline constexpr int kProcessorWaitMs = 5000;

// How often the processor is asked for its memory mode, to see a mode recalled on its own panel:
// one short request, beside the supervision's own.
inline constexpr int kPanelPollMs = 1000;

class RoomAgent : public QObject {
  Q_OBJECT

 public:
  RoomAgent(ProcessorSession& session, MqttClient& client, RoomTopics topics);

  // The retained status with the agent offline, for the last will and a clean stop.
  QByteArray OfflineStatus() const;
  // Publishes the agent as offline (before a clean stop).
  void PublishOffline();
  // Publishes Home Assistant's discovery documents under prefix from now on, on each broker
  // connection and whenever they change (the levels' ranges, the model). They are left in
  // place on a stop: Home Assistant then shows the room unavailable through status.
  void EnableHomeAssistant(const std::string& prefix, const std::string& venue,
                           const std::string& room);

 private:
  void BrokerConnected(int reasonCode);
  void Arrived(const MqttMessage& message);
  void Drain();
  void DrainLater();
  void Handle(const MqttMessage& message);
  void HandleSet(const MqttMessage& message, const std::string& name, RequestBody& body);
  void HandlePush(const MqttMessage& message);
  void HandleCommand(const MqttMessage& message, const std::string& command,
                     const std::string& value);
  void Finished(const MqttMessage& message, const SetResult& result);
  void Answer(const MqttMessage& request, int code, const QString& message,
              const std::string& value);
  void SessionChanged();
  // The transport lost the processor: absent now, without waiting for the link's time-out.
  void ProcessorGone();
  // Asks the processor for its memory mode; one recalled on its panel is read and published.
  void PollPanel();
  void PublishStatus();
  void PublishChangedState();
  void PublishDiscovery();

  ProcessorSession& s_;
  MqttClient& client_;
  RoomTopics topics_;
  RoomStatus status_;
  struct Pending {
    MqttMessage message;
    QElapsedTimer age;
  };
  bool Ready();
  // Answers that the processor is not there, when it is not.
  bool NotReady(const MqttMessage& message);
  std::deque<Pending> pending_;
  QTimer retry_;
  QTimer panelPoll_;
  bool draining_ = false;
  // What each state topic holds now; cleared on each new broker connection, whose session
  // may have lost the retained values (a broker without persistence restarted).
  std::map<std::string, std::string> published_;
  QString lastLinkMessage_;
  struct Discovery {
    std::string prefix, venue, room;
  };
  std::optional<Discovery> discovery_;
  // The discovery documents on the broker, by topic; cleared like published_.
  std::map<std::string, QByteArray> discoveryPublished_;
};

}  // namespace halvo::bus
