// A venue on one broker: 30 halvo-agent processes, each on its own virtual processor (--demo),
// and a front desk client, all on a Mosquitto broker on loopback that this program starts
// itself (a configuration of its own in a temporary folder, no persistence, anonymous clients
// on 127.0.0.1 only) and stops by its pid at the end. scripts/test does not run benchmarks.
//
//   BM_SetToResponse   sets by name at 200 a second, spread over the rooms, each answered on
//                      its response topic: latency percentiles (ms) and how many got no answer
//                      within 5 s of the last one sent
//   BM_SceneAllRooms   one scene switched in all 30 rooms: from the first request to the last
//                      answer (ms)
//   BM_AgentIdle       an agent's resident memory (MiB) and CPU (% of one core) while idle,
//                      over 10 s, the median and the largest of the 30
#include <benchmark/benchmark.h>
#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_main.h"
#include "bus/mqtt_client.h"

namespace {

using halvo::bus::MqttClient;
using halvo::bus::MqttMessage;
using halvo::bus::MqttSettings;

constexpr int kRooms = 30;
const std::string kVenue = "bench" + std::to_string(::getpid());

std::string Base(int room) {
  return "halvo/v1/" + kVenue + "/room" + std::to_string(room + 1) + "/";
}

void Wait(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < timeoutMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::usleep(200);
  }
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

// The broker, the agents and the desk, set up once for every benchmark.
class Venue {
 public:
  static Venue& Instance() {
    static Venue venue;
    return venue;
  }
  bool Ready() const { return ready_; }
  const std::vector<std::unique_ptr<QProcess>>& Agents() const { return agents_; }

  // Sends a request; the answer arrives in answers_ by its correlation data.
  void Request(int room, const std::string& what, const QByteArray& value,
               const QByteArray& correlation) {
    sent_[correlation].start();
    desk_->Publish(Base(room) + what, value, 1, false, 60, Base(room) + "reply/desk", correlation);
  }
  // ms from the request to its answer; < 0 while unanswered.
  double Latency(const QByteArray& correlation) const {
    const auto it = answered_.find(correlation);
    return it == answered_.end() ? -1.0 : it->second;
  }
  int AnswerCode(const QByteArray& correlation) const {
    const auto it = codes_.find(correlation);
    return it == codes_.end() ? -1 : it->second;
  }

  ~Venue() {
    for (auto& agent : agents_) {
      agent->terminate();
      agent->waitForFinished(10000);
    }
    if (desk_) desk_->Stop();
    if (broker_) {
      broker_->terminate();
      broker_->waitForFinished(10000);
    }
  }

 private:
  Venue() {
    int port = 0;
    for (int attempt = 0; attempt < 20 && !broker_; ++attempt) {
      port = 20000 + static_cast<int>(QRandomGenerator::global()->bounded(20000));
      const QString conf = folder_.filePath(QStringLiteral("mosquitto.conf"));
      QFile file(conf);
      if (!file.open(QIODevice::WriteOnly)) return;
      file.write(
          "persistence false\nallow_anonymous true\nmax_queued_messages 100000\n"
          // As scripts/lib/broker.sh: answers go out at once.
          "set_tcp_nodelay true\nlog_dest none\nlistener " +
          QByteArray::number(port) + " 127.0.0.1\n");
      // Run as root, the broker would switch to the user "mosquitto".
      file.write("user " + qgetenv("USER").append(qgetenv("USER").isEmpty() ? "root" : "") + "\n");
      file.close();
      broker_ = std::make_unique<QProcess>();
      broker_->start(QStringLiteral("mosquitto"), {QStringLiteral("-c"), conf});
      // A port someone else holds makes it exit at once.
      if (!broker_->waitForStarted() || broker_->waitForFinished(500)) broker_.reset();
    }
    if (!broker_) return;
    MqttSettings settings;
    settings.port = port;
    desk_ = std::make_unique<MqttClient>(settings);
    QObject::connect(desk_.get(), &MqttClient::MessageArrived,
                     [this](const MqttMessage& m) { Arrived(m); });
    QObject::connect(desk_.get(), &MqttClient::Subscribed, [this](int) { ++subscribed_; });
    if (!desk_->Start()) return;
    Wait([&] { return desk_->Connected(); }, 10000);
    for (int room = 0; room < kRooms; ++room) {
      desk_->Subscribe(Base(room) + "status", 1);
      desk_->Subscribe(Base(room) + "reply/#", 1);
    }
    Wait([&] { return subscribed_ == 2 * kRooms; }, 10000);
    for (int room = 0; room < kRooms; ++room) {
      auto agent = std::make_unique<QProcess>();
      agent->setStandardOutputFile(QProcess::nullDevice());
      agent->setStandardErrorFile(QProcess::nullDevice());
      agent->start(
          QStringLiteral(HALVO_AGENT_BIN),
          {QStringLiteral("--broker"), QStringLiteral("mqtt://127.0.0.1:%1").arg(port),
           QStringLiteral("--venue"), QString::fromStdString(kVenue), QStringLiteral("--room"),
           QStringLiteral("room%1").arg(room + 1), QStringLiteral("--demo")});
      agents_.push_back(std::move(agent));
    }
    Wait([&] { return OnlineRooms() == kRooms; }, 120000);
    ready_ = OnlineRooms() == kRooms;
  }

  int OnlineRooms() const {
    return static_cast<int>(
        std::count_if(online_.begin(), online_.end(), [](const auto& o) { return o.second; }));
  }

  void Arrived(const MqttMessage& m) {
    if (m.topic.ends_with("/status")) {
      const QJsonObject o = QJsonDocument::fromJson(m.payload).object();
      online_[m.topic] = o.value(QStringLiteral("agent")) == QStringLiteral("online") &&
                         o.value(QStringLiteral("processor")) == QStringLiteral("online");
      return;
    }
    const auto it = sent_.find(m.correlation);
    if (it == sent_.end() || answered_.contains(m.correlation)) return;
    answered_[m.correlation] = static_cast<double>(it->second.nsecsElapsed()) / 1e6;
    codes_[m.correlation] =
        QJsonDocument::fromJson(m.payload).object().value(QStringLiteral("code")).toInt(-1);
  }

  QTemporaryDir folder_;
  std::unique_ptr<QProcess> broker_;
  std::unique_ptr<MqttClient> desk_;
  std::vector<std::unique_ptr<QProcess>> agents_;
  std::map<QByteArray, QElapsedTimer> sent_;
  std::map<QByteArray, double> answered_;
  std::map<QByteArray, int> codes_;
  std::map<std::string, bool> online_;
  int subscribed_ = 0;
  bool ready_ = false;
};

void BM_SetToResponse(benchmark::State& state) {
  Venue& venue = Venue::Instance();
  if (!venue.Ready()) return state.SkipWithError("the venue did not come online");
  const int kRate = static_cast<int>(state.range(0));
  const int kSets = kRate * 10;  // 10 s
  static int round = 0;
  std::vector<double> latencies;
  int lost = 0;
  int refused = 0;
  for (auto _ : state) {
    std::vector<QByteArray> ids;
    QElapsedTimer clock;
    clock.start();
    int sent = 0;
    while (sent < kSets) {
      // Each set at its own moment: n / rate seconds after the start.
      while (sent < kSets &&
             clock.nsecsElapsed() >= static_cast<qint64>(sent) * 1000000000 / kRate) {
        const QByteArray id = "s" + QByteArray::number(round) + "." + QByteArray::number(sent);
        venue.Request(sent % kRooms, "set/main.music-volume", QByteArray::number(40 + sent % 50),
                      id);
        ids.push_back(id);
        ++sent;
      }
      QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
      QThread::usleep(200);
    }
    const double sending = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    Wait(
        [&] {
          return std::all_of(ids.begin(), ids.end(),
                             [&](auto& id) { return venue.Latency(id) >= 0; });
        },
        5000);
    for (const QByteArray& id : ids) {
      const double ms = venue.Latency(id);
      if (ms < 0) {
        ++lost;
      } else {
        latencies.push_back(ms);
        if (venue.AnswerCode(id) != 0) ++refused;
      }
    }
    state.SetIterationTime(sending);
    ++round;
  }
  state.counters["sets"] = static_cast<double>(latencies.size() + static_cast<std::size_t>(lost));
  state.counters["rate_per_s"] = kRate;
  state.counters["p50_ms"] = Percentile(latencies, 0.50);
  state.counters["p95_ms"] = Percentile(latencies, 0.95);
  state.counters["p99_ms"] = Percentile(latencies, 0.99);
  state.counters["max_ms"] = Percentile(latencies, 1.0);
  state.counters["lost"] = lost;
  state.counters["not_done"] = refused;
}
// 200 a second, and a trickle that shows one set's own latency.
BENCHMARK(BM_SetToResponse)
    ->Arg(200)
    ->Arg(10)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_SceneAllRooms(benchmark::State& state) {
  Venue& venue = Venue::Instance();
  if (!venue.Ready()) return state.SkipWithError("the venue did not come online");
  static int round = 0;
  std::vector<double> spans;
  int failed = 0;
  for (auto _ : state) {
    const QByteArray scene = round % 2 == 0 ? "disco" : "sing";
    std::vector<QByteArray> ids;
    QElapsedTimer clock;
    clock.start();
    for (int room = 0; room < kRooms; ++room) {
      ids.push_back("scene" + QByteArray::number(round) + "." + QByteArray::number(room));
      venue.Request(room, "cmd/scene", scene, ids.back());
    }
    Wait(
        [&] {
          return std::all_of(ids.begin(), ids.end(),
                             [&](auto& id) { return venue.Latency(id) >= 0; });
        },
        10000);
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    for (const QByteArray& id : ids) {
      if (venue.AnswerCode(id) != 0) ++failed;
    }
    spans.push_back(ms);
    state.SetIterationTime(ms / 1000.0);
    ++round;
    // The rooms settle (their state published) before the next switch.
    Wait([] { return false; }, 300);
  }
  state.counters["median_ms"] = halvo::bench::Median(spans);
  state.counters["max_ms"] = Percentile(spans, 1.0);
  state.counters["not_done"] = failed;
}
BENCHMARK(BM_SceneAllRooms)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// utime + stime of a process, in clock ticks.
long CpuTicks(qint64 pid) {
  QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray line = file.readAll();
  // The fields after the command name, which is in parentheses and may hold spaces.
  const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
  return fields.size() > 12 ? fields[11].toLong() + fields[12].toLong() : -1;
}

double ResidentMiB(qint64 pid) {
  QFile file(QStringLiteral("/proc/%1/status").arg(pid));
  if (!file.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ')[0].toDouble() / 1024.0;
  }
  return -1;
}

void BM_AgentIdle(benchmark::State& state) {
  Venue& venue = Venue::Instance();
  if (!venue.Ready()) return state.SkipWithError("the venue did not come online");
  constexpr int kWindowMs = 10000;
  std::vector<double> cpu;
  std::vector<double> memory;
  for (auto _ : state) {
    // Settled first: the last benchmark's requests published their state.
    Wait([] { return false; }, 2000);
    std::vector<long> before;
    for (const auto& agent : venue.Agents()) before.push_back(CpuTicks(agent->processId()));
    QElapsedTimer clock;
    clock.start();
    Wait([] { return false; }, kWindowMs);
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
    for (std::size_t i = 0; i < venue.Agents().size(); ++i) {
      const qint64 pid = venue.Agents()[i]->processId();
      cpu.push_back(100.0 * static_cast<double>(CpuTicks(pid) - before[i]) / tick / seconds);
      memory.push_back(ResidentMiB(pid));
    }
    state.SetIterationTime(seconds);
  }
  state.counters["cpu_pct_median"] = halvo::bench::Median(cpu);
  state.counters["cpu_pct_max"] = Percentile(cpu, 1.0);
  state.counters["rss_mib_median"] = halvo::bench::Median(memory);
  state.counters["rss_mib_max"] = Percentile(memory, 1.0);
}
BENCHMARK(BM_AgentIdle)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return halvo::bench::RunBenchmarksIn<QCoreApplication>(argc, argv);
}
