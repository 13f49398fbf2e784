// libFuzzer target for the receive path: any byte stream, cut into reports at the bytes the
// fuzzer chooses, with the link online or not, must neither crash nor touch memory outside
// the assembly and reply buffers.
#include <QCoreApplication>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "device/inprocess_backend.h"
#include "link/device_link.h"
#include "link/link_supervisor.h"
#include "link/prompts.h"
#include "link/usb_comm.h"
#include "params/model.h"

namespace {

class Supervisor : public halvo::LinkSupervisor {
 public:
  bool Online() const override { return online; }
  void GoOnline(bool) override { online = true; }
  void GoOffline() override { online = false; }
  void SyncReceived() override {}
  bool AppClosing() const override { return false; }
  bool online = false;
};

class SilentPrompts : public halvo::Prompts {
 public:
  void Message(const QString&, halvo::PromptIcon, const QString&) override {}
  bool Question(const QString&, halvo::PromptIcon, const QString&) override { return false; }
  QString OpenFileName(const QString&, const QString&, const QString&) override { return {}; }
  QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
};

struct World {
  halvo::ParamModel model;
  Supervisor supervisor;
  SilentPrompts prompts;
  halvo::InProcessBackend backend;
  halvo::UsbComm usb{backend, prompts};
  halvo::DeviceLink link{model, usb, supervisor, prompts};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static int argc = 1;
  static char name[] = "fuzzer";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  static World* world = new World;  // kept across inputs: state carries over, as on the wire

  if (size == 0) return 0;
  // First byte: online flag and report size (1..64) used to cut the rest.
  world->supervisor.online = (data[0] & 0x80) != 0;
  const std::size_t chunk = (data[0] & 0x3F) + 1;
  std::span<const std::uint8_t> rest(data + 1, size - 1);
  while (!rest.empty()) {
    const std::size_t n = rest.size() < chunk ? rest.size() : chunk;
    world->link.HandleReceivedBytes(rest.first(n));
    rest = rest.subspan(n);
    if (world->link.AssemblyPosition() < 0 ||
        world->link.AssemblyPosition() >= halvo::kPacketBufferSize ||
        world->link.ReplyLength() > 255) {
      __builtin_trap();
    }
  }
  return 0;
}
