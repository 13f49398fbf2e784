// The HID transport, through the in-process and the report-socket backends. One file of more
// than 600 lines: the cases share the backends' fixtures and run on both.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "device/inprocess_backend.h"
#include "device/report_socket_server.h"
#include "link/hidapi_backend.h"
#include "link/socket_backend.h"
#include "link/usb_comm.h"
#include "link_world.h"
#include "scripted_prompts.h"

namespace halvo {
namespace {

using Report = std::vector<std::uint8_t>;

// A set of virtual processors behind one backend.
class Rig {
 public:
  virtual ~Rig() = default;
  virtual void AddDevice(VirtualProcessorOptions options) = 0;
  virtual HidBackend& Backend() = 0;
  virtual int Requests(int device) = 0;
  virtual std::vector<Report> Written(int device) = 0;
  virtual int RepliesSent(int device) = 0;
  virtual void Unplug(int device) = 0;
  virtual void Replug(int device) = 0;
  // A raw input report from the device side.
  virtual void Inject(int device, Report report) = 0;
};

class InProcessRig : public Rig {
 public:
  InProcessRig() {
    backend_.SetWriteObserver([this](int index, std::span<const std::uint8_t> report) {
      written_[static_cast<std::size_t>(index)].emplace_back(report.begin(), report.end());
    });
  }
  void AddDevice(VirtualProcessorOptions options) override {
    processors_.push_back(std::make_unique<VirtualProcessor>(std::move(options)));
    written_.emplace_back();
    backend_.Attach(*processors_.back());
  }
  HidBackend& Backend() override { return backend_; }
  int Requests(int device) override { return processors_.at(device)->TotalRequests(); }
  std::vector<Report> Written(int device) override { return written_.at(device); }
  // The processor answers while the report is written.
  int RepliesSent(int device) override { return static_cast<int>(written_.at(device).size()); }
  void Unplug(int device) override { backend_.Unplug(device); }
  void Replug(int device) override { backend_.Replug(device); }
  void Inject(int device, Report report) override {
    backend_.InjectInputReport(device, std::move(report));
  }

 private:
  InProcessBackend backend_;
  std::vector<std::unique_ptr<VirtualProcessor>> processors_;
  std::vector<std::vector<Report>> written_;
};

class SocketRig : public Rig {
 public:
  SocketRig() : folder_(temporary_.path().toStdString()) {}
  ~SocketRig() override {
    for (std::size_t i = 0; i < devices_.size(); ++i) Unplug(static_cast<int>(i));
  }
  void AddDevice(VirtualProcessorOptions options) override {
    auto device = std::make_unique<Device>();
    device->processor = std::make_unique<VirtualProcessor>(std::move(options));
    device->path = folder_ + "/d" + std::to_string(devices_.size());
    devices_.push_back(std::move(device));
    Replug(static_cast<int>(devices_.size()) - 1);
  }
  HidBackend& Backend() override {
    if (!backend_) {
      std::vector<std::string> paths;
      for (const auto& d : devices_) paths.push_back(d->path);
      backend_ = std::make_unique<SocketBackend>(paths);
    }
    return *backend_;
  }
  int Requests(int device) override {
    Device& d = *devices_.at(device);
    std::lock_guard lock(d.mutex);
    return d.requests;
  }
  std::vector<Report> Written(int device) override {
    Device& d = *devices_.at(device);
    std::lock_guard lock(d.mutex);
    return d.written;
  }
  int RepliesSent(int device) override {
    Device& d = *devices_.at(device);
    std::lock_guard lock(d.mutex);
    return d.replies;
  }
  void Unplug(int device) override {
    Device& d = *devices_.at(device);
    if (!d.server) return;
    d.server->Stop();
    d.thread.join();
    d.server.reset();
  }
  void Replug(int device) override {
    Device& d = *devices_.at(device);
    d.server = std::make_unique<ReportSocketServer>(*d.processor, d.path);
    std::string error;
    ASSERT_TRUE(d.server->Listen(error)) << error;
    d.processor->SetObserver([&d](const ProcessorRequest&, auto) {
      std::lock_guard lock(d.mutex);
      ++d.requests;
    });
    d.server->SetReportObserver([&d](bool toDevice, std::span<const std::uint8_t> report) {
      std::lock_guard lock(d.mutex);
      if (toDevice) {
        d.written.emplace_back(report.begin(), report.end());
      } else {
        ++d.replies;
      }
    });
    d.thread = std::thread([server = d.server.get()] { server->Serve(); });
  }
  void Inject(int device, Report report) override {
    devices_.at(device)->server->InjectInputReport(std::move(report));
  }

 private:
  struct Device {
    std::unique_ptr<VirtualProcessor> processor;
    std::string path;
    std::unique_ptr<ReportSocketServer> server;
    std::thread thread;
    std::mutex mutex;
    int requests = 0;
    int replies = 0;
    std::vector<Report> written;
  };
  QTemporaryDir temporary_;  // under TMPDIR; removed after the devices are gone
  std::string folder_;
  std::vector<std::unique_ptr<Device>> devices_;
  std::unique_ptr<SocketBackend> backend_;
};

// Waits for another thread (the socket's device side) to get somewhere; fails after 5 s.
template <class Pred>
bool WaitFor(Pred pred) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!pred()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

enum class Kind { InProcess, Socket };

class Transport : public testing::TestWithParam<Kind> {
 protected:
  Transport() {
    if (GetParam() == Kind::InProcess) {
      rig_ = std::make_unique<InProcessRig>();
    } else {
      rig_ = std::make_unique<SocketRig>();
    }
  }
  UsbComm& Usb() {
    if (!usb_) {
      usb_ = std::make_unique<UsbComm>(rig_->Backend(), prompts_);
      usb_->SetVendorID(QStringLiteral("&H1210"));
      usb_->SetProductID(QStringLiteral("&H0042"));
      QObject::connect(usb_.get(), &UsbComm::DataArrival, usb_.get(),
                       [this](const QByteArray& bytes) { arrivals_.push_back(bytes); });
    }
    return *usb_;
  }
  // Sends the identification request and polls until its reply arrived (or 5 s passed).
  bool IdentifyRoundTrip(int device) {
    const auto request = BuildIdentifyRequest();
    const int before = static_cast<int>(arrivals_.size());
    const int repliesBefore = rig_->RepliesSent(device);
    if (!Usb().SendData(request)) return false;
    if (!WaitFor([&] { return rig_->RepliesSent(device) > repliesBefore; })) return false;
    return WaitFor([&] {
      Usb().PollTick();
      return static_cast<int>(arrivals_.size()) > before;
    });
  }

  std::unique_ptr<Rig> rig_;
  test::ScriptedPrompts prompts_;
  std::unique_ptr<UsbComm> usb_;
  std::vector<QByteArray> arrivals_;
};

INSTANTIATE_TEST_SUITE_P(Link, Transport, testing::Values(Kind::InProcess, Kind::Socket),
                         [](const auto& info) {
                           return info.param == Kind::InProcess ? "InProcess" : "Socket";
                         });

TEST_P(Transport, SendDataCutsReportsOfTheOutputLength) {
  rig_->AddDevice({});
  const Report bytes(150, 0x01);
  ASSERT_TRUE(Usb().SendData(bytes));
  ASSERT_TRUE(WaitFor([&] { return rig_->Written(0).size() == 3; }));
  const auto written = rig_->Written(0);
  const int counts[] = {63, 63, 24};
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_EQ(written[i].size(), 65u);
    EXPECT_EQ(written[i][0], 1);
    EXPECT_EQ(written[i][1], counts[i]);
    EXPECT_EQ(written[i][2], 0x01);
    EXPECT_EQ(written[i][64], i < 2 ? 0x01 : 0x00);  // the last report is zero-filled
  }
}

TEST_P(Transport, ReplyComesBackAsDataArrival) {
  rig_->AddDevice({});
  ASSERT_TRUE(IdentifyRoundTrip(0));
  ASSERT_EQ(arrivals_.size(), 1u);
  EXPECT_EQ(arrivals_[0].mid(2, 8), QByteArray("HLV-88K1"));
}

TEST_P(Transport, TwoMatchingDevicesTheFirstWins) {
  rig_->AddDevice({});
  rig_->AddDevice({});
  ASSERT_TRUE(IdentifyRoundTrip(0));
  EXPECT_EQ(rig_->Requests(0), 1);
  EXPECT_EQ(rig_->Requests(1), 0);
}

TEST_P(Transport, OtherProductIdIsPassedOver) {
  rig_->AddDevice(test::Options([](auto& o) { o.productId = 0x0043; }));
  rig_->AddDevice(test::Options([](auto& o) { o.reducedVariant = true; }));
  ASSERT_TRUE(Usb().Connect());
  ASSERT_TRUE(IdentifyRoundTrip(1));
  EXPECT_EQ(arrivals_[0].mid(2, 8), QByteArray("HLV-88_1"));
  EXPECT_EQ(rig_->Requests(0), 0);
}

TEST_P(Transport, EmptyProductIdFallsBackToBothDefaults) {
  rig_->AddDevice(test::Options([](auto& o) {
    o.vendorId = 0x0473;
    o.productId = 0x3023;
  }));
  Usb().SetProductID(QString());
  EXPECT_TRUE(Usb().Connect());
  Usb().SetVendorID(QStringLiteral("&H473"));
  Usb().SetProductID(QStringLiteral("&H0042"));
  EXPECT_FALSE(Usb().Connect());
}

// A vanished device fails its next read; that closes the handle, and the search that follows is
// paced: at most one enumeration per 500 ms, so a re-plugged processor is back within 0.6 s.
TEST_P(Transport, ReadErrorClosesAndTheRePluggedDeviceIsFoundAtTheNextSearch) {
  rig_->AddDevice({});
  auto now = std::chrono::steady_clock::now();
  Usb().SetClock([&now] { return now; });
  ASSERT_TRUE(IdentifyRoundTrip(0));
  now += std::chrono::seconds(1);
  rig_->Unplug(0);
  ASSERT_TRUE(WaitFor([&] {
    Usb().PollTick();
    return !Usb().IsOpen();
  }));
  EXPECT_EQ(Usb().PollTimer().interval(), UsbComm::kSearchIntervalMs);
  Usb().PollTick();  // the last search was long ago: one now, finding nothing
  EXPECT_FALSE(Usb().IsOpen());
  rig_->Replug(0);
  now += std::chrono::milliseconds(499);
  Usb().PollTick();
  EXPECT_FALSE(Usb().IsOpen()) << "searched again within 500 ms";
  now += std::chrono::milliseconds(1);
  Usb().PollTick();
  ASSERT_TRUE(Usb().IsOpen());
  EXPECT_EQ(Usb().PollTimer().interval(), UsbComm::kPollIntervalMs);
  EXPECT_TRUE(IdentifyRoundTrip(0));
}

// A reply already waiting when the periodic re-open comes must not be thrown away.
TEST_P(Transport, ReplyWaitingAtTheReopenIsDelivered) {
  rig_->AddDevice({});
  Usb().SetReopenPolicy(UsbComm::ReopenPolicy::EveryCheck);
  ASSERT_TRUE(Usb().Connect());
  while (Usb().UsbPlugTicks() < UsbComm::kReopenAfterTicks) Usb().PollTick();
  ASSERT_TRUE(Usb().SendData(BuildIdentifyRequest()));
  // The device side counts a reply once it sits in our receive queue.
  ASSERT_TRUE(WaitFor([&] { return rig_->RepliesSent(0) > 0; }));
  Usb().PollTick();  // the 101st tick: re-open
  EXPECT_EQ(Usb().UsbPlugTicks(), 0);
  ASSERT_EQ(arrivals_.size(), 1u);
  EXPECT_EQ(arrivals_[0].mid(2, 8), QByteArray("HLV-88K1"));
}

TEST_P(Transport, OtherReportLengthsCarryTheSameBytes) {
  rig_->AddDevice(test::Options([](auto& o) {
    o.inputReportLength = 9;
    o.outputReportLength = 17;
  }));
  ASSERT_TRUE(Usb().Connect());
  EXPECT_EQ(Usb().InputReportLength(), 9);
  EXPECT_EQ(Usb().OutputReportLength(), 17);
  QByteArray stream;
  QObject::connect(&Usb(), &UsbComm::DataArrival, &Usb(),
                   [&](const QByteArray& bytes) { stream += bytes; });
  ASSERT_TRUE(Usb().SendData(BuildIdentifyRequest()));  // 15 bytes in one 17-byte report
  ASSERT_TRUE(WaitFor([&] {
    Usb().PollTick();
    return stream.size() >= 11;
  }));
  EXPECT_EQ(rig_->Written(0).size(), 1u);
  EXPECT_EQ(arrivals_.size(), 2u);  // 11 reply bytes in reports of 7
  EXPECT_EQ(stream.mid(2, 8), QByteArray("HLV-88K1"));
}

TEST_P(Transport, OutputReportsTooShortOrTooLongAreNotOurDevice) {
  rig_->AddDevice(test::Options([](auto& o) { o.outputReportLength = 2; }));
  rig_->AddDevice(test::Options([](auto& o) { o.outputReportLength = 68; }));
  EXPECT_FALSE(Usb().Connect());
  EXPECT_FALSE(Usb().Connect());
  // Once per appearance, and without waiting: the search runs in a timer handler.
  ASSERT_EQ(prompts_.Texts(), QStringList{UsbComm::kDeviceFailedMessage});
  EXPECT_TRUE(prompts_.shown[0].notice);
  EXPECT_EQ(Usb().Finding().status, DeviceFinding::Status::NotUsable);
  rig_->Unplug(1);
  EXPECT_FALSE(Usb().Connect());
  rig_->Replug(1);
  EXPECT_FALSE(Usb().Connect());
  EXPECT_EQ(prompts_.Texts().size(), 2);
}

TEST_P(Transport, ReportsWithoutPayloadForUsRaiseNothing) {
  rig_->AddDevice({});
  ASSERT_TRUE(Usb().Connect());
  const auto report = [](std::vector<std::uint8_t> head) {
    head.resize(65, 0);
    return head;
  };
  rig_->Inject(0, report({2, 0, 9, 9}));     // count 0
  rig_->Inject(0, report({3, 2, 9, 9}));     // another report id
  rig_->Inject(0, report({2, 64, 9, 9}));    // count beyond the report
  rig_->Inject(0, report({2, 3, 7, 8, 9}));  // the one that carries data
  ASSERT_TRUE(WaitFor([&] {
    Usb().PollTick();
    return !arrivals_.empty();
  }));
  ASSERT_EQ(arrivals_.size(), 1u);
  EXPECT_EQ(arrivals_[0], QByteArray("\x07\x08\x09"));
}

// The kernel's behaviour at the last close of a HID interface: reports on their way are lost,
// not kept for the next handle.
TEST(TransportInProcess, ReplyOnItsWayIsLostWithTheLastHandle) {
  InProcessBackend backend;
  VirtualProcessor processor;
  backend.Attach(processor);
  backend.SetUsbCadence(true);
  test::ScriptedPrompts prompts;
  UsbComm usb(backend, prompts);
  usb.SetVendorID(QStringLiteral("&H1210"));
  usb.SetProductID(QStringLiteral("&H0042"));
  ASSERT_TRUE(usb.SendData(BuildIdentifyRequest()));
  usb.Close();
  EXPECT_EQ(backend.LostReports(), 1);
  ASSERT_TRUE(usb.Connect());
  std::vector<QByteArray> arrivals;
  QObject::connect(&usb, &UsbComm::DataArrival, &usb,
                   [&](const QByteArray& bytes) { arrivals.push_back(bytes); });
  for (int tick = 0; tick < 10; ++tick) usb.PollTick();
  EXPECT_TRUE(arrivals.empty());
}

// A reply on its way: a drain takes nothing yet; a wait sleeps in the read and takes it when it
// comes, then returns without waiting for more.
TEST(TransportInProcess, AwaitInputTakesAReplyThatIsOnItsWay) {
  InProcessBackend backend;
  VirtualProcessor processor;
  processor.Faults().latencyMs = 300;
  backend.Attach(processor);
  test::ScriptedPrompts prompts;
  UsbComm usb(backend, prompts);
  usb.SetVendorID(QStringLiteral("&H1210"));
  usb.SetProductID(QStringLiteral("&H0042"));
  std::vector<QByteArray> arrivals;
  QObject::connect(&usb, &UsbComm::DataArrival, &usb,
                   [&](const QByteArray& bytes) { arrivals.push_back(bytes); });
  ASSERT_TRUE(usb.SendData(BuildIdentifyRequest()));
  usb.DrainInput();
  EXPECT_TRUE(arrivals.empty()) << "nothing has arrived yet";
  EXPECT_EQ(usb.AwaitInput(5000), 1);
  ASSERT_EQ(arrivals.size(), 1u);
  EXPECT_EQ(arrivals[0].mid(2, 8), QByteArray("HLV-88K1"));
  EXPECT_EQ(usb.AwaitInput(0), 0);
}

class InProcessTransport : public testing::Test {
 protected:
  InProcessTransport() {
    usb_.SetVendorID(QStringLiteral("&H1210"));
    usb_.SetProductID(QStringLiteral("&H0042"));
  }
  InProcessBackend backend_;
  VirtualProcessor processor_;
  test::ScriptedPrompts prompts_;
  UsbComm usb_{backend_, prompts_};
};

// A consumer-control interface of the same device (same ids, input reports only) listed first.
TEST_F(InProcessTransport, InterfaceWithoutTheProcessorsReportsIsPassedOver) {
  InProcessBackend::Interface consumer;
  consumer.descriptor = ReportDescriptor{0x05, 0x0C, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x02, 0x75,
                                         0x10, 0x95, 0x01, 0x09, 0xE9, 0x81, 0x02, 0xC0};
  consumer.interfaceNumber = 1;
  consumer.usagePage = 0x0C;
  backend_.Attach(processor_, consumer);
  InProcessBackend::Interface vendor;
  vendor.interfaceNumber = 0;
  backend_.Attach(processor_, vendor);
  ASSERT_TRUE(usb_.Connect());
  EXPECT_EQ(backend_.Opens(), 1);  // judged from its descriptor, never opened
  const DeviceFinding& found = usb_.Finding();
  EXPECT_EQ(found.path, QStringLiteral("inprocess:1"));
  EXPECT_EQ(found.interfaceNumber, 0);
  EXPECT_EQ(found.listed, 2);
  EXPECT_EQ(usb_.InputReportLength(), 65);
  EXPECT_TRUE(DescribeFinding(found).contains(QStringLiteral("2 interfaces")));
  EXPECT_EQ(DeviceCheckExitCode(found), 0);
}

TEST_F(InProcessTransport, DescriptorWithoutReportIdsIsRefusedWithItsReason) {
  InProcessBackend::Interface unnumbered;
  unnumbered.descriptor = ReportDescriptor{0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x75,
                                           0x08, 0x95, 0x40, 0x81, 0x02, 0x91, 0x02, 0xC0};
  backend_.Attach(processor_, unnumbered);
  EXPECT_FALSE(usb_.Connect());
  EXPECT_FALSE(usb_.Connect());
  EXPECT_EQ(backend_.Opens(), 0);
  const DeviceFinding& found = usb_.Finding();
  EXPECT_EQ(found.status, DeviceFinding::Status::NotUsable);
  EXPECT_EQ(DescribeFinding(found),
            QStringLiteral("A device with the processor's ids (USB 1210:0042) at inprocess:0 "
                           "cannot be used: its report descriptor declares no report ids (the "
                           "processor's reports are numbered 1 and 2)."));
  EXPECT_EQ(DeviceCheckExitCode(found), 1);
  EXPECT_TRUE(prompts_.shown.empty());
}

// Without a descriptor only a vendor-defined interface is taken, with 65-byte reports.
TEST_F(InProcessTransport, UnreadableDescriptorOnlyOnAVendorPage) {
  struct Row {
    std::uint16_t usagePage;
    bool taken;
  };
  for (const Row row : {Row{0xFF00, true}, Row{0xFFA0, true}, Row{0x0C, false}, Row{0, false}}) {
    InProcessBackend backend;
    InProcessBackend::Interface face;
    face.descriptorUnreadable = true;
    face.usagePage = row.usagePage;
    backend.Attach(processor_, face);
    UsbComm usb(backend, prompts_);
    usb.SetVendorID(QStringLiteral("&H1210"));
    usb.SetProductID(QStringLiteral("&H0042"));
    EXPECT_EQ(usb.Connect(), row.taken) << row.usagePage;
    if (row.taken) {
      EXPECT_EQ(usb.OutputReportLength(), 65);
    }
  }
}

// The processor is listed but may not be opened: explained once per appearance, without
// waiting for the user, and distinct from an absent processor.
TEST_F(InProcessTransport, MissingAccessRightsAreExplainedOncePerAppearance) {
  backend_.Attach(processor_);
  backend_.SetAccessDenied(0, true);
  EXPECT_FALSE(usb_.Connect());
  EXPECT_FALSE(usb_.Connect());
  EXPECT_TRUE(usb_.AccessDenied());
  EXPECT_EQ(usb_.AccessDeniedPath(), QStringLiteral("inprocess:0"));
  EXPECT_EQ(DeviceCheckExitCode(usb_.Finding()), 2);
  ASSERT_EQ(prompts_.shown.size(), 1u);
  EXPECT_TRUE(prompts_.shown[0].notice);
  EXPECT_EQ(prompts_.shown[0].text, DescribeFinding(usb_.Finding()));
  // The test program runs from the build tree: the rule is the source tree's.
  EXPECT_EQ(prompts_.shown[0].text,
            QStringLiteral("The processor is connected (inprocess:0, USB 1210:0042), but this "
                           "user has no access rights to it. Install the udev rule "
                           "%1/packaging/70-halvo.rules (see \"Connecting the processor\" in "
                           "the README), then unplug the processor and plug it in again.")
                .arg(QStringLiteral(HALVO_TEST_SOURCE_ROOT)));

  backend_.Unplug(0);
  EXPECT_FALSE(usb_.Connect());
  EXPECT_EQ(usb_.Finding().status, DeviceFinding::Status::NoDevice);
  EXPECT_EQ(DeviceCheckExitCode(usb_.Finding()), 1);
  backend_.Replug(0);
  EXPECT_FALSE(usb_.Connect());
  EXPECT_EQ(prompts_.shown.size(), 2u);

  backend_.SetAccessDenied(0, false);
  EXPECT_TRUE(usb_.Connect());
  EXPECT_FALSE(usb_.AccessDenied());
  EXPECT_EQ(DeviceCheckExitCode(usb_.Finding()), 0);
}

// The rule named for a refused USB device: the installed one where the program is installed,
// the source tree's only in the build tree.
TEST(UdevAdvice, NamesTheRuleWhereTheProgramRuns) {
  const QString reload = QStringLiteral(
      "run \"sudo udevadm control --reload-rules && sudo udevadm trigger\", then "
      "unplug the processor and plug it in again.");
  struct Row {
    QString programFolder;
    QString advice;
  };
  const Row rows[] = {
      {QStringLiteral("/src/halvo/build/test/app"),
       QStringLiteral("Install the udev rule /src/halvo/packaging/70-halvo.rules (see "
                      "\"Connecting the processor\" in the README), then unplug the processor "
                      "and plug it in again.")},
      {QStringLiteral("/usr/bin"),
       QStringLiteral("The installed udev rule /usr/lib/udev/rules.d/70-halvo.rules grants access "
                      "to the logged-in user once udev has read it: ") +
           reload},
      {QStringLiteral("/home/ann/.local/bin"),
       QStringLiteral("Copy the udev rule /home/ann/.local/lib/udev/rules.d/70-halvo.rules into "
                      "/etc/udev/rules.d/, ") +
           reload},
      // A folder whose name only starts like the build tree's is no part of it.
      {QStringLiteral("/src/halvo/build/test2/bin"),
       QStringLiteral("Copy the udev rule /src/halvo/build/test2/lib/udev/rules.d/70-halvo.rules "
                      "into /etc/udev/rules.d/, ") +
           reload},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(UdevRuleAdvice(row.programFolder, QStringLiteral("/src/halvo/build/test"),
                             QStringLiteral("/src/halvo")),
              row.advice)
        << row.programFolder.toStdString();
  }
}

TEST(TransportInProcess, ReadDataOnlyWithoutAutoRead) {
  InProcessBackend backend;
  VirtualProcessor processor;
  backend.Attach(processor);
  test::ScriptedPrompts prompts;
  UsbComm usb(backend, prompts);
  usb.SetVendorID(QStringLiteral("&H1210"));
  usb.SetProductID(QStringLiteral("&H0042"));
  ASSERT_TRUE(usb.SendData(BuildIdentifyRequest()));
  QByteArray out;
  EXPECT_FALSE(usb.ReadData(out));
  usb.SetAutoReadData(false);
  ASSERT_TRUE(usb.ReadData(out));
  EXPECT_EQ(out.size(), 64);
  EXPECT_EQ(out.mid(3, 8), QByteArray("HLV-88K1"));  // count, start, length, text
}

TEST(UsbIds, ParseId) {
  struct Row {
    const char* text;
    int id;
  };
  for (const Row row : {Row{"&H1210", 0x1210}, Row{"&h0042", 0x42}, Row{"&H473", 0x473},
                        Row{"4660", 4660}, Row{"&HZZ", -1}, Row{"", -1}, Row{"&H10000", -1}}) {
    EXPECT_EQ(UsbComm::ParseId(QString::fromLatin1(row.text)), row.id) << row.text;
  }
}

TEST(SocketBackend, PathThatDoesNotAcceptIsAbsent) {
  SocketBackend backend({"/nonexistent/halvo.sock"});
  EXPECT_TRUE(backend.Enumerate(0x1210, 0x0042).empty());
  const HidOpenResult opened = backend.Open("/nonexistent/halvo.sock");
  EXPECT_EQ(opened.handle, nullptr);
  EXPECT_EQ(opened.failure, HidOpenResult::Failure::Absent);
}

TEST(SocketBackend, PathsFromOptionOrEnvironment) {
  qputenv(kDeviceSocketEnvironment, "/tmp/x.sock::/tmp/y.sock");
  EXPECT_EQ(DeviceSocketPaths(QString()), (QStringList{"/tmp/x.sock", "/tmp/y.sock"}));
  EXPECT_EQ(DeviceSocketPaths(QStringLiteral("/tmp/z.sock")), QStringList{"/tmp/z.sock"});
  qunsetenv(kDeviceSocketEnvironment);
}

#ifdef HALVO_HAVE_HIDAPI
// The machine's real HID devices stay out of the tests (a developer's bench has the processor
// plugged in): no enumeration here, only a path that no enumeration listed.
TEST(HidapiBackend, OpensNoPathItDidNotList) {
  HidapiBackend backend;
  ASSERT_TRUE(backend.Initialised());
  EXPECT_EQ(backend.Open("/dev/not-listed").failure, HidOpenResult::Failure::Absent);
}
#endif

TEST(HidapiBackend, NodeWithoutDescriptorInSysfs) {
  EXPECT_EQ(HidrawReportDescriptor("/nonexistent/hidraw9"), std::nullopt);
  EXPECT_EQ(HidrawReportDescriptor("/dev/null"), std::nullopt);
}

struct DescriptorCase {
  const char* name;
  std::vector<std::uint8_t> descriptor;
  std::optional<ReportLengths> lengths;
  const char* refusal;  // part of the reason when refused
};

class Descriptor : public testing::TestWithParam<DescriptorCase> {};

TEST_P(Descriptor, ProcessorReportLengths) {
  const DescriptorCase& c = GetParam();
  const InterfaceVerdict verdict = ProcessorReportLengths(c.descriptor, kVendorUsagePage);
  EXPECT_EQ(verdict.lengths, c.lengths);
  if (c.refusal != nullptr) {
    EXPECT_NE(verdict.reason.find(c.refusal), std::string::npos) << verdict.reason;
  }
}

// Usage page (vendor), usage, collection; per report: id, size 8, count N, input/output item.
const DescriptorCase kDescriptors[] = {
    {"Numbered64",
     {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x02, 0x75, 0x08, 0x95, 0x40, 0x09,
      0x01, 0x81, 0x02, 0x85, 0x01, 0x75, 0x08, 0x95, 0x40, 0x09, 0x01, 0x91, 0x02, 0xC0},
     ReportLengths{65, 65},
     nullptr},
    {"DifferentLengths",
     {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x02, 0x75, 0x08,
      0x95, 0x20, 0x81, 0x02, 0x85, 0x01, 0x95, 0x10, 0x91, 0x02, 0xC0},
     ReportLengths{33, 17},
     nullptr},
    // Two input items of report 2 add up; 16-bit fields count twice.
    {"SplitItemsAndWideFields",
     {0x85, 0x02, 0x75, 0x08, 0x95, 0x20, 0x81, 0x02, 0x75, 0x10, 0x95,
      0x10, 0x81, 0x02, 0x85, 0x01, 0x75, 0x08, 0x95, 0x40, 0x91, 0x02},
     ReportLengths{65, 65},
     nullptr},
    // A large report of another id must not set the lengths of ours.
    {"ExtraIdsOfOtherSizes",
     {0x85, 0x02, 0x75, 0x08, 0x95, 0x40, 0x81, 0x02, 0x85, 0x03, 0x96, 0xFF, 0x00, 0x81,
      0x02, 0x85, 0x01, 0x95, 0x40, 0x91, 0x02, 0x85, 0x04, 0x95, 0x80, 0x91, 0x02},
     ReportLengths{65, 65},
     nullptr},
    {"LongItemIsSkipped",
     {0x85, 0x02, 0x75, 0x08, 0x95, 0x40, 0xFE, 0x02, 0x10, 0x95, 0x01, 0x81, 0x02, 0x85, 0x01,
      0x91, 0x02},
     ReportLengths{65, 65},
     nullptr},
    // Pop restores report id and count as they were at the push.
    {"PushPopRestoresGlobals",
     {0x75, 0x08, 0x95, 0x40, 0x85, 0x02, 0xA4, 0x85, 0x01, 0x95, 0x04, 0x91, 0x02, 0xB4, 0x81,
      0x02},
     ReportLengths{65, 5},
     nullptr},
    {"NoReportIds",
     {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x75, 0x08, 0x95, 0x40, 0x81, 0x02, 0x91, 0x02,
      0xC0},
     std::nullopt,
     "no report ids"},
    {"InputOnly",
     {0x85, 0x02, 0x75, 0x10, 0x95, 0x01, 0x81, 0x02},
     std::nullopt,
     "no output report 1"},
    {"OutputButNoInput2",
     {0x85, 0x01, 0x75, 0x08, 0x95, 0x40, 0x91, 0x02, 0x85, 0x03, 0x81, 0x02},
     std::nullopt,
     "no input report 2"},
    {"TruncatedItem", {0x06, 0x00}, std::nullopt, "malformed"},
    {"PopWithoutPush", {0xB4}, std::nullopt, "malformed"},
    {"LongItemRunsPastTheEnd", {0x85, 0x02, 0xFE, 0x10, 0x00, 0x01}, std::nullopt, "malformed"},
    {"ReportIdZero", {0x85, 0x00, 0x75, 0x08, 0x95, 0x40, 0x81, 0x02}, std::nullopt, "malformed"},
};

INSTANTIATE_TEST_SUITE_P(Link, Descriptor, testing::ValuesIn(kDescriptors),
                         [](const auto& info) { return std::string(info.param.name); });

// The descriptor the socket and in-process backends give for a pair of report lengths reads
// back as those lengths.
TEST(DescriptorForReportLengths, ReadsBackAsTheLengths) {
  for (const ReportLengths lengths :
       {ReportLengths{65, 65}, ReportLengths{9, 17}, ReportLengths{1, 2}, ReportLengths{300, 68}}) {
    EXPECT_EQ(ProcessorReportLengths(DescriptorForReportLengths(lengths), 0).lengths, lengths);
  }
}

}  // namespace
}  // namespace halvo
