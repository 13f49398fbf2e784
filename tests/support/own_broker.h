#pragma once

// A broker of a test's own, on the configuration of the test broker that scripts/test started
// (HALVO_TEST_BROKER_DIR: accounts, ACL) but on a port of its own, so the test can stop and
// start it (by its process) under running clients.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QString>
#include <memory>

namespace halvo::test {

class OwnBroker {
 public:
  explicit OwnBroker(const QString& folder) : folder_(folder) {
    QFile shared(QDir(qEnvironmentVariable("HALVO_TEST_BROKER_DIR"))
                     .filePath(QStringLiteral("mosquitto.conf")));
    if (!shared.open(QIODevice::ReadOnly)) return;
    for (const QByteArray& line : shared.readAll().split('\n')) {
      // Its own plain listener only: not the shared broker's ports, nor its TLS listener's files.
      if (line.startsWith("listener ") || line.startsWith("log_dest ") ||
          line.startsWith("cafile ") || line.startsWith("certfile ") ||
          line.startsWith("keyfile ")) {
        continue;
      }
      conf_ += line + '\n';
    }
    conf_ += "log_dest file " + QDir(folder).filePath(QStringLiteral("broker.log")).toUtf8() + '\n';
    for (int attempt = 0; attempt < 20 && !process_; ++attempt) {
      port_ = 40000 + static_cast<int>(QRandomGenerator::global()->bounded(20000));
      if (!Start()) process_.reset();
    }
  }
  ~OwnBroker() { Stop(); }
  OwnBroker(const OwnBroker&) = delete;
  OwnBroker& operator=(const OwnBroker&) = delete;

  bool Running() const { return process_ && process_->state() == QProcess::Running; }
  QString Url() const { return QStringLiteral("mqtt://127.0.0.1:%1").arg(port_); }
  // Up on the same port; false when it did not stay up.
  bool Start() {
    const QString path = QDir(folder_).filePath(QStringLiteral("broker.conf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(conf_ + "listener " + QByteArray::number(port_) + " 127.0.0.1\n");
    file.close();
    process_ = std::make_unique<QProcess>();
    process_->start(QStringLiteral("mosquitto"), {QStringLiteral("-c"), path});
    if (!process_->waitForStarted()) return false;
    // A port someone else holds makes it exit at once.
    return !process_->waitForFinished(500);
  }
  void Stop() {
    if (!process_ || process_->state() == QProcess::NotRunning) return;
    process_->terminate();
    process_->waitForFinished();
  }

 private:
  QString folder_;
  QByteArray conf_;
  int port_ = 0;
  std::unique_ptr<QProcess> process_;
};

}  // namespace halvo::test
