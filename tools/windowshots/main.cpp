// windowshots: renders the installer password window and the secondary setting windows to PNG
// files, as a person would see them after a few real clicks and key presses.
//
//   windowshots OUTDIR
//
// The windows talk to an in-process virtual processor (online), so unlocked states are reached
// through the processor's own password check, with the simulator's factory passwords.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>

#include "admin/frm_program_manager.h"
#include "device/virtual_processor.h"
#include "link/device_link.h"
#include "link/inprocess_backend.h"
#include "link/link_supervisor.h"
#include "link/prompts.h"
#include "link/usb_comm.h"
#include "params/model.h"
#include "params/store_ops.h"

namespace {

using namespace halvo;

// Messages go to the terminal: a screenshot run has nobody to click them away.
class PrintedPrompts : public Prompts {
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

class AlwaysOnline : public LinkSupervisor {
 public:
  bool Online() const override { return online; }
  void GoOnline(bool) override { online = true; }
  void GoOffline() override { online = false; }
  void SyncReceived() override {}
  bool AppClosing() const override { return false; }
  bool online = true;
};

// The world of one editor talking to one in-process virtual processor.
struct World {
  World() {
    InitializeParamModel(model);
    backend.Attach(processor);
    usb.SetVendorID(QStringLiteral("&H1210"));
    usb.SetProductID(QStringLiteral("&H0042"));
    usb.Start();
  }
  ParamModel model;
  PrintedPrompts prompts;
  AlwaysOnline supervisor;
  VirtualProcessor processor;
  InProcessBackend backend;
  UsbComm usb{backend, prompts};
  DeviceLink link{model, usb, supervisor, prompts};
};

bool Save(QWidget& window, const QDir& dir, const QString& name) {
  window.show();
  QApplication::processEvents();
  const QString path = dir.filePath(name);
  if (!window.grab().save(path)) {
    std::fprintf(stderr, "windowshots: cannot write %s\n", qPrintable(path));
    return false;
  }
  std::fprintf(stdout, "%s\n", qPrintable(path));
  return true;
}

bool ProgramManagerShots(World& world, const QDir& dir) {
  frmProgramManager window({world.model, world.prompts, &world.link, &world.supervisor});
  bool ok = Save(window, dir, QStringLiteral("frmProgramManager-locked.png"));
  QTest::keyClicks(window.Text(9), QString::fromStdString(world.processor.Password(2)));
  QTest::mouseClick(window.Command(5), Qt::LeftButton);
  QTest::keyClicks(window.Text(8), QString::fromStdString(world.processor.Password(0)));
  QTest::mouseClick(window.Command(4), Qt::LeftButton);
  QTest::keyClicks(window.Text(2), QStringLiteral("12"));
  ok = Save(window, dir, QStringLiteral("frmProgramManager-unlocked.png")) && ok;
  world.supervisor.online = false;  // no closing requests from a picture run
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: windowshots OUTDIR\n");
    return 2;
  }
  QDir dir(args[1]);
  if (!dir.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "windowshots: cannot create %s\n", qPrintable(args[1]));
    return 1;
  }
  World world;
  bool ok = ProgramManagerShots(world, dir);
  return ok ? 0 : 1;
}
