// venueshots: renders the Venue window as the front desk sees it after a few real clicks and
// key presses: five rooms, each an agent in this program on its own virtual processor, P02
// recalled in three of them, a set the agents refuse in a fourth, and the fifth gone offline.
//
//   QT_QPA_PLATFORM=offscreen venueshots OUTDIR [LANGUAGE]   (en, zh_CN, zh_TW; default en)
//
// The broker and its accounts are those of the tests (scripts/lib/broker.sh):
// HALVO_TEST_BROKER=mqtt://HOST:PORT, HALVO_TEST_BROKER_DIR with desk.password and
// room1.password .. room5.password. File: VenueWindow-LANGUAGE.png.

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "bus/mqtt_client.h"
#include "bus/payloads.h"
#include "bus/room_agent.h"
#include "controls/ui_fonts.h"
#include "editor/venue_credentials.h"
#include "editor/venue_window.h"
#include "i18n/ui_language.h"
#include "link/prompts.h"
#include "link/usb_comm.h"
#include "session/console_prompts.h"
#include "session/processor_session.h"

namespace {

using namespace halvo;

class TerminalPrompts : public Prompts {
 public:
  void Message(const QString& text, PromptIcon, const QString&) override {
    std::fprintf(stderr, "message: %s\n", qPrintable(text));
  }
  bool Question(const QString& text, PromptIcon, const QString&) override {
    std::fprintf(stderr, "question (answered No): %s\n", qPrintable(text));
    return false;
  }
  QString OpenFileName(const QString&, const QString&, const QString&) override { return {}; }
  QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
};

// A picture remembers nothing.
class NoCredentials : public CredentialStore {
 public:
  void Read(const QString&, ReadDone done) override { done({}, {}); }
  void Write(const QString&, const QString&, WriteDone done) override { done({}); }
  void Remove(const QString&, WriteDone done) override { done({}); }
};

bool RunUntil(const std::function<bool()>& done) {
  const QDeadlineTimer cap(30000);
  while (!done()) {
    if (cap.hasExpired()) return false;
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  }
  return true;
}

QString Password(const QString& account) {
  QFile file(QDir(qEnvironmentVariable("HALVO_TEST_BROKER_DIR")).filePath(account + ".password"));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

struct Room {
  Room(const QString& name, const std::string& venue)
      : session(DeviceOptions{true, {}, {}}, prompts),
        client(Settings(name)),
        agent(session, client, bus::RoomTopics(venue, name.toStdString())) {
    client.Start();
    session.Transport().Connect();
  }
  ~Room() { Leave(); }
  void Leave() {
    if (gone) return;
    agent.PublishOffline();
    client.Stop();
    gone = true;
  }
  static bus::MqttSettings Settings(const QString& name) {
    const QUrl url(qEnvironmentVariable("HALVO_TEST_BROKER"));
    bus::MqttSettings s;
    s.host = url.host();
    s.port = url.port();
    s.user = name;
    s.password = Password(name);
    return s;
  }
  ConsolePrompts prompts{QStringLiteral("venueshots")};
  ProcessorSession session;
  bus::MqttClient client;
  bus::RoomAgent agent;
  bool gone = false;
};

void ClickRoom(VenueWindow& w, const QString& room, Qt::KeyboardModifiers modifiers) {
  QTableView* table = w.Table();
  const int row = static_cast<int>(w.ListedRooms().indexOf(room));
  const QRect cell = table->visualRect(table->model()->index(row, VenueWindow::RoomColumn));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers, cell.center());
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  halvo::UseUiFontAsApplicationFont();
  const QStringList args = QApplication::arguments();
  const QString code = args.size() == 3 ? args[2] : QStringLiteral("en");
  const std::optional<halvo::UiLanguage> language = halvo::LanguageFromCode(code);
  if ((args.size() != 2 && args.size() != 3) || !language) {
    std::fprintf(stderr, "usage: venueshots OUTDIR [en|zh_CN|zh_TW]\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("HALVO_TEST_BROKER") || Password("desk").isEmpty()) {
    std::fprintf(stderr,
                 "venueshots: HALVO_TEST_BROKER and HALVO_TEST_BROKER_DIR name the broker and "
                 "its accounts (scripts/lib/broker.sh)\n");
    return 2;
  }
  halvo::ApplyLanguage(*language);
  QDir dir(args[1]);
  if (!dir.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "venueshots: cannot create %s\n", qPrintable(args[1]));
    return 1;
  }
  const QString venue = QStringLiteral("shots%1").arg(QCoreApplication::applicationPid());
  std::vector<std::unique_ptr<Room>> rooms;
  QStringList names;
  for (int i = 1; i <= 5; ++i) {
    names << QStringLiteral("room%1").arg(i);
    rooms.push_back(std::make_unique<Room>(names.back(), venue.toStdString()));
  }
  QTemporaryDir settings;
  TerminalPrompts prompts;
  NoCredentials credentials;
  VenueWindow w(
      {prompts, credentials, settings.filePath(QStringLiteral("settings.ini")), settings.path()});
  w.show();
  QTest::keyClicks(w.BrokerEdit(), qEnvironmentVariable("HALVO_TEST_BROKER"));
  QTest::keyClicks(w.VenueEdit(), venue);
  QTest::keyClicks(w.UserEdit(), QStringLiteral("desk"));
  QTest::keyClicks(w.PasswordEdit(), Password(QStringLiteral("desk")));
  QTest::mouseClick(w.ConnectButton(), Qt::LeftButton);
  const bool ready = RunUntil([&] {
    return std::all_of(names.begin(), names.end(), [&](const QString& r) {
      return !w.RoomText(r, VenueWindow::ModeColumn).isEmpty() &&
             !w.RoomText(r, VenueWindow::ModelColumn).isEmpty();
    });
  });
  if (!ready) {
    std::fprintf(stderr, "venueshots: the rooms did not come: %s\n", qPrintable(w.StatusText()));
    return 1;
  }
  ClickRoom(w, names[1], Qt::NoModifier);
  QTest::keyClicks(w.ParameterEdit(), QStringLiteral("main.music-volume"));
  QTest::keyClicks(w.ValueEdit(), QStringLiteral("loud"));
  QTest::mouseClick(w.SetButton(), Qt::LeftButton);
  RunUntil([&] { return w.Waiting() == 0; });
  ClickRoom(w, names[0], Qt::NoModifier);
  ClickRoom(w, names[2], Qt::ControlModifier);
  ClickRoom(w, names[3], Qt::ControlModifier);
  for (int i = 0; i < 4; ++i) QTest::keyClick(w.ModeBox(), Qt::Key_Down);
  QTest::mouseClick(w.RecallButton(), Qt::LeftButton);
  RunUntil([&] { return w.Waiting() == 0; });
  rooms[4]->Leave();
  RunUntil([&] {
    return w.RoomText(names[4], VenueWindow::AgentColumn) !=
               w.RoomText(names[0], VenueWindow::AgentColumn) &&
           w.RoomText(names[3], VenueWindow::ModeColumn) == QLatin1String("P02");
  });
  // A few seconds on, so the ages read as they do at the desk.
  QTest::qWait(2200);
  w.AgeTick();
  QApplication::processEvents();
  const QString path = dir.filePath(QStringLiteral("VenueWindow-%1.png").arg(code));
  if (!w.grab().save(path)) {
    std::fprintf(stderr, "venueshots: cannot write %s\n", qPrintable(path));
    return 1;
  }
  std::fprintf(stdout, "%s\n", qPrintable(path));
  w.Disconnect();
  return 0;
}
