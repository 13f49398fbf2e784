// The Venue window on the real broker that scripts/test starts (scripts/lib/broker.sh), driven
// with the keys and clicks a person gives it: five rooms, four with an agent in this process on
// its own virtual processor and one a real halvo-agent that gets killed; a memory mode recalled
// in three selected rooms; sets answered per room; a refused login; the password kept only by
// the secret store.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <map>
#include <memory>
#include <string>

#include "bus/mqtt_client.h"
#include "bus/payloads.h"
#include "bus/room_agent.h"
#include "bus/venue_client.h"
#include "device/virtual_processor.h"
#include "editor/venue_credentials.h"
#include "editor/venue_window.h"
#include "link/usb_comm.h"
#include "own_broker.h"
#include "run_until.h"
#include "scripted_prompts.h"
#include "session/console_prompts.h"
#include "session/parameter_catalogue.h"
#include "session/processor_session.h"

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
inline std::ostream& operator<<(std::ostream& out, const QString& text) {
  return out << text.toStdString();
}

namespace halvo {
namespace {

QString BrokerUrl() { return qEnvironmentVariable("HALVO_TEST_BROKER"); }

QString PasswordFile(const QString& account) {
  return QDir(qEnvironmentVariable("HALVO_TEST_BROKER_DIR"))
      .filePath(account + QStringLiteral(".password"));
}

QString ReadPassword(const QString& account) {
  QFile file(PasswordFile(account));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).trimmed();
}

// Tests run side by side on one broker: a venue per process keeps their rooms apart.
QString Venue() { return QStringLiteral("test%1").arg(QCoreApplication::applicationPid()); }

// A room's agent in this process, on its own virtual processor, so a test can look at the
// processor itself.
struct InProcessRoom {
  explicit InProcessRoom(const QString& room, const QString& broker = BrokerUrl())
      : session(DeviceOptions{true, {}, {}}, prompts),
        client(Settings(room, broker)),
        agent(session, client, bus::RoomTopics(Venue().toStdString(), room.toStdString())) {
    EXPECT_TRUE(client.Start()) << client.Error().toStdString();
    session.Transport().Connect();
  }
  ~InProcessRoom() {
    agent.PublishOffline();
    client.Stop();
  }
  static bus::MqttSettings Settings(const QString& room, const QString& broker) {
    const QUrl url(broker);
    bus::MqttSettings settings;
    settings.host = url.host();
    settings.port = url.port();
    settings.user = room;
    settings.password = ReadPassword(room);
    return settings;
  }
  VirtualProcessor& Processor() { return *session.DemoProcessor(); }

  ConsolePrompts prompts{QStringLiteral("halvo-agent")};
  ProcessorSession session;
  bus::MqttClient client;
  bus::RoomAgent agent;
};

// halvo-agent itself, on its built-in processor.
class AgentProcess {
 public:
  explicit AgentProcess(const QString& room) {
    // The agent answers in its environment's language; the tests read its words in English on
    // any machine.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(
        QStringLiteral(HALVO_AGENT_BIN),
        {QStringLiteral("--broker"), BrokerUrl(), QStringLiteral("--venue"), Venue(),
         QStringLiteral("--room"), room, QStringLiteral("--user"), room,
         QStringLiteral("--password-file"), PasswordFile(room), QStringLiteral("--demo")});
    EXPECT_TRUE(process_.waitForStarted());
  }
  ~AgentProcess() { Kill(); }
  void Kill() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished();
  }

 private:
  QProcess process_;
};

// The secret store of a desktop, in memory; answers later, as the real ones do. problem: the
// store cannot be used (a machine without a secret service).
class MemoryCredentialStore : public CredentialStore {
 public:
  void Read(const QString& key, ReadDone done) override {
    Later([this, key, done] {
      const auto it = secrets.find(key);
      done(problem.isEmpty() && it != secrets.end() ? it->second : QString(), problem);
    });
  }
  void Write(const QString& key, const QString& secret, WriteDone done) override {
    Later([this, key, secret, done] {
      if (problem.isEmpty()) secrets[key] = secret;
      done(problem);
    });
  }
  void Remove(const QString& key, WriteDone done) override {
    Later([this, key, done] {
      if (problem.isEmpty()) secrets.erase(key);
      done(problem);
    });
  }

  std::map<QString, QString> secrets;
  QString problem;

 private:
  static void Later(std::function<void()> f) { QTimer::singleShot(0, std::move(f)); }
};

class VenueWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Never skipped: scripts/test starts the broker and says where.
    ASSERT_FALSE(BrokerUrl().isEmpty())
        << "HALVO_TEST_BROKER is not set: run the tests through scripts/test, which starts the "
           "broker";
    ASSERT_FALSE(ReadPassword(QStringLiteral("desk")).isEmpty());
  }

  std::unique_ptr<VenueWindow> OpenWindow() {
    auto window = std::make_unique<VenueWindow>(VenueWindow::Services{
        prompts, store, dir.filePath(QStringLiteral("settings.ini")), dir.path()});
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
  }

  // Types the connection's fields and clicks Connect, as the front desk does.
  static void LogIn(VenueWindow& w, const QString& password, bool remember = false,
                    const QString& broker = BrokerUrl()) {
    for (QLineEdit* edit : {w.BrokerEdit(), w.VenueEdit(), w.UserEdit(), w.PasswordEdit()}) {
      edit->selectAll();
      QTest::keyClick(edit, Qt::Key_Backspace);
    }
    QTest::keyClicks(w.BrokerEdit(), broker);
    QTest::keyClicks(w.VenueEdit(), Venue());
    QTest::keyClicks(w.UserEdit(), QStringLiteral("desk"));
    QTest::keyClicks(w.PasswordEdit(), password);
    if (w.RememberBox()->isChecked() != remember)
      QTest::mouseClick(w.RememberBox(), Qt::LeftButton);
    QTest::mouseClick(w.ConnectButton(), Qt::LeftButton);
  }

  // Clicks a room's row, with Ctrl to add it to the selection.
  static void ClickRoom(VenueWindow& w, const QString& room, Qt::KeyboardModifiers modifiers) {
    QTableView* table = w.Table();
    const int row = static_cast<int>(w.ListedRooms().indexOf(room));
    ASSERT_GE(row, 0) << room.toStdString();
    const QRect cell = table->visualRect(table->model()->index(row, VenueWindow::RoomColumn));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers, cell.center());
  }

  static bool RoomReady(const VenueWindow& w, const QString& room) {
    return w.RoomText(room, VenueWindow::AgentColumn) == QLatin1String("Online") &&
           w.RoomText(room, VenueWindow::ProcessorColumn) == QLatin1String("Ready") &&
           !w.RoomText(room, VenueWindow::ModeColumn).isEmpty();
  }

  QTemporaryDir dir;
  test::ScriptedPrompts prompts;
  MemoryCredentialStore store;
};

TEST_F(VenueWindowTest, FiveRoomsShownModeRecalledInThreeResultsPerRoomAndAnOfflineRoomStays) {
  std::map<QString, std::unique_ptr<InProcessRoom>> inProcess;
  for (const char* room : {"room1", "room2", "room3", "room4"})
    inProcess[QString::fromLatin1(room)] =
        std::make_unique<InProcessRoom>(QString::fromLatin1(room));
  AgentProcess room5(QStringLiteral("room5"));
  const QStringList all = {QStringLiteral("room1"), QStringLiteral("room2"),
                           QStringLiteral("room3"), QStringLiteral("room4"),
                           QStringLiteral("room5")};

  auto window = OpenWindow();
  VenueWindow& w = *window;
  LogIn(w, ReadPassword(QStringLiteral("desk")));
  ASSERT_TRUE(test::RunUntil([&] {
    return std::all_of(all.begin(), all.end(), [&](const QString& r) { return RoomReady(w, r); });
  })) << w.StatusText().toStdString();
  EXPECT_TRUE(w.StatusText().startsWith(QLatin1String("Connected to "))) << w.StatusText();
  // Sorted by room, every room with its processor's state as its agent published it.
  EXPECT_EQ(w.ListedRooms(), all);
  const QRegularExpression age(QStringLiteral("^\\d+ s ago$"));
  for (const QString& room : all) {
    EXPECT_EQ(w.RoomText(room, VenueWindow::ModeColumn), QLatin1String("POP")) << room;
    EXPECT_EQ(w.RoomText(room, VenueWindow::SceneColumn), QLatin1String("SING")) << room;
    EXPECT_FALSE(w.RoomText(room, VenueWindow::ModelColumn).isEmpty()) << room;
    EXPECT_TRUE(age.match(w.RoomText(room, VenueWindow::ChangedColumn)).hasMatch())
        << w.RoomText(room, VenueWindow::ChangedColumn);
  }
  // Clicking the Room header turns the order round.
  QHeaderView* header = w.Table()->horizontalHeader();
  QTest::mouseClick(
      header->viewport(), Qt::LeftButton, {},
      QPoint(header->sectionViewportPosition(VenueWindow::RoomColumn) + 5, header->height() / 2));
  EXPECT_EQ(w.ListedRooms().first(), QLatin1String("room5"));
  QTest::mouseClick(
      header->viewport(), Qt::LeftButton, {},
      QPoint(header->sectionViewportPosition(VenueWindow::RoomColumn) + 5, header->height() / 2));
  ASSERT_EQ(w.ListedRooms(), all);

  // Rooms 1, 3 and 4, picked with Ctrl; P02 chosen with the keyboard.
  ClickRoom(w, QStringLiteral("room1"), Qt::NoModifier);
  ClickRoom(w, QStringLiteral("room3"), Qt::ControlModifier);
  ClickRoom(w, QStringLiteral("room4"), Qt::ControlModifier);
  const QStringList chosen = {QStringLiteral("room1"), QStringLiteral("room3"),
                              QStringLiteral("room4")};
  ASSERT_EQ(w.SelectedRooms(), chosen);
  w.ModeBox()->setFocus();
  for (int i = 0; i < 4; ++i) QTest::keyClick(w.ModeBox(), Qt::Key_Down);
  ASSERT_EQ(w.ModeBox()->currentText(), QLatin1String("P02"));
  ASSERT_TRUE(w.RecallButton()->isEnabled());
  QTest::mouseClick(w.RecallButton(), Qt::LeftButton);
  // The buttons rest while the answers are awaited; the window itself stays live.
  EXPECT_FALSE(w.RecallButton()->isEnabled());
  ASSERT_TRUE(test::RunUntil([&] { return w.Waiting() == 0; }));
  EXPECT_EQ(w.Progress()->value(), 3);
  EXPECT_EQ(w.Progress()->maximum(), 3);
  for (const QString& room : all) {
    const bool recalled = chosen.contains(room);
    EXPECT_EQ(w.RoomText(room, VenueWindow::ResultColumn), recalled ? "OK" : "") << room;
    if (inProcess.count(room) != 0) {
      EXPECT_EQ(inProcess[room]->Processor().DeviceMode(), recalled ? 4 : 0) << room;
    }
  }
  ASSERT_TRUE(test::RunUntil([&] {
    return w.RoomText(QStringLiteral("room4"), VenueWindow::ModeColumn) == QLatin1String("P02");
  }));
  // Room 5's processor is read by its own agent once a second: still POP.
  EXPECT_EQ(w.RoomText(QStringLiteral("room5"), VenueWindow::ModeColumn), QLatin1String("POP"));
  EXPECT_EQ(w.RoomText(QStringLiteral("room2"), VenueWindow::ModeColumn), QLatin1String("POP"));

  // A set by name in rooms 2 and 5, typed; then a value the agent refuses, answered per room.
  ClickRoom(w, QStringLiteral("room2"), Qt::NoModifier);
  ClickRoom(w, QStringLiteral("room5"), Qt::ControlModifier);
  struct SetCase {
    const char* value;
    const char* result;  // what the Result column starts with
  };
  for (const SetCase& c : {SetCase{"55", "OK"}, SetCase{"loud", "Failed (2): "}}) {
    for (QLineEdit* edit : {w.ParameterEdit(), w.ValueEdit()}) {
      edit->selectAll();
      QTest::keyClick(edit, Qt::Key_Backspace);
    }
    QTest::keyClicks(w.ParameterEdit(), QStringLiteral("main.music-volume"));
    QTest::keyClicks(w.ValueEdit(), QString::fromLatin1(c.value));
    QTest::mouseClick(w.SetButton(), Qt::LeftButton);
    ASSERT_TRUE(test::RunUntil([&] { return w.Waiting() == 0; })) << c.value;
    for (const char* room : {"room2", "room5"}) {
      const QString result = w.RoomText(QString::fromLatin1(room), VenueWindow::ResultColumn);
      EXPECT_TRUE(result.startsWith(QLatin1String(c.result))) << room << ": " << result;
      EXPECT_GT(result.size(), QString::fromLatin1(c.result).size() - 1) << room;
    }
  }
  std::string error;
  const ParameterInfo volume = *ParameterCatalogue::Instance().Find("main.music-volume", error);
  VirtualProcessor& room2 = inProcess[QStringLiteral("room2")]->Processor();
  EXPECT_EQ(room2.Record(room2.DeviceMode(), 0, volume.address)->Value,
            inProcess[QStringLiteral("room2")]->session.Model().store.At(volume.address, 0)->Value);
  EXPECT_EQ(w.RoomText(QStringLiteral("room1"), VenueWindow::ResultColumn), QLatin1String("OK"))
      << "a room not asked keeps its last result";

  // Room 5's agent dies: the broker's last will marks it, and it stays listed.
  room5.Kill();
  ASSERT_TRUE(test::RunUntil([&] {
    return w.RoomText(QStringLiteral("room5"), VenueWindow::AgentColumn) ==
           QLatin1String("Offline");
  }));
  EXPECT_EQ(w.ListedRooms(), all);
  const int row5 = static_cast<int>(w.ListedRooms().indexOf(QStringLiteral("room5")));
  const int row4 = static_cast<int>(w.ListedRooms().indexOf(QStringLiteral("room4")));
  const QAbstractItemModel* model = w.Table()->model();
  EXPECT_TRUE(model->index(row5, VenueWindow::RoomColumn).data(Qt::BackgroundRole).isValid());
  EXPECT_FALSE(model->index(row4, VenueWindow::RoomColumn).data(Qt::BackgroundRole).isValid());
  EXPECT_TRUE(w.Connected());
}

// A refused login and a broker that is not there, each said in the status line; neither
// password is kept.
TEST_F(VenueWindowTest, RefusedLoginAndUnreachableBrokerAreSaidAndNothingIsRemembered) {
  // A port that was a broker's a moment ago and is closed now.
  test::OwnBroker gone(dir.path());
  ASSERT_TRUE(gone.Running());
  const QString closed = gone.Url();
  gone.Stop();
  struct Case {
    QString broker;
    QString password;
    const char* says;
  };
  for (const Case& c :
       {Case{BrokerUrl(), QStringLiteral("not-the-password"), "wrong user name or password"},
        Case{closed, ReadPassword(QStringLiteral("desk")), "cannot be reached"}}) {
    auto window = OpenWindow();
    LogIn(*window, c.password, true, c.broker);
    ASSERT_TRUE(
        test::RunUntil([&] { return window->StatusText().contains(QLatin1String(c.says)); }, 15000))
        << window->StatusText();
    EXPECT_TRUE(window->StatusText().startsWith(QLatin1String("Not connected: ")))
        << window->StatusText();
    EXPECT_FALSE(window->Connected());
    EXPECT_TRUE(window->ListedRooms().isEmpty());
    // Give the store its turn: a password the broker did not take is not kept.
    QTest::qWait(200);
    EXPECT_TRUE(store.secrets.empty()) << c.says;
  }
}

TEST_F(VenueWindowTest, BadInputIsRefusedInTheWindowAndSendsNothing) {
  auto window = OpenWindow();
  VenueWindow& w = *window;
  struct Case {
    const char* broker;
    const char* venue;
    const char* says;
  };
  for (const Case& c : {Case{"http://127.0.0.1:1883", "v", "The broker address cannot be used"},
                        Case{"", "v", "The broker address cannot be used"},
                        Case{nullptr, "a/b", "Enter the venue's name"},
                        Case{nullptr, "", "Enter the venue's name"}}) {
    for (QLineEdit* edit : {w.BrokerEdit(), w.VenueEdit(), w.UserEdit()}) {
      edit->selectAll();
      QTest::keyClick(edit, Qt::Key_Backspace);
    }
    QTest::keyClicks(w.BrokerEdit(),
                     c.broker != nullptr ? QString::fromLatin1(c.broker) : BrokerUrl());
    QTest::keyClicks(w.VenueEdit(), QString::fromLatin1(c.venue));
    QTest::keyClicks(w.UserEdit(), QStringLiteral("desk"));
    QTest::mouseClick(w.ConnectButton(), Qt::LeftButton);
    EXPECT_TRUE(w.StatusText().startsWith(QLatin1String(c.says))) << w.StatusText();
    EXPECT_EQ(w.Client(), nullptr) << c.says;
  }
  // An unknown parameter name is caught before anything goes out.
  InProcessRoom room(QStringLiteral("room6"));
  LogIn(w, ReadPassword(QStringLiteral("desk")));
  ASSERT_TRUE(test::RunUntil([&] { return RoomReady(w, QStringLiteral("room6")); }));
  ClickRoom(w, QStringLiteral("room6"), Qt::NoModifier);
  QTest::keyClicks(w.ParameterEdit(), QStringLiteral("music.EQ99.gain"));
  QTest::keyClicks(w.ValueEdit(), QStringLiteral("3"));
  QTest::mouseClick(w.SetButton(), Qt::LeftButton);
  EXPECT_TRUE(w.StatusText().contains(QLatin1String("music.EQ99.gain"))) << w.StatusText();
  EXPECT_EQ(w.Waiting(), 0);
  EXPECT_EQ(w.RoomText(QStringLiteral("room6"), VenueWindow::ResultColumn), QString());
  // A file that is not a preset is refused before it is pushed.
  const QString notPreset = dir.filePath(QStringLiteral("short.bin"));
  {
    QFile file(notPreset);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a preset");
  }
  prompts.fileNames.push_back(notPreset);
  QTest::mouseClick(w.PushButton(), Qt::LeftButton);
  EXPECT_TRUE(w.StatusText().contains(QLatin1String("is not a preset file"))) << w.StatusText();
  EXPECT_EQ(w.Waiting(), 0);
}

// A broker that goes away is said in the window; when it is back, the window is connected again
// by itself and the rooms come back.
TEST_F(VenueWindowTest, LostConnectionIsSaidAndMadeAgainByItself) {
  test::OwnBroker broker(dir.path());
  ASSERT_TRUE(broker.Running());
  auto window = OpenWindow();
  VenueWindow& w = *window;
  {
    InProcessRoom room(QStringLiteral("room7"), broker.Url());
    LogIn(w, ReadPassword(QStringLiteral("desk")), false, broker.Url());
    ASSERT_TRUE(test::RunUntil([&] { return RoomReady(w, QStringLiteral("room7")); }))
        << w.StatusText();
    broker.Stop();
    ASSERT_TRUE(test::RunUntil([&] { return !w.Connected(); }));
    EXPECT_TRUE(w.StatusText().startsWith(QLatin1String("Not connected: "))) << w.StatusText();
    EXPECT_TRUE(w.StatusText().contains(QLatin1String("lost"))) << w.StatusText();
    EXPECT_EQ(w.ListedRooms(), QStringList{QStringLiteral("room7")}) << "rooms stay listed";
    // Its port may take a moment to be free again.
    ASSERT_TRUE(test::RunUntil([&] { return broker.Start(); }, 15000));
    // The broker kept nothing (no persistence): the agent publishes its room again.
    ASSERT_TRUE(test::RunUntil([&] { return w.Connected(); }, 30000)) << w.StatusText();
    EXPECT_TRUE(w.StatusText().startsWith(QLatin1String("Connected to "))) << w.StatusText();
    ASSERT_TRUE(test::RunUntil([&] { return RoomReady(w, QStringLiteral("room7")); }, 30000));
    // And it serves requests again.
    ClickRoom(w, QStringLiteral("room7"), Qt::NoModifier);
    QTest::mouseClick(w.SceneButton(), Qt::LeftButton);
    ASSERT_TRUE(test::RunUntil([&] { return w.Waiting() == 0; }));
    EXPECT_EQ(w.RoomText(QStringLiteral("room7"), VenueWindow::ResultColumn), QLatin1String("OK"));
  }
}

// A TLS broker is trusted through the CA certificate chosen in the window; without it the
// window says that the TLS connection failed.
TEST_F(VenueWindowTest, TlsBrokerIsTrustedThroughTheChosenCertificate) {
  const QString tls = qEnvironmentVariable("HALVO_TEST_BROKER_TLS");
  const QString ca = qEnvironmentVariable("HALVO_TEST_BROKER_CA");
  ASSERT_FALSE(tls.isEmpty()) << "scripts/lib/broker.sh exports the TLS listener";
  struct Case {
    bool chooseCa;
    const char* says;
  };
  for (const Case& c : {Case{false, "Not connected: "}, Case{true, "Connected to "}}) {
    auto window = OpenWindow();
    if (c.chooseCa) {
      prompts.fileNames.push_back(ca);
      QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("venueChooseCertificate")),
                        Qt::LeftButton);
      ASSERT_EQ(window->CertificateEdit()->text(), ca);
    }
    LogIn(*window, ReadPassword(QStringLiteral("desk")), false, tls);
    ASSERT_TRUE(test::RunUntil(
        [&] { return window->StatusText().startsWith(QLatin1String(c.says)); }, 15000))
        << window->StatusText();
    EXPECT_EQ(window->Connected(), c.chooseCa) << window->StatusText();
    if (!c.chooseCa) {
      EXPECT_TRUE(window->StatusText().contains(QLatin1String("TLS"))) << window->StatusText();
    }
  }
}

// The password goes to the secret store once the broker took it, never to the settings file,
// and comes back from there; without a usable store the window says so and still connects.
TEST_F(VenueWindowTest, RememberedPasswordLivesOnlyInTheSecretStore) {
  const QString password = ReadPassword(QStringLiteral("desk"));
  const QString settingsFile = dir.filePath(QStringLiteral("settings.ini"));
  {
    auto window = OpenWindow();
    LogIn(*window, password, true);
    ASSERT_TRUE(test::RunUntil([&] { return !store.secrets.empty(); }))
        << window->StatusText().toStdString();
    EXPECT_EQ(store.secrets.begin()->second, password);
    EXPECT_TRUE(store.secrets.begin()->first.startsWith(QLatin1String("desk@")));
  }
  QFile settings(settingsFile);
  ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
  const QByteArray saved = settings.readAll();
  EXPECT_TRUE(saved.contains(Venue().toUtf8()));
  EXPECT_FALSE(saved.contains(password.toUtf8()));
  {
    // A new window fills in the account and takes the password from the store.
    auto window = OpenWindow();
    EXPECT_EQ(window->UserEdit()->text(), QLatin1String("desk"));
    ASSERT_TRUE(test::RunUntil([&] { return window->PasswordEdit()->text() == password; }));
    QTest::mouseClick(window->ConnectButton(), Qt::LeftButton);
    ASSERT_TRUE(test::RunUntil([&] { return window->Connected(); }));
  }
  // No secret service: said, not kept anywhere, and the connection still made.
  store.secrets.clear();
  store.problem = QStringLiteral("no secret service is running");
  auto window = OpenWindow();
  ASSERT_TRUE(test::RunUntil(
      [&] { return window->StatusText().contains(QLatin1String("cannot be remembered")); }));
  LogIn(*window, password, true);
  ASSERT_TRUE(test::RunUntil([&] { return window->Connected(); }));
  ASSERT_TRUE(test::RunUntil([&] {
    return window->StatusText().contains(QLatin1String("cannot be remembered"));
  })) << window->StatusText();
  EXPECT_TRUE(store.secrets.empty());
  settings.close();
  ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
  EXPECT_FALSE(settings.readAll().contains(password.toUtf8()));
}

// qtkeychain against a real Secret Service: first with no session bus at all (a headless
// machine), then on a private session bus of this test's own with gnome-keyring's secret
// component, both started here and stopped by their pids.
TEST(DesktopCredentialStore, SaysWhyWithoutASecretServiceAndKeepsThePasswordInOne) {
  QTemporaryDir home;
  const std::unique_ptr<CredentialStore> store = MakeDesktopCredentialStore();
  struct Answer {
    bool done = false;
    QString secret;
    QString problem;
  };
  // The answers land in shared state: one that comes after its wait gave up finds it still there.
  auto read = [&](const QString& key) {
    auto a = std::make_shared<Answer>();
    store->Read(key, [a](const QString& secret, const QString& problem) {
      *a = {true, secret, problem};
    });
    EXPECT_TRUE(test::RunUntil([&] { return a->done; }, 20000));
    return *a;
  };
  auto write = [&](const QString& key, const QString& secret) {
    auto a = std::make_shared<Answer>();
    store->Write(key, secret, [a](const QString& problem) { *a = {true, {}, problem}; });
    EXPECT_TRUE(test::RunUntil([&] { return a->done; }, 20000));
    return a->done ? a->problem : QStringLiteral("no answer");
  };
  auto remove = [&](const QString& key) {
    auto a = std::make_shared<Answer>();
    store->Remove(key, [a](const QString& problem) { *a = {true, {}, problem}; });
    EXPECT_TRUE(test::RunUntil([&] { return a->done; }, 20000));
    return a->done ? a->problem : QStringLiteral("no answer");
  };

  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.filePath("no-bus").toUtf8());
  EXPECT_FALSE(write(QStringLiteral("desk@mqtt://a"), QStringLiteral("secret")).isEmpty());
  EXPECT_FALSE(read(QStringLiteral("desk@mqtt://a")).problem.isEmpty());

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), home.path());
  env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
  // No service folders: nothing on this bus is started on demand, so the keyring below is the
  // only one, and nothing outlives the test.
  const QString config = home.filePath(QStringLiteral("bus.conf"));
  {
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<busconfig><type>session</type><listen>unix:path=%1</listen>"
                              "<auth>EXTERNAL</auth><policy context=\"default\">"
                              "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                              "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>"
                              "</busconfig>\n")
                   .arg(home.filePath(QStringLiteral("bus")))
                   .toUtf8());
  }
  QProcess bus;
  bus.setProcessEnvironment(env);
  bus.start(QStringLiteral("dbus-daemon"),
            {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
             QStringLiteral("--print-address=1")});
  ASSERT_TRUE(bus.waitForStarted()) << "dbus-daemon (scripts/lib/common.sh installs it)";
  ASSERT_TRUE(test::RunUntil([&] { return bus.canReadLine(); }, 10000));
  const QByteArray address = bus.readLine().trimmed();
  env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(address));
  QProcess keyring;
  keyring.setProcessEnvironment(env);
  keyring.start(QStringLiteral("gnome-keyring-daemon"),
                {QStringLiteral("--unlock"), QStringLiteral("--components=secrets"),
                 QStringLiteral("--foreground")});
  ASSERT_TRUE(keyring.waitForStarted()) << "gnome-keyring-daemon (scripts/lib/common.sh)";
  // --unlock reads the new login keyring's password up to the end of its input.
  keyring.write("keyring-of-the-test");
  keyring.closeWriteChannel();
  qputenv("DBUS_SESSION_BUS_ADDRESS", address);

  // The service takes a moment to claim its name on the bus.
  QString problem;
  const QString key = QStringLiteral("desk@mqtts://broker.example");
  ASSERT_TRUE(test::RunUntil(
      [&] {
        problem = write(key, QStringLiteral("pass word é"));
        return problem.isEmpty();
      },
      20000))
      << problem.toStdString();
  const Answer kept = read(key);
  EXPECT_EQ(kept.problem, QString());
  EXPECT_EQ(kept.secret, QStringLiteral("pass word é"));
  const Answer other = read(QStringLiteral("room1@mqtts://broker.example"));
  EXPECT_EQ(other.problem, QString()) << "nothing kept under a key is no problem";
  EXPECT_EQ(other.secret, QString());
  EXPECT_EQ(remove(key), QString());
  EXPECT_EQ(read(key).secret, QString());
  EXPECT_EQ(remove(key), QString()) << "forgetting what is not kept is no problem";
  keyring.kill();
  keyring.waitForFinished();
  bus.kill();
  bus.waitForFinished();
}

}  // namespace
}  // namespace halvo
