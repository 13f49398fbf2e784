// The editor's link against the halvo-sim program over a report socket.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <thread>

#include "link/socket_backend.h"
#include "link_world.h"

namespace halvo {
namespace {

TEST(HalvoSim, ServesTheLinkTracesWithoutDigitsAndStopsOnSigterm) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString socketPath = folder.filePath(QStringLiteral("sim.sock"));
  const QString tracePath = folder.filePath(QStringLiteral("trace.txt"));
  QProcess sim;
  sim.start(QStringLiteral(HALVO_SIM_PATH),
            {"--socket", socketPath, "--mode", "4", "--variant", "reduced", "--hide", "3:40",
             "--authority-password", "246810", "--trace", tracePath});
  ASSERT_TRUE(sim.waitForStarted());

  SocketBackend backend({socketPath.toStdString()});
  test::ScriptedPrompts prompts;
  test::FlagSupervisor supervisor;
  supervisor.online = false;
  ParamModel model;
  BuildDefaultImage(model);
  UsbComm usb(backend, prompts);
  usb.SetVendorID(QStringLiteral("&H1210"));
  usb.SetProductID(QStringLiteral("&H0042"));
  DeviceLink link(model, usb, supervisor, prompts);
  // The program needs a moment to listen; 5 s at most.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!usb.Connect() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(usb.IsOpen());
  usb.Start();

  // Handshake: the identification reply of the reduced variant.
  usb.SendData(BuildIdentifyRequest());
  while (supervisor.goOnlineCalls == 0 && std::chrono::steady_clock::now() < deadline) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  }
  ASSERT_EQ(supervisor.goOnlineCalls, 1);
  EXPECT_TRUE(supervisor.lastVariant);

  ASSERT_TRUE(link.SendDeviceCommand(DeviceCommand::ReadStatus, 0, 0));
  EXPECT_EQ(link.ReplyBuffer()[1], 4);
  ASSERT_TRUE(link.SendDeviceCommand(DeviceCommand::ReadVisibility, 0, 3));
  EXPECT_EQ(link.ReplyBuffer()[2 * 40 + 1] & 1, 1);
  link.StorePasswordDigits("246810", 0);
  ASSERT_TRUE(link.SendDeviceCommand(DeviceCommand::PasswordCommand, 2, kPasswordVerify));
  EXPECT_EQ(link.ReplyBuffer()[1], kAcceptedByte);
  usb.Stop();
  usb.Close();

  sim.terminate();  // SIGTERM
  ASSERT_TRUE(sim.waitForFinished(5000));
  EXPECT_EQ(sim.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(sim.exitCode(), 0);
  EXPECT_FALSE(QFile::exists(socketPath));

  QFile trace(tracePath);
  ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
  const QByteArray text = trace.readAll();
  EXPECT_TRUE(text.contains(" -> ReadStatus\n"));
  EXPECT_TRUE(text.contains(" <- ReadStatus      device in memory mode 4 (P02)"));
  EXPECT_TRUE(text.contains(" -> PasswordCommand kind 2, verify: ••••\n"));
  EXPECT_TRUE(text.contains(" <- PasswordCommand accepted"));
  EXPECT_FALSE(text.contains("02 04 06 08 01 00"));
  EXPECT_FALSE(text.contains("246810"));
}

TEST(HalvoSim, RefusesBadOptionsWithAMessage) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString socket = folder.filePath(QStringLiteral("x.sock"));
  struct Row {
    QStringList arguments;
    const char* message;
  };
  const Row rows[] = {
      {{"--mode", "3"}, "--socket is required"},
      {{"--socket", socket, "--mode", "11"}, "--mode is 0..10"},
      {{"--socket", socket, "--hide", "0:16"}, "--hide takes PAGE:ITEM"},
      {{"--socket", socket, "--lock-password", "12a4"}, "--lock-password takes 4 digits"},
      // Options are named as such, never taken for a missing value.
      {{"--socket", socket, "--frobnicate"}, "unknown option --frobnicate"},
      {{"--socket", socket, "--frobnicate", "1"}, "unknown option --frobnicate"},
      {{"--socket", socket, "--mode"}, "--mode needs a value"},
      {{"--socket", socket, "--hide", "music:EQ99"}, "--hide takes PAGE:ITEM"},
      {{"--socket", socket, "--hide", "disco:EQ3"}, "--hide takes PAGE:ITEM"},
  };
  for (const Row& row : rows) {
    QProcess sim;
    sim.start(QStringLiteral(HALVO_SIM_PATH), row.arguments);
    ASSERT_TRUE(sim.waitForFinished(5000));
    EXPECT_EQ(sim.exitCode(), 2);
    EXPECT_TRUE(sim.readAllStandardError().contains(row.message)) << row.message;
  }
  EXPECT_FALSE(QFile::exists(socket)) << "a refused start leaves no socket behind";
}

TEST(HalvoSim, AnswersVersionAndHelpWithoutASocket) {
  for (const char* option : {"--version", "--help", "-h"}) {
    QProcess sim;
    sim.start(QStringLiteral(HALVO_SIM_PATH), {QLatin1String(option)});
    ASSERT_TRUE(sim.waitForFinished(5000));
    EXPECT_EQ(sim.exitCode(), 0) << option;
    const QByteArray out = sim.readAllStandardOutput();
    EXPECT_TRUE(out.startsWith(std::string_view(option) == "--version" ? "halvo-sim " : "usage:"))
        << option << ": " << out.toStdString();
    EXPECT_TRUE(sim.readAllStandardError().isEmpty()) << option;
  }
}

// An item is hidden by the names halvo-ctl uses (page and item) as well as by its numbers; the
// numbering of memory modes is the one recall and status use, from 0.
TEST(HalvoSim, HidesItemsByNameAndNumbersModesFromZero) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString socketPath = folder.filePath(QStringLiteral("sim.sock"));
  QProcess sim;
  sim.start(QStringLiteral(HALVO_SIM_PATH), {"--socket", socketPath, "--hide", "music:EQ3",
                                             "--hide", "main:Left-Volume", "--hide", "0:5"});
  ASSERT_TRUE(sim.waitForStarted());
  SocketBackend backend({socketPath.toStdString()});
  test::ScriptedPrompts prompts;
  test::FlagSupervisor supervisor;
  ParamModel model;
  BuildDefaultImage(model);
  UsbComm usb(backend, prompts);
  usb.SetVendorID(QStringLiteral("&H1210"));
  usb.SetProductID(QStringLiteral("&H0042"));
  DeviceLink link(model, usb, supervisor, prompts);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!usb.Connect() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(usb.IsOpen());
  usb.Start();
  const auto hiddenItems = [&](int page) {
    std::vector<int> hidden;
    EXPECT_TRUE(link.SendDeviceCommand(DeviceCommand::ReadVisibility, 0, page));
    for (int item = 0; 2 * item + 1 < link.ReplyPayloadLength(); ++item) {
      if (link.ReplyBuffer()[static_cast<std::size_t>(2 * item + 1)] & 1) hidden.push_back(item);
    }
    return hidden;
  };
  // Item 3 of the music page's list is its band EQ3; the main page's left volume is its fifth.
  EXPECT_EQ(hiddenItems(PageMusic), (std::vector<int>{3, 5}));
  EXPECT_EQ(hiddenItems(PageMain), (std::vector<int>{4}));
  usb.Stop();
  usb.Close();
  sim.terminate();
  ASSERT_TRUE(sim.waitForFinished(5000));

  QProcess help;
  help.start(QStringLiteral(HALVO_SIM_PATH), {"--help"});
  ASSERT_TRUE(help.waitForFinished(5000));
  const QByteArray usage = help.readAllStandardOutput();
  EXPECT_TRUE(usage.contains("3..9 P01..P07")) << usage.toStdString();
  EXPECT_FALSE(usage.contains("M11")) << usage.toStdString();
}

}  // namespace
}  // namespace halvo
