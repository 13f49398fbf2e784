#pragma once

// The world of halvo-ctl's end-to-end tests: the real programs started as a script starts them,
// a simulator with its trace, and a fresh folder for each test.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace halvo {

struct ToolRun {
  int exitCode = -1;
  QString out, err;
};

inline QProcessEnvironment CleanEnvironment() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("HALVO_DEVICE_SOCKET"));
  // The programs' words in English on any machine: the tests read them. LANGUAGE comes first
  // in the system's preferences; the language tests set their own.
  env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
  return env;
}

inline ToolRun Finish(QProcess& p, int timeoutMs = 60000) {
  ToolRun r;
  if (!p.waitForFinished(timeoutMs)) {
    p.kill();
    p.waitForFinished();
    r.err = QStringLiteral("did not finish");
    return r;
  }
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
  r.err = QString::fromLocal8Bit(p.readAllStandardError());
  return r;
}

inline ToolRun RunTool(const QString& program, const QStringList& arguments,
                       const QString& stdinFile = {}) {
  QProcess p;
  p.setProcessEnvironment(CleanEnvironment());
  if (!stdinFile.isEmpty()) p.setStandardInputFile(stdinFile);
  p.start(program, arguments);
  if (!p.waitForStarted()) return {};
  return Finish(p);
}

inline QString Text(const ToolRun& r) {
  return QStringLiteral("exit %1\nstdout: %2\nstderr: %3").arg(r.exitCode).arg(r.out, r.err);
}

inline QString ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// One simulator; stopped with SIGTERM, which also writes its image when asked for one.
class Simulator {
 public:
  Simulator(QString socket, QStringList extra) : socket_(std::move(socket)) {
    process_.setProcessEnvironment(CleanEnvironment());
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(HALVO_SIM_BIN),
                   QStringList{QStringLiteral("--socket"), socket_} + extra);
  }
  ~Simulator() { Stop(); }
  bool Ready() {
    return process_.waitForStarted() &&
           QTest::qWaitFor([&] { return QFileInfo::exists(socket_); }, 10000);
  }
  void Stop() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(10000)) process_.kill();
    process_.waitForFinished();
  }

 private:
  QString socket_;
  QProcess process_;
};

class HalvoCtl : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }

  QString Path(const char* name) const { return dir.filePath(QLatin1String(name)); }

  // A simulator on the socket "sim.sock" (or another name), with a trace.
  std::unique_ptr<Simulator> StartSim(QStringList extra = {}, const char* socket = "sim.sock") {
    auto sim = std::make_unique<Simulator>(
        Path(socket), QStringList{QStringLiteral("--trace"), Path("trace.txt")} + extra);
    EXPECT_TRUE(sim->Ready());
    return sim;
  }

  ToolRun Ctl(QStringList arguments, const QString& socket, const QString& stdinFile = {}) {
    arguments << QStringLiteral("--device-socket") << socket;
    return RunTool(QStringLiteral(HALVO_CTL_BIN), arguments, stdinFile);
  }
  ToolRun Ctl(const QStringList& arguments) { return Ctl(arguments, Path("sim.sock")); }

  // Requests of a command in the simulator's trace ("16:52:03.123 -> WriteBlock ...").
  int TraceCount(const QString& command) const {
    const QRegularExpression request(QStringLiteral("^\\S+ -> %1( |$)").arg(command),
                                     QRegularExpression::MultilineOption);
    return static_cast<int>(ReadAll(Path("trace.txt")).count(request));
  }

  QTemporaryDir dir;
};

}  // namespace halvo
