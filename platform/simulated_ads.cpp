// Simulated ad networks shared by the headless and the desktop platform.
#include "platform/simulated_ads.h"

namespace platform {

// Plays the part of an ad SDK by turning each load or show into tasks on the shared scheduler, so
// outcomes arrive as later callbacks and not inside the call. Load stores the callbacks and
// readiness in the slot for its ad kind; Show reads them back and uses up a full-screen ad, so
// another Load must complete before the next one. Requests and outcomes also go to the recorder,
// each outcome just before its callback.
SimulatedAdNetwork::SimulatedAdNetwork(AdNetworkId id, Scheduler& scheduler,
                                       std::function<void(const Json&)> record)
    : id_(id), scheduler_(scheduler), record_(std::move(record)) {}

void SimulatedAdNetwork::Record(const std::string& action, AdKind kind, const std::string& placement,
                                Json extra) {
  if (!record_) return;
  Json event = {{"kind", "ad"},
                {"network", AdNetworkName(id_)},
                {"action", action},
                {"ad_type", AdKindName(kind)},
                {"placement", placement}};
  // Merged last, so a key in extra replaces a base field of the same name.
  event.update(extra);
  record_(event);
}

void SimulatedAdNetwork::Initialise(const std::string& app_key) {
  if (!record_) return;
  record_(Json{{"kind", "ad"},
               {"network", AdNetworkName(id_)},
               {"action", "initialise"},
               {"ad_type", ""},
               {"placement", ""},
               {"app_key", app_key}});
}

void SimulatedAdNetwork::Load(AdKind kind, const std::string& unit_id, AdCallbacks callbacks) {
  Record("load", kind, "", {{"unit_id", unit_id}});
  AdSlot& slot = Slot(kind);
  slot.callbacks = std::move(callbacks);
  slot.loaded = false;
  // Decided now, so a behaviour set after this call does not change the pending answer. CloseEarly
  // still fills; it matters only in Show.
  const bool fill = slot.behaviour != AdBehaviour::Empty;
  scheduler_.After(0.0, [this, kind, fill, cb = slot.callbacks] {
    if (fill) {
      Slot(kind).loaded = true;
      Record("loaded", kind, "");
      if (cb.loaded) cb.loaded();
    } else {
      Record("load_failed", kind, "", {{"error", "no fill"}});
      if (cb.load_failed) cb.load_failed("no fill");
    }
  });
}

bool SimulatedAdNetwork::IsReady(AdKind kind) const {
  const AdSlot& slot = Slot(kind);
  // Behaviour is read again here, so switching a loaded slot to Empty makes it unready at once.
  return slot.loaded && slot.behaviour != AdBehaviour::Empty;
}

void SimulatedAdNetwork::Show(AdKind kind, const std::string& placement) {
  Record("show", kind, placement);
  AdSlot& slot = Slot(kind);
  // A copy, so a Load made before the queued steps run cannot redirect this showing's callbacks.
  const AdCallbacks cb = slot.callbacks;
  if (!IsReady(kind)) {
    scheduler_.After(0.0, [this, kind, placement, cb] {
      Record("show_failed", kind, placement, {{"error", "not ready"}});
      if (cb.show_failed) cb.show_failed("not ready");
    });
    return;
  }
  // A banner stays up and loaded; a full-screen ad is used up by its showing.
  if (kind != AdKind::Banner) slot.loaded = false;
  const bool close_early = slot.behaviour == AdBehaviour::CloseEarly;
  scheduler_.After(0.0, [this, kind, placement, cb, close_early] {
    Record("shown", kind, placement);
    if (cb.shown) cb.shown();
    Record("paid", kind, placement, {{"revenue", kRevenue}, {"currency", "USD"}, {"source", "simulated"}});
    if (cb.paid) cb.paid(kRevenue, "USD", "simulated");
    if (kind == AdKind::Banner) return;
    // With a presenter, its ran_to_end answer decides the reward and close_early is ignored.
    if (presenter_) {
      presenter_(kind, [this, kind, placement, cb](bool ran_to_end) {
        // The presenter may answer from inside its own frame; callbacks still wait for Poll.
        scheduler_.After(
            0.0, [this, kind, placement, cb, ran_to_end] { Finish(kind, placement, ran_to_end, cb); });
      });
      return;
    }
    // For example, a rewarded ad set to CloseEarly closes after 0.5 seconds with ran_to_end false,
    // so it is paid but gives no reward.
    scheduler_.After(kShowSeconds,
                     [this, kind, placement, cb, close_early] { Finish(kind, placement, !close_early, cb); });
  });
}

void SimulatedAdNetwork::Finish(AdKind kind, const std::string& placement, bool ran_to_end,
                                const AdCallbacks& cb) {
  // The reward comes before closed, so a closed handler can already rely on it.
  if (kind == AdKind::Rewarded && ran_to_end) {
    Record("rewarded", kind, placement);
    if (cb.rewarded) cb.rewarded();
  }
  Record("closed", kind, placement);
  if (cb.closed) cb.closed();
}

void SimulatedAdNetwork::HideBanner() {
  Record("hide_banner", AdKind::Banner, "");
}

}  // namespace platform
