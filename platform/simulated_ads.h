// A simulated ad network SDK: ready or empty, callbacks on later polls, rewards only at the end.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/scheduler.h"
#include "platform/services.h"

namespace platform {

/// Shows an ad full screen and calls `finished(ran_to_end)` when the player is done with it.
using AdPresenter = std::function<void(AdKind kind, std::function<void(bool ran_to_end)> finished)>;

/// One simulated network. Every request and callback is reported to `record` as an
/// {"kind":"ad",...} event.
class SimulatedAdNetwork : public AdNetwork {
 public:
  /// Real seconds a full-screen ad "runs" before it closes when no presenter is set.
  static constexpr double kShowSeconds = 0.5;
  /// Revenue reported for each shown ad (USD).
  static constexpr double kRevenue = 0.001;

  SimulatedAdNetwork(AdNetworkId id, Scheduler& scheduler, std::function<void(const Json&)> record);

  void Initialise(const std::string& app_key) override;
  void Load(AdKind kind, const std::string& unit_id, AdCallbacks callbacks) override;
  bool IsReady(AdKind kind) const override;
  void Show(AdKind kind, const std::string& placement) override;
  void HideBanner() override;

  /// What the next load and show of `kind` do.
  void SetBehaviour(AdKind kind, AdBehaviour behaviour) { Slot(kind).behaviour = behaviour; }
  /// Full-screen ads go through `presenter` when set (desktop placeholder screen).
  void SetPresenter(AdPresenter presenter) { presenter_ = std::move(presenter); }

 private:
  struct AdSlot {
    AdBehaviour behaviour = AdBehaviour::Ready;
    bool loaded = false;
    AdCallbacks callbacks;
  };
  AdSlot& Slot(AdKind kind) { return slots_[static_cast<size_t>(kind)]; }
  const AdSlot& Slot(AdKind kind) const { return slots_[static_cast<size_t>(kind)]; }
  void Record(const std::string& action, AdKind kind, const std::string& placement,
              Json extra = Json::object());
  void Finish(AdKind kind, const std::string& placement, bool ran_to_end, const AdCallbacks& callbacks);

  AdNetworkId id_;
  Scheduler& scheduler_;
  std::function<void(const Json&)> record_;
  AdPresenter presenter_;
  std::array<AdSlot, 3> slots_;
};

}  // namespace platform
