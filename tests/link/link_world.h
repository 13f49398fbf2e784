#pragma once

// A whole link in a few lines, for tests of the link and of everything built on it:
//
//   halvo::test::LinkWorld world;                  // default image, one virtual processor
//   world.model.store.At(276, 1)->Value = 1000;
//   EXPECT_TRUE(world.link.SendDeviceCommand(halvo::DeviceCommand::WriteParameter, 0, 276));
//   world.processor.Faults().silent = true;       // fault injection
//   world.FailEveryAttempt();                      // time-outs fire at once instead of 600 ms
//
// The supervision is a FlagSupervisor (online from the start); replace it by the real one in
// tests of the supervision.

#include <QObject>

#include "device/inprocess_backend.h"
#include "device/virtual_processor.h"
#include "link/device_link.h"
#include "link/link_supervisor.h"
#include "link/usb_comm.h"
#include "params/model.h"
#include "params/store_ops.h"
#include "scripted_prompts.h"

namespace halvo::test {

// Processor options with a few fields changed: Options([](auto& o) { o.deviceMode = 7; }).
template <class F>
VirtualProcessorOptions Options(F&& change) {
  VirtualProcessorOptions options;
  change(options);
  return options;
}

class FlagSupervisor : public LinkSupervisor {
 public:
  bool Online() const override { return online; }
  void GoOnline(bool modelVariant) override {
    online = true;
    ++goOnlineCalls;
    lastVariant = modelVariant;
  }
  void GoOffline() override {
    online = false;
    ++goOfflineCalls;
  }
  void SyncReceived() override { ++syncs; }
  bool AppClosing() const override { return closing; }

  bool online = true;
  bool closing = false;
  int goOnlineCalls = 0;
  int goOfflineCalls = 0;
  int syncs = 0;
  bool lastVariant = false;
};

struct LinkWorld {
  explicit LinkWorld(VirtualProcessorOptions options = {}) : processor(std::move(options)) {
    BuildDefaultImage(model);
    backend.Attach(processor);
    usb.SetVendorID(QStringLiteral("&H1210"));
    usb.SetProductID(QStringLiteral("&H0042"));
    usb.Start();
  }

  // From now on every attempt times out as soon as it is sent (no 600 ms waits).
  void FailEveryAttempt() {
    QObject::connect(&link, &DeviceLink::RequestSent, &link, [this] { link.TimeOuterFired(); });
  }

  ParamModel model;
  ScriptedPrompts prompts;
  FlagSupervisor supervisor;
  VirtualProcessor processor;
  InProcessBackend backend;
  UsbComm usb{backend, prompts};
  DeviceLink link{model, usb, supervisor, prompts};
};

}  // namespace halvo::test
