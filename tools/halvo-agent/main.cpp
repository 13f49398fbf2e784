// halvo-agent: one room's processor on the venue's MQTT broker.
#include <csignal>

#include <QCoreApplication>
#include <QDateTime>
#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "agent_options.h"
#include "bus/mqtt_client.h"
#include "bus/payloads.h"
#include "bus/room_agent.h"
#include "bus/venue_client.h"
#include "link/usb_comm.h"
#include "session/console_prompts.h"
#include "session/device_lock.h"
#include "session/parameter_set.h"
#include "session/processor_session.h"

namespace {

// Set by the signal handler and polled by the session loop and the disconnect handler; atomic so
// the handler's store is seen outside signal context.
std::atomic<bool> gStopRequested{false};

// Only stores the flag: the loop in main notices it and does the shutdown outside the signal
// handler.
void OnStopSignal(int) { gStopRequested = true; }

}  // namespace

int main(int argc, char** argv) {
  using namespace halvo;
  // argv without the program name, as ParseOptions expects.
  const agent::ParsedOptions parsed =
      agent::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    std::fprintf(stderr, "halvo-agent: %s\n", parsed.error.c_str());
    return kExitUsage;
  }
  const agent::AgentOptions& o = *parsed.options;
  if (o.help) {
    std::fputs(agent::Help().c_str(), stdout);
    return kExitDone;
  }
  if (o.version) {
    std::printf("halvo-agent %s\n", HALVO_VERSION);
    return kExitDone;
  }
  bus::MqttSettings settings;
  settings.host = o.host;
  settings.port = o.port;
  settings.tls = o.tls;
  settings.caFile = o.caFile;
  settings.user = o.user;
  // The agent's period is halved for the broker, with a floor of 5: 10 gives 5, 600 gives 300.
  settings.keepAliveSeconds = agent::BrokerKeepAlive(o.keepAliveSeconds);
  // The password file is read before anything connects, so an unusable file exits with kExitUsage
  // at once.
  if (!o.passwordFile.isEmpty()) {
    QString error;
    std::optional<QString> password = bus::ReadPasswordFile(o.passwordFile, error);
    if (!password) {
      std::fprintf(stderr, "halvo-agent: %s\n", qPrintable(error));
      return kExitUsage;
    }
    settings.password = std::move(*password);
  }
  const bus::RoomTopics topics(o.venue, o.room);
  // The client id is built from venue and room, e.g. "halvo-agent/default/hall", so each room has
  // its own id.
  settings.clientId = QString::fromStdString("halvo-agent/" + o.venue + "/" + o.room);
  // Sets queued for the agent while it was away wait for it this long, each only until its own
  // expiry.
  settings.sessionExpirySeconds = 600;
  // The will is built once at start-up from a default RoomStatus, so its changed stamp is the
  // start time, not the time the agent went silent.
  settings.willTopic = topics.Status();
  bus::RoomStatus dead;
  dead.changed = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
  settings.willPayload = bus::StatusPayload(dead);

  // Handlers are installed before the event loop exists; they only set gStopRequested.
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);

  QCoreApplication app(argc, argv);
  ConsolePrompts prompts(QStringLiteral("halvo-agent"));
  // The processor is the agent's while it runs: the editor and halvo-ctl on this computer see
  // the lock and leave it alone instead of talking to it at the same time.
  std::vector<std::unique_ptr<DeviceLock>> locks;
  // Locks are taken for the same DeviceOptions the session is built with below, so they cover the
  // device the agent will actually use.
  for (const QString& key : DeviceLockKeys(DeviceOptions{o.demo, o.deviceSocket, {}})) {
    QString error;
    bool heldElsewhere = false;
    std::unique_ptr<DeviceLock> lock =
        DeviceLock::Take(key, AgentStopCommand(), error, heldElsewhere);
    // Another program holding the device is fatal; failing to take the lock for any other reason
    // is only reported.
    if (heldElsewhere) {
      prompts.PrintLine(error);
      return kExitUsage;
    }
    // Advisory only: without it the agent still serves, the editor just cannot tell.
    if (!lock) prompts.PrintLine(error);
    if (lock) locks.push_back(std::move(lock));
  }
  ProcessorSession session(DeviceOptions{o.demo, o.deviceSocket, {}}, prompts);
  bus::MqttClient client(settings);
  bus::RoomAgent agent(session, client, topics);
  if (!o.homeAssistantPrefix.empty())
    agent.EnableHomeAssistant(o.homeAssistantPrefix, o.venue, o.room);
  // A reason code of 0 is MQTT's success; any other code is printed, and the client goes on
  // trying.
  QObject::connect(&client, &bus::MqttClient::ConnectionAnswered, [&](int reasonCode) {
    if (reasonCode == 0) {
      prompts.PrintLine(QStringLiteral("connected to the broker %1:%2 as %3")
                            .arg(o.host)
                            .arg(o.port)
                            .arg(QString::fromStdString(topics.Base())));
    } else {
      prompts.PrintLine(
          QStringLiteral("the broker refused the connection (reason %1); trying again")
              .arg(reasonCode));
    }
  });
  QObject::connect(&client, &bus::MqttClient::Disconnected, [&] {
    // Stays silent when the loss comes from a requested stop.
    if (!gStopRequested) prompts.PrintLine(QStringLiteral("the broker connection was lost"));
  });
  // A broker that cannot be reached or trusted is said once per reason; the attempts go on.
  QString lastProblem;
  // Reports a problem only when it differs from the last one reported; lastProblem is cleared
  // whenever the broker answers, so a problem that comes back after an answer is reported again.
  auto tellProblem = [&](const QString& problem) {
    if (problem == lastProblem) return;
    lastProblem = problem;
    prompts.PrintLine(problem + QStringLiteral("; trying again"));
  };
  QObject::connect(&client, &bus::MqttClient::TlsFailed, [&](const QString& reason) {
    tellProblem(QStringLiteral("the TLS connection to the broker %1:%2 failed: %3")
                    .arg(o.host)
                    .arg(o.port)
                    .arg(reason));
  });
  // A second slot on ConnectionAnswered; it runs for every answer, accepted or refused.
  QObject::connect(&client, &bus::MqttClient::ConnectionAnswered, [&] { lastProblem.clear(); });
  if (!client.Start()) {
    prompts.PrintLine(client.Error());
    return kExitUsage;
  }
  // Start may already have met a connection problem; it is reported through tellProblem so the TLS
  // signal does not repeat it.
  if (!client.ConnectProblem().isEmpty()) {
    tellProblem((client.TlsProblem()
                     ? QStringLiteral("the TLS connection to the broker %1:%2 failed: %3")
                     : QStringLiteral("the broker %1:%2 cannot be reached: %3"))
                    .arg(o.host)
                    .arg(o.port)
                    .arg(client.ConnectProblem()));
  }
  // The device search starts only after the broker client is running, and the loop runs until a
  // stop signal sets the flag.
  session.Transport().Connect();
  session.RunUntil([] { return gStopRequested.load(); }, -1);
  // Offline is published while the client is still running; only then is the client stopped.
  agent.PublishOffline();
  client.Stop();
  return kExitDone;
}
