#include "device/inprocess_backend.h"

#include <algorithm>
#include <thread>

namespace halvo {

namespace {
constexpr std::string_view kPathPrefix = "inprocess:";
constexpr auto kFrame = std::chrono::milliseconds(1);
}  // namespace

class InProcessHandle : public HidHandle {
 public:
  InProcessHandle(InProcessBackend& backend, int index)
      : backend_(backend), index_(index), generation_(backend.devices_[Index()].generation) {
    ++backend_.openHandles_;
    backend_.handles_.push_back(this);
  }
  ~InProcessHandle() override {
    --backend_.openHandles_;
    std::erase(backend_.handles_, this);
    const auto now = InProcessBackend::Clock::now();
    std::vector<InProcessHandle*> others;
    if (Alive()) {
      for (InProcessHandle* h : backend_.handles_) {
        if (h->index_ == index_ && h->Alive()) others.push_back(h);
      }
    }
    for (auto& pending : queue_) {
      if (pending.due > now && !others.empty()) {
        for (InProcessHandle* other : others) other->queue_.push_back(pending);
      } else {
        ++backend_.lostReports_;
      }
    }
  }

  int DeviceIndex() const { return index_; }
  void Inject(std::vector<std::uint8_t> report) {
    queue_.push_back({InProcessBackend::Clock::now(), std::move(report)});
  }

  HidAttributes Attributes() const override {
    const VirtualProcessorOptions& o = Processor().Options();
    return {o.vendorId, o.productId, backend_.DescriptorOf(Device())};
  }

  bool WriteReport(std::span<const std::uint8_t> report) override {
    if (!Alive()) return false;
    if (backend_.writeObserver_) backend_.writeObserver_(index_, report);
    VirtualProcessor& processor = Processor();
    using Clock = InProcessBackend::Clock;
    Clock::time_point at = Clock::now();
    if (backend_.cadence_) {
      // One report per 1 ms frame each way: the request takes a frame to cross, and each
      // answer report takes the frame after the previous one.
      at = std::max(at, lastOut_) + kFrame;
      lastOut_ = at;
    }
    for (auto& input : processor.HandleOutputReport(report)) {
      Clock::time_point due = at + std::chrono::milliseconds(processor.NextReportLatencyMs());
      if (backend_.cadence_) {
        due = std::max(due, lastIn_) + kFrame;
        lastIn_ = due;
      }
      queue_.push_back({due, std::move(input)});
    }
    return true;
  }

  int ReadReport(std::span<std::uint8_t> buffer, int timeoutMs) override {
    if (!Alive()) return -1;
    if (queue_.empty()) return 0;  // nothing can arrive while this thread waits
    const auto deadline = InProcessBackend::Clock::now() + std::chrono::milliseconds(timeoutMs);
    if (queue_.front().due > deadline) {
      std::this_thread::sleep_until(deadline);
      return 0;
    }
    std::this_thread::sleep_until(queue_.front().due);
    const std::vector<std::uint8_t> report = std::move(queue_.front().bytes);
    queue_.pop_front();
    const std::size_t n = std::min(buffer.size(), report.size());
    std::copy_n(report.begin(), n, buffer.begin());
    return static_cast<int>(n);
  }

  bool Alive() const {
    const auto& device = backend_.devices_[Index()];
    return device.plugged && device.generation == generation_;
  }

 private:
  using Pending = InProcessBackend::Pending;
  InProcessBackend::Attachment& Device() const { return backend_.devices_[Index()]; }
  std::size_t Index() const { return static_cast<std::size_t>(index_); }
  VirtualProcessor& Processor() const { return *backend_.devices_[Index()].processor; }

  InProcessBackend& backend_;
  int index_;
  int generation_;
  std::deque<Pending> queue_;
  InProcessBackend::Clock::time_point lastOut_{};
  InProcessBackend::Clock::time_point lastIn_{};
};

int InProcessBackend::Attach(VirtualProcessor& processor) { return Attach(processor, {}); }

int InProcessBackend::Attach(VirtualProcessor& processor, Interface face) {
  Attachment device;
  device.processor = &processor;
  device.face = std::move(face);
  devices_.push_back(std::move(device));
  return static_cast<int>(devices_.size()) - 1;
}

void InProcessBackend::Unplug(int index) {
  if (index < 0 || index >= static_cast<int>(devices_.size())) return;
  auto& device = devices_[static_cast<std::size_t>(index)];
  device.plugged = false;
  ++device.generation;
}

void InProcessBackend::SetAccessDenied(int index, bool denied) {
  if (index < 0 || index >= static_cast<int>(devices_.size())) return;
  devices_[static_cast<std::size_t>(index)].accessDenied = denied;
}

void InProcessBackend::InjectInputReport(int index, std::vector<std::uint8_t> report) {
  for (InProcessHandle* handle : handles_) {
    if (handle->DeviceIndex() == index) handle->Inject(report);
  }
}

void InProcessBackend::Replug(int index) {
  if (index < 0 || index >= static_cast<int>(devices_.size())) return;
  devices_[static_cast<std::size_t>(index)].plugged = true;
}

std::string InProcessBackend::PathOf(int index) {
  return std::string(kPathPrefix) + std::to_string(index);
}

std::optional<ReportDescriptor> InProcessBackend::DescriptorOf(const Attachment& device) const {
  if (device.face.descriptorUnreadable) return std::nullopt;
  if (device.face.descriptor) return device.face.descriptor;
  const VirtualProcessorOptions& o = device.processor->Options();
  return DescriptorForReportLengths({o.inputReportLength, o.outputReportLength});
}

int InProcessBackend::LiveHandles(int index) const {
  return static_cast<int>(std::count_if(handles_.begin(), handles_.end(), [index](auto* h) {
    return h->DeviceIndex() == index && h->Alive();
  }));
}

std::vector<HidDeviceInfo> InProcessBackend::Enumerate(std::uint16_t vendorId,
                                                       std::uint16_t productId) {
  ++enumerations_;
  std::vector<HidDeviceInfo> list;
  for (std::size_t i = 0; i < devices_.size(); ++i) {
    const Attachment& device = devices_[i];
    if (!device.plugged) continue;
    const VirtualProcessorOptions& o = device.processor->Options();
    if (o.vendorId != vendorId || o.productId != productId) continue;
    list.push_back({PathOf(static_cast<int>(i)), true, o.vendorId, o.productId,
                    device.face.interfaceNumber, device.face.usagePage, DescriptorOf(device)});
  }
  return list;
}

HidOpenResult InProcessBackend::Open(const std::string& path) {
  HidOpenResult result;
  result.failure = HidOpenResult::Failure::Absent;
  if (path.rfind(kPathPrefix, 0) != 0) return result;
  const int index = std::atoi(path.c_str() + kPathPrefix.size());
  if (index < 0 || index >= static_cast<int>(devices_.size())) return result;
  const Attachment& device = devices_[static_cast<std::size_t>(index)];
  if (!device.plugged) return result;
  if (device.accessDenied) {
    result.failure = HidOpenResult::Failure::NoAccess;
    result.reason = "Permission denied";
    return result;
  }
  if (LiveHandles(index) == 0 && firstOpenDelayMs_ > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(firstOpenDelayMs_));
  }
  ++opens_;
  result.failure = HidOpenResult::Failure::None;
  result.handle = std::make_unique<InProcessHandle>(*this, index);
  return result;
}

}  // namespace halvo
